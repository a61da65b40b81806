// The music, and the sounds that the menu and parking share, played as far as the player's settings allow.
#pragma once

#include "core/singleton.h"
#include "engine/audio/audio_source.h"

namespace kb {

/// Lives for the whole run.
class Audio_Control : public Singleton<Audio_Control> {
 public:
  static inline Ref<Audio_Control> Instance;

  Ref<AudioSource> audio_BG;   ///< The music. A place may stop or silence it; the menu brings it back.
  Ref<AudioSource> audio_Run;  ///< The parking car's engine, a loop.
  Ref<AudioSource> audiogameover, audiobtn, audiowin, audiogas, audiobrake, audio_start, audio_Crash;

  /// Gives the music the volume that the settings ask for.
  void SetupMusic();
  /// Ends the engine loop and restarts stopped music.
  void ReturnToMenu();

  /// Plays any source, if sound effects are on.
  static void PlayEffect(const Ref<AudioSource>& source);
  void PLaySoundButton() { PlayEffect(audiobtn); }
  void PlaySoundWin() { PlayEffect(audiowin); }
  void PlaySoundGameOver() { PlayEffect(audiogameover); }
  void PLaySoundBrake() { PlayEffect(audiobrake); }
  void PlaySoundGas() { PlayEffect(audiogas); }
  void PlaySoundStart() { PlayEffect(audio_start); }
  void PlaySoundcrash() { PlayEffect(audio_Crash); }
  void PlaySoundRun() { PlayEffect(audio_Run); }

  void OnCreate() override;
};

}  // namespace kb
