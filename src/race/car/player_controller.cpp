/*
 * Turns the tilt and the two pedal flags into motion, once a frame. ApplyPedals sets the forward
 * speed, Lean smooths the steering and turns the body, and MoveForward moves the car by both; the
 * road edges come last, so that they correct the move just made. A soft contact runs beside this
 * as a coroutine that lowers the same currentForwardSpeed, while isSoftContact blocks gas and
 * brake. Resets and shifts jump through the rigid body instead.
 */
#include "race/car/player_controller.h"

#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "race/road/traffic.h"

namespace kb::race {
namespace {

// The share of the remaining way that each covers in a second.
constexpr float kSteeringRate = 8;
constexpr float kNoseRate = 30;
constexpr float kAttitudeRate = 4;
constexpr float kSlideRate = 40;

constexpr float kGasLift = 0.7f, kBrakeLift = -1;
constexpr Seconds kGasLiftTime{0.55f}, kBrakeLiftTime{0.65f};
constexpr float kSkidSpeed = 400;
constexpr float kEdgeRelease = 0.05f;  // How far back inside the car must be before the edge sounds again.

constexpr int kPointsPerPass = 5;
constexpr float kWhooshGap = 27;  // A car in the next lane is heard, and one further off is not.

constexpr float kGaugeScale = 0.1923077f;
constexpr float kRevolutionsScale = 0.3f;

/// The body turns further into a swerve the faster it goes.
Vec3 Attitude(float lift, float steering, float speed) {
  // At a steering of 1 the middle angle is 6.5 at a speed of 100, and stays at its cap of 10 from
  // 200 up.
  return {lift * -2, steering * std::min(10.0f, speed * 0.035f + 3), steering * 1.5f};
}

/// Steering bites up to a fifth harder at speed.
float SteeringBite(float speed) { return Lerp(1.0f, 1.2f, InverseLerp(200, 800, speed)); }

float WhooshVolume(float speed) { return Lerp(0.2f, 0.6f, InverseLerp(300, 600, speed)); }

}  // namespace

void PlayerController::OnCreate() {
  current = this;
  // Must be read before ResetState, which teleports the car to it.
  startPosition = Owner().Position();
  ResetState();
}

void PlayerController::OnEnable() { engineSound->SetEnabled(true); }

void PlayerController::OnDisable() {
  if (engineSound) engineSound->SetEnabled(false);
}

void PlayerController::OnFirstFrame() {
  // The gauges work out their limit here, which SetValue needs for its clamp.
  gaugeRPM->Initialized(0);
  gaugeSpeed->Initialized(0);
}

void PlayerController::OnFrame() {
  const Seconds dt = Time().delta;
  targetHorizontal = Service<Input>().Tilt() * kSteeringPerG;
  ApplyPedals(dt);
  Lean(dt);
  MoveForward(dt);
  DriveInstruments(dt);
  CheckRoadBound(leftEdge, -1);
  CheckRoadBound(rightEdge, 1);
}

void PlayerController::ApplyPedals(Seconds dt) {
  float& speed = currentForwardSpeed;
  if (!gasPressed || isSoftContact) {
    // A soft contact clears this too, so a pedal still held afterwards lifts the nose afresh.
    isGassing = false;
  } else if (!brakePressed) {
    speed = std::min(maxForwardSpeed, speed + dt * gasAcceleration);
    // The exchange is false only on the first frame of a press, so holding the pedal does not
    // restart the lift.
    if (!std::exchange(isGassing, true)) PitchNose(kGasLift, kGasLiftTime);
  }

  if (!brakePressed || isSoftContact) {
    isBraking = false;
  } else {
    speed = std::max(minForwardSpeed, speed + dt * brakeAcceleration);
    if (!std::exchange(isBraking, true)) {
      PitchNose(kBrakeLift, kBrakeLiftTime);
      if (speed > kSkidSpeed) skidSFX->Play();
    }
  }

  // True with neither pedal, when the car coasts, and with both, when the gas is ignored and this
  // slowing is added to the brake's.
  if (gasPressed == brakePressed) speed = std::max(minForwardSpeed, speed + dt * idleAcceleration);
}

void PlayerController::PitchNose(float target, Seconds duration) {
  targetVertical = target;
  verticalTime = duration;
}

void PlayerController::Lean(Seconds dt) {
  verticalTime -= dt;
  // The lift is held for its time, then the target drops to level and the smoothing below brings
  // the nose back.
  if (verticalTime < 0) targetVertical = 0;
  currentHorizontal = Lerp(currentHorizontal, targetHorizontal, kSteeringRate * dt);
  currentVertical = Lerp(currentVertical, targetVertical, kNoseRate * dt);
  const Quat targetRotation = FromEuler(Attitude(currentVertical, currentHorizontal, currentForwardSpeed));
  Owner().SetLocalRotation(
      glm::normalize(glm::slerp(Owner().LocalRotation(), targetRotation, Clamp01(kAttitudeRate * dt))));
}

void PlayerController::MoveForward(Seconds dt) {
  // At a speed of 500 the bite is 1.1, so a smoothed steering of 0.5 asks for 0.55 of
  // maxHorizontalSpeed.
  const float wanted = SteeringBite(currentForwardSpeed) * currentHorizontal * maxHorizontalSpeed;
  currentHorizontalSpeed = Lerp(currentHorizontalSpeed, wanted, kSlideRate * dt);
  Owner().SetPosition(Owner().Position() + Vec3(currentHorizontalSpeed, 0, currentForwardSpeed) * dt);
  currentPositionZ = Owner().LocalPosition().z;
}

void PlayerController::DriveInstruments(Seconds dt) {
  // The wheel gets the unsmoothed steering, because it does its own easing.
  steeringWheel->SetHorizontal(targetHorizontal, dt);
  engineSound->SetSpeed(currentForwardSpeed);
  // A speed of 500 shows as about 96 on the speed gauge and 29 on this one.
  gaugeRPM->SetValue(currentForwardSpeed * kGaugeScale * kRevolutionsScale, dt);
  gaugeSpeed->SetValue(currentForwardSpeed * kGaugeScale, dt);
}

void PlayerController::CheckRoadBound(RoadEdge& edge, float side) {
  const Vec3 position = Owner().LocalPosition();
  // The side's sign makes this positive outside either edge: with a left bound of -40, an x of -42
  // gives 2.
  const float beyond = (position.x - edge.bound) * side;
  // A car held against the edge sits at exactly 0 and stays touching, so the sound does not repeat
  // every frame.
  if (beyond < -kEdgeRelease) edge.touching = false;
  if (beyond <= 0) return;
  Owner().SetLocalPosition({edge.bound, position.y, position.z});
  if (!std::exchange(edge.touching, true)) PlaySFX_ContactBound();
}

void PlayerController::PlaySFX_ContactBound() {
  sfxHitRoadBound->Play();
  log::Info("hit bound");
}

void PlayerController::SetRoadBound(const Object& leftPoint, const Object& rightPoint) {
  const Object& box = boxCollider->Owner();
  // The box's offset from the car's origin counts, since the bounds limit the origin and not the
  // sides. A centred box 8 wide at scale 1, between markers at -30 and 30, gives -26 and 26. Call
  // this again if the box or the markers change.
  const float centre = boxCollider->center.x + box.LocalPosition().x;
  const float half = boxCollider->size.x / 2;
  leftEdge.bound = leftPoint.Position().x - (centre - half) * box.Scale().x;
  rightEdge.bound = rightPoint.Position().x - (centre + half) * box.Scale().x;
}

void PlayerController::PlayHornSFX(bool held) { held ? sfxHorn->Play() : sfxHorn->Stop(); }

void PlayerController::OnPassVehicle(const Vehicle& vehicle) {
  // At exactly 300 or below, a pass is neither heard nor scored.
  if (currentForwardSpeed <= kScoringSpeed) return;
  const Vec3 position = vehicle.Owner().LocalPosition();
  if (std::abs(Owner().LocalPosition().x - position.x) < kWhooshGap) {
    sfxPass->pitch = World::Current().random.Range(0.9f, 1.1f);
    sfxPass->volume = WhooshVolume(currentForwardSpeed);
    sfxPass->PlayOneShot(sfxPass->clip);
  }
  // Distance does not matter here: a pass too far off for the whoosh still scores, 10 points at a
  // multiplier of 2.
  if (OnScore) OnScore(position, kPointsPerPass * scoreMultiplier);
}

void PlayerController::TriggerSoftContact(float targetSpeed, float decreaseAcc) {
  // A second bump during the first is ignored, so one routine at a time lowers the speed and the
  // first target stands.
  if (!isSoftContact) StartRoutine(SolveSoftContactCoroutine(targetSpeed, decreaseAcc));
}

Routine PlayerController::SolveSoftContactCoroutine(float targetSpeed, float decreaseAcc) {
  isSoftContact = true;
  // A car already at or below the target skips the loop. At -2000 and 60 frames a second each step
  // takes about 33, so the speed can end that far under the target.
  while (currentForwardSpeed > targetSpeed) {
    currentForwardSpeed += decreaseAcc * Time().delta;
    co_await NextFrame();
  }
  isSoftContact = false;
}

void PlayerController::Rivival() {
  currentForwardSpeed = minForwardSpeed;
  currentVertical = targetVertical = 0;
  Show(visualBody);
  // Undoes the sinking of the crash slide by setting the height to 0, and keeps x and z. The
  // controller itself is not enabled here.
  Owner().SetPosition(Owner().Position() * Vec3(1, 0, 1));
}

void PlayerController::ResetState() {
  Teleport(startPosition);
  targetHorizontal = currentHorizontal = currentHorizontalSpeed = 0;
  targetVertical = currentVertical = 0;
  currentForwardSpeed = minForwardSpeed;
  gasPressed = brakePressed = false;
  Show(visualBody);
}

void PlayerController::ShiftBack(float distance) { Teleport(Owner().Position() - kForward * distance); }

void PlayerController::Teleport(Vec3 position) {
  Owner().Get<RigidBody>()->Teleport(position, Owner().Rotation());
  // Updated here as well, so that readers see the jump without waiting for the next MoveForward.
  currentPositionZ = Owner().LocalPosition().z;
}

}  // namespace kb::race
