/*
 * Keeps one audio object alive across scenes and plays its sources, reading the player's music and
 * sound settings afresh at each call.
 */
#include "core/audio/audio_control.h"

#include "core/record/data_manager.h"

namespace kb {
namespace {

constexpr float kMusicVolume = 0.5f;

}  // namespace

void Audio_Control::OnCreate() {
  Owner().KeepAcrossScenes();
  Instance = this;
}

void Audio_Control::SetupMusic() {
  if (AudioSource* music = Wired(audio_BG))
    music->volume = Data_Manager::Instance->data.music ? kMusicVolume : 0;
}

void Audio_Control::ReturnToMenu() {
  if (AudioSource* engine = Wired(audio_Run)) engine->Stop();
  SetupMusic();
  // With music switched off the source still restarts, but at volume 0.
  if (audio_BG && !audio_BG->IsPlaying()) audio_BG->Play();
}

void Audio_Control::PlayEffect(const Ref<AudioSource>& source) {
  if (Data_Manager::Instance->data.sound && Wired(source)) source->Play();
}

}  // namespace kb
