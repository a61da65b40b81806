// One wheel of a car: it turns the controller's state into torque, steering and braking, takes its grip from
// the ground, and places its model.
#pragma once

#include "engine/physics/wheel_collider.h"
#include "engine/scene/object.h"

namespace kb {

class Vexa_WheelCollider30 : public Component {
 public:
  Ref<Object> wheelModel;
  Ref<Object> caliper;
  bool caliperLeft = false;
  bool uc = false;  ///< The caliper follows the wheel.
  Degrees camber = 0;
  float wheelRPMToSpeed = 0;                  ///< About the speed of the tread, in km/h.
  float tractionHelpedSidewaysStiffness = 1;  ///< Written by the controller's traction helper.

  /// The physics wheel on the same object.
  WheelCollider& wheelCollider() const;

  /// Applies grip or drift friction, after `TheManager::driftMode` has changed.
  void SetProperBehaviourSettings();
};

}  // namespace kb
