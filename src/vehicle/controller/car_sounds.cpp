/*
 * Creates the car's sound sources and steers their volume and pitch from its speed, revs, brakes
 * and throttle. Most loops start out playing but silent, so the later methods mainly have to raise
 * them. Sounds runs once a frame, ReversingSound at the end of GearBox, and ApplyEngineSound
 * whenever a driven wheel calls it. SoundsInitialize must come before all three, because they use
 * the sources without checking them. The booster and turbo sources may be made later, at the first
 * step of NOS or Turbo, which then control them.
 */
#include "engine/scene/world.h"
#include "vehicle/controller/car_controller.h"
#include "vehicle/effects/create_audio_source.h"
#include "vehicle/wheel/wheel.h"

namespace kb {
namespace {

using Vexa_CreateAudioSource30::NewAudioSource;
using Vexa_CreateAudioSource30::Sound;

// A fixed scale, not maxEngineRPM, so that equal revs give cars with different limits the same
// share of their pitch range.
constexpr float kHighestPitchRPM = 7000;
constexpr float kPitchEasing = 50;          // a second
constexpr float kLoudestWindSpeed = 300;    // km/h
constexpr float kLoudestReverseSpeed = 60;  // km/h
constexpr float kLoudestBrakeRPM = 50;
constexpr float kWhistleCutoff = 10'000;  // Hz
constexpr int kWhistleResonance = 10;

/// Playing from the start, and silent until its volume is raised.
Sound Hum(float minDistance, float maxDistance, Vexa_Settings30::Clip clip) {
  return {minDistance, maxDistance, 0, std::move(clip), /*loop=*/true, /*playNow=*/true};
}

AudioSource& NewBlowOff(Object& car) {
  // It has no clip of its own: BlowOff supplies one each time.
  return NewAudioSource(car, "NOS Blow", {.minDistance = 1, .maxDistance = 10, .clip = nullptr});
}

}  // namespace

void SetPlaying(AudioSource& source, bool playing) {
  if (playing != source.IsPlaying()) playing ? source.Play() : source.Stop();
}

void Vexa_CarControllerV30::SoundsInitialize() {
  const Vexa_Settings30& settings = VexaSettings();
  engineSoundOn = NewAudioSource(Owner(), "Engine Sound On AudioSource", Hum(5, 50, engineClipOn));
  engineSoundOff = NewAudioSource(Owner(), "Engine Sound Off AudioSource", Hum(5, 25, engineClipOff));
  engineSoundIdle = NewAudioSource(Owner(), "Engine Sound Idle AudioSource", Hum(5, 25, engineClipIdle));
  // Unlike the hums, this loop isn't started here; ReversingSound starts and stops it.
  reversingSound =
      NewAudioSource(Owner(), "Reverse Sound AudioSource", {1, 10, 0, settings.reversingClip, /*loop=*/true});
  windSound = NewAudioSource(Owner(), "Wind Sound AudioSource", Hum(1, 10, settings.windClip));
  brakeSound = NewAudioSource(Owner(), "Brake Sound AudioSource", Hum(1, 10, settings.brakeClip));
  if (useNOS) MakeBoosterSounds();
  if (useTurbo) MakeTurboSounds();
}

void Vexa_CarControllerV30::MakeBoosterSounds() {
  const Vexa_Settings30& settings = VexaSettings();
  NOSSound = NewAudioSource(Owner(), "NOS Sound AudioSource", {20, 50, 1, settings.NOSClip, /*loop=*/true});
  NOSSoundTwo =
      NewAudioSource(Owner(), "NOS Sound Two AudioSource", {30, 50, 1, settings.NOSClipTwo, /*loop=*/true});
  NOSSoundStart = NewAudioSource(Owner(), "NOS Start AudioSource", {5, 10, 0.7f, settings.NOSStartClip});
  // The turbo and the booster share this source, so whichever is set up second must keep the first
  // one's.
  if (!blowSound) blowSound = NewBlowOff(Owner());
}

void Vexa_CarControllerV30::MakeTurboSounds() {
  turboSound = NewAudioSource(Owner(), "Turbo Sound AudioSource", Hum(0.4f, 10, VexaSettings().turboClip));
  Vexa_CreateAudioSource30::NewHighPassFilter(turboSound.Get(), kWhistleCutoff, kWhistleResonance);
  if (!blowSound) blowSound = NewBlowOff(Owner());
}

void Vexa_CarControllerV30::Sounds() {
  const Vexa_Settings30& settings = VexaSettings();
  windSound->volume = Lerp(0.0f, settings.maxWindSoundVolume, speed / kLoudestWindSpeed);
  // A new random pitch in each frame makes the wind flutter.
  windSound->pitch = World::Current().random.Range(0.9f, 1);

  const WheelCollider& left = FrontLeftWheelCollider->wheelCollider();
  const WheelCollider& right = FrontRightWheelCollider->wheelCollider();
  // Both front brakes count against twice brakeTorque: 1000 on each with a brakeTorque of 2000
  // gives 0.5. At 25 rpm the next factor halves that to 0.25, and a wheel that stands still or
  // turns backwards makes it 0.
  const float squeeze = InverseLerp(0, 2 * brakeTorque, left.brakeTorque + right.brakeTorque);
  const float rubbing = squeeze * Clamp01(left.Rpm() / kLoudestBrakeRPM);
  brakeSound->volume = direction == 1 ? settings.maxBrakeSoundVolume * rubbing : 0;
}

void Vexa_CarControllerV30::ReversingSound() {
  const bool reversing = direction == -1;
  SetPlaying(*reversingSound, reversing);
  // One value serves both, so at 30 km/h in reverse volume and pitch are each 0.5.
  reversingSound->pitch = reversingSound->volume = reversing ? Clamp01(speed / kLoudestReverseSpeed) : 0;
}

void Vexa_CarControllerV30::ApplyEngineSound() {
  // With the default range, 3500 rpm is halfway and gives 1.25.
  const float pitch = Lerp(minEngineSoundPitch, maxEngineSoundPitch, engineRPM / kHighestPitchRPM);
  for (AudioSource* loop : {engineSoundOn.Get(), engineSoundOff.Get(), engineSoundIdle.Get()}) {
    loop->pitch = Lerp(loop->pitch, engineRunning ? pitch : 0, kPitchEasing * Time().fixedDelta);
    // After the engine stops, a loop keeps playing while its pitch sinks, and ends at 0.1 or
    // below. A loop that is already silent isn't started again.
    SetPlaying(*loop, engineRunning || (loop->IsPlaying() && loop->pitch > 0.1f));
  }
  if (!engineRunning) return;

  const auto audible = [this](float volume) {
    // If the minimum is set above the maximum, the maximum wins; std::clamp would be undefined for
    // such a pair.
    return std::min(std::max(volume, minEngineSoundVolume), maxEngineSoundVolume);
  };
  engineSoundOn->volume = audible(_gasInput());
  // This uses the idle volume of the previous call, since that is updated last. Throttle 0.3 and
  // idle 0.2 leave 0.5.
  engineSoundOff->volume = audible(1 - _gasInput() - engineSoundIdle->volume);
  // Idling fades out by half of maxEngineRPM. It skips the minimum, so unlike the other two it can
  // fall silent: 1750 of 7000 rpm gives half the maximum.
  engineSoundIdle->volume = Lerp(maxEngineSoundVolume, 0.0f, engineRPM / (maxEngineRPM / 2));
}

}  // namespace kb
