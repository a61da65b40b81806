/*
 * Keeps the settings panel in step with the record: each button changes the record first, and then
 * `Load` redraws the controls from it.
 */
#include "core/settings/settings_control.h"

#include "core/audio/audio_control.h"
#include "core/record/data_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/toggle.h"

namespace kb {
namespace {

Data_User& Record() { return Data_Manager::Instance->data; }

}  // namespace

void Settings_Control::Load() {
  if (Wired(music)) music->SetOnSilently(Record().music);
  if (Wired(effect)) effect->SetOnSilently(Record().sound);
  // The steering side is announced just during a parking level; the two option buttons below are
  // refreshed in any state.
  if (Data_Manager::Instance->stategame == StateGame::GamePlay)
    controlSideChosen.Emit(Record().control ? kButtonsSide : kWheelSide);
  if (steering) steering->selected = !Record().control;
  if (tappping) tappping->selected = Record().control;
}

void Settings_Control::Btn_Music() {
  Record().music = !Record().music;
  Load();
  Audio_Control::Instance->SetupMusic();
}

void Settings_Control::Btn_Effect() {
  Record().sound = !Record().sound;
  Load();
}

void Settings_Control::Btn_Steering() {
  Record().control = false;
  Load();
}

void Settings_Control::Btn_Tapping() {
  Record().control = true;
  Load();
}

void Settings_Control::Back_Setting() {
  // Closing the panel sets game time to normal speed, whatever the scale was while it was open.
  Time().scale = 1;
  Owner().SetActive(false);
}

}  // namespace kb
