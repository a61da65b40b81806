/*
 * Ties the free-roam controller to the player record: cash and diamonds are read from it at each
 * call and not cached, and earnings are added to it as coins.
 */
#include "freeroam/menu_game_play.h"

#include "core/record/data_manager.h"
#include "core/the_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "vehicle/controller/car_controller.h"

namespace kb {

int Menu_GamePlay::Cash() const { return Data_Manager::Instance->data.cash; }
void Menu_GamePlay::AddCash(int amount) { Data_Manager::Instance->AddCoins(amount); }
int Menu_GamePlay::Diamonds() const { return Data_Manager::Instance->data.diamond; }

void Menu_GamePlay::DiamondsChanged() {
  // The skip button goes dead when the last stored diamond is spent and comes back with the next
  // one.
  if (nextCheckpointParkourButton) nextCheckpointParkourButton->interactable = CanSkip();
}

void Menu_GamePlay::ShowSwitches() {
  const auto show = [](const Ref<Label>& label, bool on) {
    SetText(label, on ? "开" : "关");
    if (label) label->color = on ? theme::kGood : theme::kMuted;
  };
  show(txt_light, headLightsOn);
  // The car controller is read without a test, so the car must be in place before this runs.
  show(txt_abs, vexaController->ABS);
  show(txt_esp, vexaController->ESP);
  SetText(driftOnObject, TheManager::driftExtremeMode ? "不打滑" : "漂移");
}

}  // namespace kb
