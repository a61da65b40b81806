// A trailer in tow: its wheels help the car along and keep it level. Its object is a child of the car.
#pragma once

#include <vector>

#include "engine/physics/rigid_body.h"
#include "engine/physics/wheel_collider.h"
#include "engine/scene/object.h"

namespace kb {

class Vexa_CarControllerV30;

class Vexa_TruckTrailer30 : public Component {
 public:
  Ref<Object> COM;  ///< Marks the centre of mass.
  std::vector<Ref<WheelCollider>> wheelColliders;
  float antiRoll = 50'000;  ///< N; it takes the car's at its first frame.

  void AntiRollBars();

  void OnFirstFrame() override;
  void OnPhysicsStep() override;
  void OnDisable() override;

 private:
  Ref<Vexa_CarControllerV30> carController;
  Ref<RigidBody> rigid;
  std::vector<Ref<WheelCollider>> leftWheelColliders, rightWheelColliders;
};

}  // namespace kb
