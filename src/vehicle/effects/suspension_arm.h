// A visible suspension arm, which swings with the travel of one wheel.
#pragma once

#include "engine/physics/wheel_collider.h"
#include "engine/scene/object.h"

namespace kb {

class Vexa_SuspensionArm30 : public Component {
 public:
  enum class Axis { X, Y, Z };

  Ref<WheelCollider> wheelcollider;
  Axis axis = Axis::X;       ///< Its own, about which it swings.
  Degrees offsetAngle = 30;  ///< Taken off the swing.
  float angleFactor = 150;   ///< Degrees for each metre of travel.

  void OnFirstFrame() override {
    orgRot = Owner().LocalRotation();
    totalSuspensionDistance = HubHeight();
  }

  void OnFrame() override {
    Vec3 swing{0};
    swing[static_cast<int>(axis)] = (HubHeight() - totalSuspensionDistance) * angleFactor - offsetAngle;
    Owner().SetLocalRotation(orgRot * FromEuler(swing));
  }

 private:
  float HubHeight() const { return wheelcollider->center.y - wheelcollider->Extension(); }

  Quat orgRot{1, 0, 0, 0};
  float totalSuspensionDistance = 0;  ///< The hub's height at the first frame.
};

}  // namespace kb
