// Pins a point of the RigidBody on its object to a point of another, about which both turn freely.
#pragma once

#include "engine/physics/rigid_body.h"

namespace kb {

/// The fields may be written at any time. The two bodies still collide with each other.
class BallJoint : public Component {
 public:
  Ref<RigidBody> connectedBody;  ///< Without one the joint holds nothing.
  Vec3 anchor{0};                ///< m along its own object's axes, unscaled.
  Vec3 connectedAnchor{0};       ///< The same on the connected body.
  /// Points that are more metres apart than this, as after a teleport, are let go instead of being flung
  /// together: `connectedBody` is emptied.
  float breakDistance = 2;
};

}  // namespace kb
