#include "vehicle/trailer/truck_trailer.h"

#include "vehicle/controller/car_controller.h"

namespace kb {
namespace {

constexpr float kTorqueShare = 0.1f;

/// 0 fully compressed, 1 fully extended.
float Travel(const WheelCollider& wheel) {
  return wheel.IsGrounded() ? wheel.Extension() / wheel.suspension.distance : 1;
}

}  // namespace

void Vexa_TruckTrailer30::OnFirstFrame() {
  rigid = Owner().Get<RigidBody>();
  carController = Owner().GetInParents<Vexa_CarControllerV30>();
  if (!carController) return SetEnabled(false);
  rigid->interpolate = true;
  antiRoll = carController->antiRollFrontHorizontal;
  for (const Ref<WheelCollider>& wheel : wheelColliders)
    (wheel->Owner().LocalPosition().x < 0 ? leftWheelColliders : rightWheelColliders).push_back(wheel);
  // Bodies are placed oldest first, and this one must come after the car that it hangs under.
  Owner().SetActive(false);
  Owner().SetActive(true);
}

void Vexa_TruckTrailer30::OnPhysicsStep() {
  rigid->centerOfMass = COM->LocalPosition();
  AntiRollBars();
  const Vexa_CarControllerV30& car = *carController;
  // Its wheels push the way the car drives, or in reverse they would shove the car forward.
  const float torque = car._gasInput() * car.engineTorque * kTorqueShare * static_cast<float>(car.direction);
  for (const Ref<WheelCollider>& wheel : wheelColliders) wheel->motorTorque = torque;
}

void Vexa_TruckTrailer30::OnDisable() {
  for (const Ref<WheelCollider>& wheel : wheelColliders) {
    if (wheel) wheel->motorTorque = 0;
  }
}

void Vexa_TruckTrailer30::AntiRollBars() {
  if (rigid->IsSleeping()) return;
  const auto lift = [this](const WheelCollider& wheel, float force) {
    if (wheel.IsGrounded()) rigid->AddForceAtPosition(wheel.Owner().Up() * force, wheel.Owner().Position());
  };
  for (size_t i = 0; i < std::min(leftWheelColliders.size(), rightWheelColliders.size()); ++i) {
    const float force = (Travel(*leftWheelColliders[i]) - Travel(*rightWheelColliders[i])) * antiRoll;
    lift(*leftWheelColliders[i], -force);
    lift(*rightWheelColliders[i], force);
  }
}

}  // namespace kb
