#include "content/common/interface_sounds.h"

#include "core/audio/audio_control.h"
#include "engine/audio/audio_clip.h"

namespace kb {

AudioSource& AddFlatSound(Object& owner, std::string_view clip, float volume) {
  auto& source = owner.Add<AudioSource>();
  source.clip = World::Current().resources.Load<AudioClip>(fmt::format("Audios/{}", clip));
  source.volume = volume;
  return source;
}

void BuildAudioControl() {
  Object& object = NewObject("Audio_Control");
  auto& audio = object.Add<Audio_Control>();
  audio.audio_BG = object.Add<AudioSource>();
  audio.audio_BG->loop = true;
  audio.audio_Run = AddFlatSound(object, "EngineIdle", 0.3f);
  audio.audio_Run->loop = true;
  audio.audiobtn = AddFlatSound(object, "Click", 0.7f);
  audio.audiowin = AddFlatSound(object, "Win");
  audio.audiogameover = AddFlatSound(object, "Lose");
  audio.audiogas = AddFlatSound(object, "GearShift1", 0.4f);
  audio.audiobrake = AddFlatSound(object, "GearShift2", 0.4f);
  audio.audio_start = AddFlatSound(object, "EngineStart", 0.7f);
  audio.audio_Crash = AddFlatSound(object, "Crash1");
}

void PlayClick() {
  if (Audio_Control* audio = Wired(Audio_Control::Instance)) audio->PLaySoundButton();
}

kit::Node<Button> Clicking(kit::Node<Button> button, const std::string& handlerName,
                           std::function<void()> handler) {
  return button.OnClick(handlerName, std::move(handler)).OnClick("Audio_Control.PLaySoundButton", PlayClick);
}

}  // namespace kb
