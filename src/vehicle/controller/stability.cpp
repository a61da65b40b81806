// What keeps the car pointing the right way, on the road, off it and in the air.
#include "core/the_manager.h"
#include "engine/physics/physics.h"
#include "engine/render/material.h"
#include "engine/render/particle_system.h"
#include "engine/scene/system.h"
#include "vehicle/controller/car_controller.h"
#include "vehicle/wheel/wheel.h"

namespace kb {
namespace {

constexpr float kDriftingSlip = 0.25f;
constexpr float kCounterSteerShare = 0.75f;
constexpr float kDriftYawAcceleration = 1.15f;  // rad/s^2 at full lock and full throttle
constexpr float kDownforceMass = 600;           // kg whose weight presses on a car in the air
constexpr Color kMudMarks{1, 0.5f, 0, 1};
constexpr Seconds kUpsetTime = 3;
constexpr float kResetLift = 3;  // m

float SidewaysSlip(const Vexa_WheelCollider30& wheel) {
  return wheel.wheelCollider().GroundHit().sidewaysSlip;
}

Quat Yaw(Degrees angle) { return glm::angleAxis(glm::radians(angle), kUp); }

/// 0 fully compressed, 1 fully extended or in the air.
float Travel(const WheelCollider& wheel) {
  const float distance = wheel.suspension.distance * wheel.Owner().Scale().y;
  return wheel.IsGrounded() && distance > 0 ? wheel.Extension() / distance : 1;
}

/// Presses down the corner that has risen and lifts the one that has sunk.
void AntiRollBar(RigidBody& body, const WheelCollider& one, const WheelCollider& other, float stiffness) {
  const Vec3 force = body.Rotation() * kUp * (Travel(one) - Travel(other)) * stiffness;
  if (one.IsGrounded()) body.AddForceAtPosition(-force, one.Owner().Position());
  if (other.IsGrounded()) body.AddForceAtPosition(force, other.Owner().Position());
}

}  // namespace

void Vexa_CarControllerV30::SetUpForDrifting() {
  ABS = TCS = ESP = steeringHelper = false;
  tractionHelper = true;
  highspeedsteerAngle = std::clamp(highspeedsteerAngle, 40.0f, 50.0f);
  highspeedsteerAngleAtspeed = std::clamp(highspeedsteerAngleAtspeed, 100.0f, std::max(maxspeed, 100.0f));
  tractionHelperStrength = std::clamp(tractionHelperStrength, 0.5f, 1.0f);
  engineTorque = std::max(engineTorque, 2000.0f);
  antiRollFrontHorizontal = std::max(antiRollFrontHorizontal, 2500.0f);
  antiRollRearHorizontal = std::max(antiRollRearHorizontal, 2500.0f);
  gearShiftingDelay = std::clamp(gearShiftingDelay, 0.0f, 0.15f);
}

void Vexa_CarControllerV30::OffroadGround() {
  const bool rough = offroadValue > 0 || sandValue > 0;
  const float ability = TheManager::currentOffroadAbility > 0 ? TheManager::currentOffroadAbility : 1;
  rigid->drag = TheManager::defaultRigidDrag + offroadValue / 5 / ability;
  if (TheManager::skidMat) TheManager::skidMat->color = rough ? kMudMarks : kBlack;
  // The rumble is the player's, so a second car on the road must not silence it.
  if (AudioSource* rumble = TheManager::offroadAudioSource.Get(); rumble && !AIController) {
    rumble->Owner().SetActive(rough);
    rumble->volume = Clamp01(speed / 50) * offroadValue;
  }
  if (ParticleSystem* dust = defaultOffroadParticle.Get()) {
    const float light = currentLightStrenght;
    dust->emitting = sandValue > 0;
    dust->settings.startColor = {light, 0.7f * light, 0.5f * light, Clamp01(light * sandValue)};
  }
}

// Turns the car level, judging by where its spin is about to take it, and pulls it back to the ground.
void Vexa_CarControllerV30::Airborne() {
  Vec3 up = rigid->Rotation() * kUp;
  if (const float spin = glm::length(rigid->angularVelocity); spin > 0)
    up = glm::angleAxis(spin * stability / stabilitySpeed, rigid->angularVelocity / spin) * up;
  rigid->AddTorque(glm::cross(up, kUp) * stabilitySpeed);
  if (!TheManager::dontApplyDownforce)
    rigid->AddRelativeForce(kUp * kDownforceMass * Service<Physics>().gravity.y);
}

void Vexa_CarControllerV30::AntiRollBars() {
  const WheelCollider& frontLeft = FrontLeftWheelCollider->wheelCollider();
  const WheelCollider& frontRight = FrontRightWheelCollider->wheelCollider();
  const WheelCollider& rearLeft = RearLeftWheelCollider->wheelCollider();
  const WheelCollider& rearRight = RearRightWheelCollider->wheelCollider();
  if (rigid->IsSleeping()) return;  // On uneven ground the bars would keep waking it.
  AntiRollBar(*rigid, frontLeft, frontRight, antiRollFrontHorizontal);
  AntiRollBar(*rigid, rearLeft, rearRight, antiRollRearHorizontal);
  AntiRollBar(*rigid, frontLeft, rearLeft, antiRollVertical);
  AntiRollBar(*rigid, frontRight, rearRight, antiRollVertical);
}

void Vexa_CarControllerV30::DriftVariables() {
  const float slip = SidewaysSlip(*RearRightWheelCollider);
  driftAngle = speed > 1 && driftingNow ? kCounterSteerShare * slip : 0;
  driftingNow = std::abs(slip) > kDriftingSlip;
}

void Vexa_CarControllerV30::DriftYaw() {
  if (!RearLeftWheelCollider->wheelCollider().IsGrounded()) return;
  rigid->AddRelativeTorque(kUp * steerInput * _gasInput() * kDriftYawAcceleration, ForceMode::kAcceleration);
  rigid->AddRelativeForce(kForward * (speed / 30 * std::abs(steerInput)), ForceMode::kAcceleration);
}

// Nudges the car's turning towards what the steering asks for, and its path towards where it points.
void Vexa_CarControllerV30::SteerHelper() {
  const auto grounded = [](const auto& wheel) { return wheel->wheelCollider().IsGrounded(); };
  if (!std::ranges::all_of(allWheelColliders, grounded)) return;

  const float forward = ForwardVelocity();
  const Degrees velocityAngle = glm::degrees(rigid->angularVelocity.y * std::clamp(forward, -1.0f, 1.0f));
  velocityDirection =
      Lerp(velocityDirection, std::clamp(velocityAngle / 3, -45.0f, 45.0f), 20 * Time().fixedDelta);
  const Degrees shortfall = FrontLeftWheelCollider->wheelCollider().steerAngle - velocityDirection;
  const float nudge = steerHelperAngularVelStrength * shortfall * std::clamp(forward, -10.0f, 10.0f) / 500;
  rigid->AddRelativeTorque(kUp * nudge, ForceMode::kVelocityChange);

  const Degrees heading = ToEuler(rigid->Rotation()).y;
  if (const Degrees turned = heading - std::exchange(oldRotation, heading); std::abs(turned) < 10)
    rigid->velocity = Yaw(turned * steerHelperLinearVelStrength / 2) * rigid->velocity;
}

// Takes grip from front wheels that are steered against a slide, so that it does not snap back.
void Vexa_CarControllerV30::TractionHelper() {
  const float slideToTheLeft = -glm::dot(rigid->velocity, rigid->Rotation() * kRight);
  const float loosened = 1 - Clamp01(tractionHelperStrength * std::abs(rigid->angularVelocity.y));
  for (Vexa_WheelCollider30* wheel : {FrontLeftWheelCollider.Get(), FrontRightWheelCollider.Get()})
    wheel->tractionHelpedSidewaysStiffness =
        slideToTheLeft * wheel->wheelCollider().steerAngle < 0 ? loosened : 1;
}

void Vexa_CarControllerV30::ESPCheck() {
  frontSlip = SidewaysSlip(*FrontLeftWheelCollider) + SidewaysSlip(*FrontRightWheelCollider);
  rearSlip = SidewaysSlip(*RearLeftWheelCollider) + SidewaysSlip(*RearRightWheelCollider);
  overSteering = std::abs(frontSlip) >= ESPThreshold;
  underSteering = std::abs(rearSlip) >= ESPThreshold;
  ESPAct = overSteering || underSteering;
}

// Puts a car that lies on its side or roof back on its wheels.
void Vexa_CarControllerV30::ResetCar() {
  if (speed >= 5 || rigid->isKinematic || !VexaSettings().autoReset) return;
  const Vec3 angles = ToEuler(rigid->Rotation());
  if (angles.z <= 60 || angles.z >= 300) return;
  resetTime += Time().delta;
  if (resetTime <= kUpsetTime) return;
  rigid->Teleport(rigid->Position() + kUp * kResetLift, Yaw(angles.y));
  resetTime = 0;
}

}  // namespace kb
