#include "content/common/interface_sounds.h"

#include "core/audio/audio_control.h"
#include "core/scripts/small_scripts.h"
#include "engine/audio/audio_clip.h"

namespace kb {
namespace {

/// Takes the scene's player off the kept music when the scene ends, so that the loop it has yet to start
/// cannot begin in another place. What is playing plays on.
class SceneMusic : public Component {
 public:
  explicit SceneMusic(MusicPlayer& player) : player(player) {}

  void OnDestroy() override {
    if (MusicPlayer* playing = player.Get()) playing->Destroy();
  }

 private:
  Ref<MusicPlayer> player;
};

}  // namespace

AudioSource& AddFlatSound(Object& owner, std::string_view clip, float volume) {
  auto& source = owner.Add<AudioSource>();
  source.clip = World::Current().resources.Load<AudioClip>(fmt::format("Audios/{}", clip));
  source.volume = volume;
  return source;
}

void BuildAudioControl() {
  Object& object = NewObject("Audio_Control");
  auto& audio = object.Add<Audio_Control>();
  // The music has an object of its own, for the menu's player to play through.
  audio.audio_BG = object.AddChild("Music").Add<AudioSource>();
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

void PlayMenuMusic() {
  Resources& resources = World::Current().resources;
  AudioSource& source = *Audio_Control::Instance->audio_BG;
  auto& player = source.Owner().Add<MusicPlayer>();
  player.intro = resources.Load<AudioClip>("Audios/MenuMusicIntro");
  player.loop = resources.Load<AudioClip>("Audios/MenuMusic");
  // The tune starts afresh. Should the menu bring the music back before the player's first frame, it starts
  // where the player will.
  source.Stop();
  source.clip = player.intro;
  NewObject("MenuMusic").Add<SceneMusic>(player);
}

void PlayClick() {
  if (Audio_Control* audio = Wired(Audio_Control::Instance)) audio->PLaySoundButton();
}

kit::Node<Button> Clicking(kit::Node<Button> button, const std::string& handlerName,
                           std::function<void()> handler) {
  return button.OnClick(handlerName, std::move(handler)).OnClick("Audio_Control.PLaySoundButton", PlayClick);
}

}  // namespace kb
