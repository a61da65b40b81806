// The engine, the gearbox and the clutch.
#include "core/the_manager.h"
#include "engine/log/log.h"
#include "vehicle/controller/car_controller.h"
#include "vehicle/effects/create_audio_source.h"
#include "vehicle/wheel/wheel.h"

namespace kb {
namespace {

using Vexa_CreateAudioSource30::AnyOf;
using Vexa_CreateAudioSource30::NewAudioSource;

constexpr int kReverse = -1;
constexpr float kStill = 0.01f;        // m/s, rad/s and share of an input
// This must stay above kLimiterRevs, or the revs could never reach the limiter. With a limit of
// 7000 the two are 7700 and 7350.
constexpr float kOverRev = 1.1f;       // of maxEngineRPM: what the engine can reach
constexpr float kLimiterRevs = 1.05f;  // of maxEngineRPM: where the limiter cuts in
constexpr float kDownShiftShare = 0.8f;
constexpr float kClutchRate = 5;  // a second
constexpr float kBitingLaunch = 0.25f;
constexpr Seconds kCrankingTime = 1;

float MeanSpeed(const Vexa_WheelCollider30& left, const Vexa_WheelCollider30& right) {
  return (left.wheelRPMToSpeed + right.wheelRPMToSpeed) / 2;
}

void LightTailLamps(bool lit) {
  TheManager::SetActiveLensFlares(lit);
  TheManager::SetBrakeMaterial(lit ? 1 : TheManager::brakeLightsOnDefaultEmmision);
}

}  // namespace

void Vexa_CarControllerV30::TorqueCurve() {
  if (totalGears < 1) {
    log::Error("You are trying to set your vehicle gear to 0 or below! Why you trying to do this???");
    // Without this correction, resizing to totalGears - 1 would turn a negative number into a huge
    // size and throw.
    totalGears = 1;
  }
  maxSpeedForGear.resize(totalGears);
  // There is one entry fewer than gears, because the top gear has nothing to shift up to.
  targetSpeedForGear.resize(totalGears - 1);
  for (int gear = 0; gear < totalGears; ++gear) {
    maxSpeedForGear[gear] = TopSpeedOf(gear, totalGears, maxspeed);
    if (autoGenerateTargetSpeedsForChangingGear && gear < totalGears - 1)
      targetSpeedForGear[gear] = UpShiftSpeedOf(gear, totalGears, maxspeed, gearShiftingThreshold);
  }

  const bool outdated = maxspeed != orgMaxSpeed || gearShiftingThreshold != orgGearShiftingThreshold;
  // Hand-made curves survive as long as there is one for each gear. With automatic curves, a
  // changed top speed or shift threshold also forces a rebuild.
  if (std::ssize(engineTorqueCurve) == totalGears && !(autoGenerateGearCurves && outdated)) return;
  engineTorqueCurve.clear();
  for (int gear = 0; gear < totalGears; ++gear)
    engineTorqueCurve.push_back(TorqueCurveOf(gear, totalGears, maxspeed));
  // The old gear may lie beyond a shortened table, so a rebuild drops back to first.
  currentGear = 0;
  orgMaxSpeed = maxspeed;
  orgGearShiftingThreshold = gearShiftingThreshold;
}

void Vexa_CarControllerV30::Engine() {
  const float metresPerSecond = glm::length(rigid->velocity);
  speed = metresPerSecond * kKmhPerMetrePerSecond;
  // With the default locks of 40 and 15 degrees, 50 km/h gives 27.5.
  steerAngle = Lerp(orgSteerAngle, highspeedsteerAngle, speed / highspeedsteerAngleAtspeed);
  sleepingRigid = metresPerSecond < kStill && glm::length(rigid->angularVelocity) < kStill &&
                  std::abs(steerInput) < kStill && _gasInput() < kStill;

  // Only FWD reads the front pair; AWD and BIASED take the rear pair, like RWD.
  const float wheelSpeed = _wheelTypeChoise == WheelType::FWD
                               ? MeanSpeed(*FrontLeftWheelCollider, *FrontRightWheelCollider)
                               : MeanSpeed(*RearLeftWheelCollider, *RearRightWheelCollider);
  // With the clutch closed, wheels at 50 km/h in a gear that tops out at 100 give 0.5. The
  // direction makes backward speed count as positive in reverse.
  const float turnedByWheels =
      InverseLerp(0, maxSpeedForGear[currentGear], (1 - clutchInput) * wheelSpeed * direction);
  // An open clutch cuts off the wheels and lets the throttle turn the engine alone: with 0.8
  // throttle and no idle share the target is 6160 of 7700. The idle share grows as the revs fall,
  // and keeps the engine from stalling.
  const float share = Clamp01(turnedByWheels + _gasInput() * clutchInput + idleInput);
  const float highest = kOverRev * maxEngineRPM;
  // The revs move by at most 100 per step at the default inertia, whatever the step's length, so a
  // different time step changes how fast the engine responds. A fuelInput of 0 drops them to zero
  // at once.
  rawEngineRPM =
      std::clamp(MoveTowards(rawEngineRPM, highest * share, engineInertia * 100), 0.0f, highest) * fuelInput;
  // The needle is lazy at idle and ten times as quick near the limit.
  engineRPM =
      Lerp(engineRPM, rawEngineRPM, Lerp(5.0f, 50.0f, rawEngineRPM / maxEngineRPM) * Time().fixedDelta);

  // Without autoReverse this acts as a latch. Braking while rolling forward clears it, and it
  // returns only once the brake is let go below 5 km/h, so braking to a halt doesn't run on into
  // reverse; the brake has to be pressed again.
  if (autoReverse || (_brakeInput() < 0.1f && speed < 5)) {
    canGoReverseNow = true;
  } else if (_brakeInput() > 0 && ForwardVelocity() > 1) {
    canGoReverseNow = false;
  }
}

// Holding the brake at a standstill selects reverse, and letting go of it selects first gear again.
void Vexa_CarControllerV30::ChooseDirection() {
  // The pedal itself is read here, because _brakeInput swaps the pedals in reverse.
  if (direction != kReverse) {
    if (brakeInput > 0.9f && ForwardVelocity() < 1 && canGoReverseNow) StartRoutine(ChangingGear(kReverse));
  } else if (brakeInput < 0.1f && ForwardVelocity() > -1) {
    StartRoutine(ChangingGear(0));
  }
}

void Vexa_CarControllerV30::GearBox() {
  if (!AIController && ShiftsByItself() && !changingGear) ChooseDirection();
  if (automaticGear() && !changingGear) {
    const bool reversing = direction == kReverse;
    // The first test also keeps the index within the table. `speed` has no sign, so the wheel's
    // rotation is what stops a car rolling backwards from shifting up.
    if (currentGear < totalGears - 1 && speed >= targetSpeedForGear[currentGear] &&
        FrontLeftWheelCollider->wheelCollider().Rpm() > 0 && !(semiAutomaticGear && reversing)) {
      StartRoutine(ChangingGear(currentGear + 1));
    } else if (currentGear > 0 && speed < kDownShiftShare * targetSpeedForGear[currentGear - 1] &&
               !reversing) {
      // Shifting down at 0.8 of the up-shift speed keeps the box from hunting between two gears: a
      // shift up at 50 km/h is undone only below 40.
      StartRoutine(ChangingGear(currentGear - 1));
    }
  }
  ReversingSound();
}

Routine Vexa_CarControllerV30::ChangingGear(int gear) {
  const Ref<Vexa_CarControllerV30> alive = this;  // Another component may be running this routine.
  // Set before the wait, so that GearBox starts no second change and Clutch stays open in the
  // higher gears until this one is done.
  changingGear = true;
  const Vexa_Settings30& settings = VexaSettings();
  if (settings.useTelemetry) log::Info("Shifted to: {}", gear);
  if (!settings.gearShiftingClips.empty()) {
    NewAudioSource(Owner(), "Gear Shifting AudioSource",
                   {.maxDistance = 0.5f,
                    .volume = settings.maxGearShiftingSoundVolume,
                    .clip = AnyOf(settings.gearShiftingClips),
                    .playNow = true,
                    .destroyAfterFinished = true});
  }
  co_await Wait(gearShiftingDelay);
  // The car may be destroyed during the wait, so no member may be touched before this test.
  if (!alive) co_return;

  // Reverse, -1, becomes gear 0 and shares first gear's tables; only `direction` tells the two
  // apart.
  currentGear = std::clamp(gear, 0, totalGears - 1);
  direction = gear == kReverse ? -1 : 1;
  const bool hasPlayersLamps = !standsAlone && TheManager::vexa_controller;
  // A forward change at 10 km/h or more leaves the lamps as they are.
  if (hasPlayersLamps && (gear == kReverse || speed < 10)) LightTailLamps(gear == kReverse);
  changingGear = false;
}

void Vexa_CarControllerV30::Clutch() {
  // Full at zero revs and gone at minEngineRPM: 500 of 1000 gives 0.5.
  idleInput = engineRunning ? Lerp(1.0f, 0.0f, engineRPM / minEngineRPM) : 0;

  // First gear keeps this open clutch until `launched` reaches kBitingLaunch, unless the margin is
  // turned off.
  float target = 1;
  if (currentGear != 0) {
    target = changingGear ? 1 : 0;
  } else if (!useClutchMarginAtFirstGear || launched >= kBitingLaunch) {
    // The clutch slips at a standing start, and less as the car gathers speed.
    const float gripsAt = targetSpeedForGear.empty() ? maxSpeedForGear[0] : targetSpeedForGear[0];
    const float gathered =
        InverseLerp(0, gripsAt, MeanSpeed(*RearLeftWheelCollider, *RearRightWheelCollider));
    // With no throttle the clutch stays open. At full throttle and the default inertia the target
    // falls from 0.25 at rest to 0.125 halfway to the shift speed, and to 0 at it.
    target = Lerp(1.0f, Lerp(clutchInertia, 0.0f, gathered), _gasInput());
  }
  clutchInput = Clamp01(Lerp(clutchInput, target, kClutchRate * Time().fixedDelta));
  // These open the clutch at once, after the easing, so that closing it again starts from fully
  // open and stays gradual.
  if (cutGas || handbrakeInput >= 0.1f || NGear) clutchInput = 1;
}

void Vexa_CarControllerV30::RevLimiter() {
  // Between the two thresholds cutGas keeps its value, which prevents flicker: with a limit of
  // 7000 it sets at 7350 and clears below 7000.
  if (useRevLimiter && engineRPM >= kLimiterRevs * maxEngineRPM) {
    cutGas = true;
  } else if (engineRPM < maxEngineRPM) {
    cutGas = false;
  }
}

void Vexa_CarControllerV30::StartEngine() { StartRoutine(StartEngineDelayed()); }

Routine Vexa_CarControllerV30::StartEngineDelayed() {
  // Cleared first, so that a restart also goes through the cranking time, during which there is no
  // idle share.
  engineRunning = false;
  NewAudioSource(Owner(), "Engine Start AudioSource",
                 {.minDistance = 5,
                  .maxDistance = 10,
                  .clip = engineStartClip,
                  .playNow = true,
                  .destroyAfterFinished = true});
  co_await Wait(kCrankingTime);
  engineRunning = true;
  fuelInput = 1;
}

void Vexa_CarControllerV30::KillEngine() {
  engineRunning = false;
  // The raw revs fall to zero in the next step, while engineRPM eases down after them.
  fuelInput = 0;
}

void Vexa_CarControllerV30::KillOrStartEngine() { engineRunning ? KillEngine() : StartEngine(); }

}  // namespace kb
