// The turbo, which is only heard, and the booster, which multiplies the torque while its tank lasts.
#include "core/the_manager.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "vehicle/camera/follow_camera.h"
#include "vehicle/controller/car_controller.h"
#include "vehicle/effects/create_audio_source.h"

namespace kb {
namespace {

constexpr float kFullPressure = 30;
constexpr float kBlowOffPressure = 25;
constexpr float kFiringInput = 1.5f;
constexpr float kEmptyTank = 3;
constexpr float kFadingTank = 5;  // The effects end a moment before the push does.
constexpr float kRefillShare = 1.0f / 50;
constexpr Degrees kWiderMin = 7, kWiderMax = 9;

// An empty list gives a null clip, so front() is never called on it.
Vexa_Settings30::Clip PlainBlowOff(const Vexa_Settings30& settings) {
  return settings.blowoutClip.empty() ? nullptr : settings.blowoutClip.front();
}

}  // namespace

float Vexa_CarControllerV30::_boostInput() const {
  // A factor of 1 leaves the torque unchanged, which covers a car without a booster, a tank at 3
  // or less and a throttle under one half.
  return useNOS && NoS > kEmptyTank && _gasInput() >= 0.5f ? boostInput : 1;
}

void Vexa_CarControllerV30::BlowOff(Vexa_Settings30::Clip clip) {
  blowSound->clip = std::move(clip);
  blowSound->Play();
  // OnFrame counts this up again, and both Turbo and NOS wait for it to pass kBlowOffInterval, so
  // the two share one pause between blow-offs.
  blowTime = 0;
}

void Vexa_CarControllerV30::Turbo() {
  if (!turboSound) MakeTurboSounds();
  // The tenth power keeps the turbo quiet until the throttle or the revs are near their top: 0.5
  // gives about 0.001, 0.9 about 0.35 and 1 gives 1.
  const float demand = Clamp01(std::pow(_gasInput(), 10.0f) + std::pow(engineRPM / maxEngineRPM, 10.0f));
  // The multiplier scales the stored pressure too, not just the new share. With a 0.02 s step and
  // full demand, 1 settles at 30, but 0.9 settles near 19, which is too low for a blow-off.
  turboBoost = Lerp(turboBoost, kFullPressure * demand, 10 * Time().fixedDelta) * turboLevelMultiplier;
  const float pressure = turboBoost / kFullPressure;

  // The volume trails the pressure, so a pressure below it means that the turbo is spooling down.
  // This has to be read before the volume is updated further on.
  const bool falling = pressure < turboSound->volume;
  if (turboBoost >= kBlowOffPressure && falling && !blowSound->IsPlaying() && blowTime > kBlowOffInterval) {
    const int level = standsAlone ? 0 : TheManager::currentTurboLevel;
    if (level == 1 || (level > 1 && engineRPM > 4000)) {
      BlowOff(level > 1 && currentGear > 1 ? Vexa_CreateAudioSource30::AnyOf(VexaSettings().blowoutClip)
                                           : PlainBlowOff(VexaSettings()));
    } else {
      BlowOff(blowSound->clip);
    }
  }
  turboSound->volume = Clamp01(Lerp(turboSound->volume, pressure, 5 * Time().fixedDelta));
  // The clamp applies to the starting pitch, not to the result: from 2, at a pressure of 0.5 and a
  // 0.02 s step, it eases to 1.9 and starts from 2 again in the next step.
  turboSound->pitch = Lerp(std::clamp(turboSound->pitch, 2.0f, 3.0f), 2 * pressure, 5 * Time().fixedDelta);
}

void Vexa_CarControllerV30::NOS() {
  if (!NOSSound) MakeBoosterSounds();
  if (boostInput > kFiringInput && _gasInput() >= 0.8f && NoS > kEmptyTank) {
    // At the default 15 a second, going from 100 down to 3 takes about 6.5 s; at a fiftieth of
    // that rate, regaining it takes over five minutes.
    NoS -= NoSConsumption * Time().fixedDelta;
    SetPlaying(*NOSSound, true);
    SetPlaying(*NOSSoundTwo, true);
    if (std::exchange(nosSet, false)) {
      NOSSoundStart->Play();
      SetViewRange(kWiderMin, kWiderMax);
    }
  } else {
    if (NoS < TheManager::maxNosTank && boostInput < 1.1f)
      NoS += NoSConsumption * kRefillShare * Time().fixedDelta;
    // The loop is still playing only in the first step after the boost ends, so this release is
    // heard once.
    if (NOSSound->IsPlaying()) {
      NOSSound->Stop();
      if (blowTime > kBlowOffInterval) BlowOff(PlainBlowOff(VexaSettings()));
    }
  }

  if (boostInput > kFiringInput && NoS > kFadingTank) return;
  SetPlaying(*NOSSoundTwo, false);
  if (!std::exchange(nosSet, true)) SetViewRange(0, 0);
  // Blur and light belong to the player's view, so other cars must leave them alone.
  if (standsAlone || AIController) return;
  if (TheManager::mainGamePlayCam) TheManager::mainGamePlayCam->motionBlur = 0;
  if (TheManager::nosLightEffectParent) TheManager::nosLightEffectParent->SetActive(false);
}

void Vexa_CarControllerV30::SetViewRange(Degrees extraMin, Degrees extraMax) {
  Vexa_Camera30* camera = TheManager::vexa_camera.Get();
  if (!camera || standsAlone || AIController) return;
  // Adding to the defaults, not to the present values, keeps repeated calls from piling up, and
  // lets zeros restore the normal view.
  camera->TPSMinimumFOV = TheManager::defMinFOV + extraMin;
  camera->TPSMaximumFOV = TheManager::defMaxFOV + extraMax;
}

}  // namespace kb
