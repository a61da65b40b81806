// The race car's engine note, and a source that plays one of several clips.
#pragma once

#include <memory>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/audio/audio_source.h"

namespace kb::race {

/// A loop whose pitch follows the speed, with a slow wobble. It plays while it is enabled.
class EngineSound : public Component {
 public:
  std::shared_ptr<const AudioClip> audioClip;
  float minSpeed = 0;
  float maxSpeed = 0;
  float minPitch = 1;
  float maxPitch = 1;
  Curve animationCurve{{0, 0}, {1, 1}};  ///< From the share of the speed range to that of the pitch range.
  Ref<AudioSource> audioSource;

  void SetSpeed(float speed);

  void OnEnable() override;
  void OnDisable() override;

 private:
  Routine RandomizeTargetPitch();

  float pitchMultiplier = 1;
  float targetPitchMultiplier = 1;
};

class AudioSourceVariant : public Component {
 public:
  std::vector<std::shared_ptr<const AudioClip>> clips;
  Ref<AudioSource> audioSource;

  void Play();
  void Stop() { audioSource->Stop(); }
};

}  // namespace kb::race
