/*
 * The engine's pitch is the speed's place on a curve times a wobble, whose target a routine
 * redraws each second and SetSpeed eases towards.
 */
#include "race/car/sounds.h"

#include "engine/scene/world.h"

namespace kb::race {

void EngineSound::OnEnable() {
  audioSource->clip = audioClip;
  audioSource->Play();
  StartRoutine(RandomizeTargetPitch());
}

void EngineSound::OnDisable() {
  if (audioSource) audioSource->Stop();
  // The wobble routine never ends by itself, and OnEnable starts a new one each time.
  StopAllRoutines();
}

Routine EngineSound::RandomizeTargetPitch() {
  constexpr float kLowest = 0.9f, kHighest = 1.05f;
  while (true) {
    targetPitchMultiplier = World::Current().random.Range(kLowest, kHighest);
    co_await Wait(1);
  }
}

void EngineSound::SetSpeed(float speed) {
  constexpr float kWobbleRate = 10;
  pitchMultiplier = Lerp(pitchMultiplier, targetPitchMultiplier, kWobbleRate * Time().delta);
  const float share = animationCurve.Evaluate(InverseLerp(minSpeed, maxSpeed, speed));
  audioSource->pitch = Lerp(minPitch, maxPitch, share) * pitchMultiplier;
}

void AudioSourceVariant::Play() {
  // With no clips there is no index to draw, so nothing plays.
  if (clips.empty()) return;
  audioSource->clip = clips[World::Current().random.Int(0, clips.size())];
  audioSource->Play();
}

}  // namespace kb::race
