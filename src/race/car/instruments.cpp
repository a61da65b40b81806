/*
 * Both parts ease towards the value they are given, by a share that depends on the frame time.
 */
#include "race/car/instruments.h"

namespace kb::race {

void Gauge::Initialized(float value) {
  constexpr float kOverrun = 1.25f;
  currentValue = value;
  // SetValue clamps to this, so Initialized must come first. With the default range it is 1.25,
  // and a value of 1 reads 0.8.
  limit = (max - min) * kOverrun;
  TurnNeedle();
}

void Gauge::SetValue(float value, Seconds dt) {
  currentValue = Lerp(currentValue, glm::clamp(value, min, limit), smoothSpeed * dt);
  TurnNeedle();
}

void Gauge::TurnNeedle() { needleTranform->SetLocalEuler({0, Lerp(kHalfSweep, -kHalfSweep, Reading()), 0}); }

void SteeringWheelRotate::SetHorizontal(float horizontal, Seconds dt) {
  const float share = Clamp01(smoothSpeed * dt);
  // Only the difference is applied to the object, so rotationEulerY must remember the turn made so
  // far.
  const Degrees turn = (maxAngle * horizontal - rotationEulerY) * share * share;
  rotationEulerY += turn;
  Owner().SetLocalRotation(glm::normalize(Owner().LocalRotation() * FromEuler({0, turn, 0})));
}

}  // namespace kb::race
