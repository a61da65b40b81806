// Plays clips from an object's place in the world, or flat, as for the interface and music.
#pragma once

#include <memory>
#include <numbers>
#include <vector>

#include "engine/audio/motion.h"
#include "engine/audio/playback.h"
#include "engine/scene/component.h"

namespace kb {

/// Sound runs on real time, whatever the time scale. Disabling or hiding a source stops it.
class AudioSource : public Component {
 public:
  std::shared_ptr<const AudioClip> clip;
  bool loop = false;
  bool playOnEnable = false;
  float volume = 1;  ///< 0..1.
  float pitch = 1;   ///< Playing speed: 2 is an octave up, and 0 holds the sound still.

  bool positional = false;  ///< Whether it has a direction and a distance, and echoes in a reverb zone.
  float minDistance = 1;    ///< Metres within which it is at full volume. Each doubling halves it.
  float maxDistance = 500;  ///< Metres beyond which it gets no quieter.
  float dopplerLevel = 0;   ///< 0..1: how much of the true Doppler shift is heard.

  // The filters are shelves, which turn down the bass below 250 Hz or the treble above 5 kHz by as much
  // as a filter with this cut-off would there. In Hz; 0 is off.
  float highPassCutoff = 0;
  float lowPassCutoff = 0;
  /// The high-pass's Q. The shelf passes what a high-pass of this Q passes at 250 Hz, and never boosts.
  float highPassResonance = std::numbers::sqrt2_v<float> / 2;  ///< The flattest, without a peak.

  /// Plays `clip` from its start, or goes on after `Pause`. Does nothing without a clip or while not live.
  void Play();
  /// Plays another clip once, on top of whatever is playing.
  void PlayOneShot(std::shared_ptr<const AudioClip> shot, float volumeScale = 1);
  /// Ends the one-shots too.
  void Stop();
  void Pause();
  /// Whether its clip or a one-shot is playing.
  bool IsPlaying() const { return !paused && !playbacks.empty(); }

  void OnEnable() override;
  void OnDisable() override { Stop(); }

 private:
  friend class Audio;

  void Advance(Seconds elapsed);

  std::vector<std::shared_ptr<Playback>> playbacks;
  std::weak_ptr<Playback> ownPlayback;  ///< The one of `clip`.
  bool paused = false;
  Motion motion;
};

}  // namespace kb
