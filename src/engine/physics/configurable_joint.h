// Hangs the RigidBody on its object from another at a point that both carry, and lets it turn against that
// body a little about each of its own axes, on springs. The other body leads: it never feels what it carries.
#pragma once

#include "engine/physics/rigid_body.h"

namespace kb {

/// The fields may be written at any time. The hung body is carried, not pushed: it collides with nothing
/// (its colliders still take casts and triggers), and it wakes with its leader but never wakes it.
///
/// The rotation between the bodies when they are first joined is the one that the springs pull back to. What
/// the game does to the connected body is passed on to the hung one, so that it is neither left behind nor
/// flung: a teleport of that body puts it at rest on it, and a velocity written into that body is added to
/// it too. Only what the simulation does to the connected body sets it swinging.
class ConfigurableJoint : public Component {
 public:
  Ref<RigidBody> connectedBody;  ///< Without one the joint holds nothing.
  Vec3 anchor{0};                ///< m along its own object's axes, unscaled. The anchors never part.
  Vec3 connectedAnchor{0};       ///< The same on the connected body.
  Vec3 angularLimit{0};          ///< Degrees each way about its own object's x, y and z axes; 0 locks one.
  Vec3 angularSpring{0};         ///< N m a radian, towards the rotation at rest.
  Vec3 angularDamper{0};         ///< N m s a radian.

 private:
  friend class physics::Simulation;

  Ref<RigidBody> joined;  ///< The body that `rest` was taken against.
  Quat rest{1, 0, 0, 0};  ///< Of this body, in the axes of the connected one.
  int teleportsSeen = 0;  ///< Of the connected body.
};

}  // namespace kb
