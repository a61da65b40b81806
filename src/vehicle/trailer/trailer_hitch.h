// Couples a trailer to the player's car when that backs up to it, and lets it go again.
#pragma once

#include <vector>

#include "engine/physics/ball_joint.h"
#include "engine/physics/wheel_collider.h"
#include "engine/scene/object.h"
#include "vehicle/settings.h"

namespace kb {

class Vexa_CarControllerV30;

/// On the trailer, beside its RigidBody and the BallJoint whose anchor is its coupling. Each wheel's first
/// child is its model.
class TrailerHitch : public Component {
 public:
  Ref<Object> COM;
  std::vector<Ref<WheelCollider>> wheels;
  Ref<Object> stand;  ///< Holds the nose up while it is parked.
  Vexa_Settings30::Clip clunk;

  /// Where a car takes a coupling, in its own space.
  static Vec3 TowBall(const Vexa_CarControllerV30& car);

  /// The car that tows it, or null.
  Vexa_CarControllerV30* Tower() const;
  void Unhitch();

  void OnCreate() override { joint = Owner().Get<BallJoint>(); }
  void OnFrame() override;

 private:
  void AwaitCar(Vexa_CarControllerV30& car);
  void Hitch(Vexa_CarControllerV30& car);
  void TurnWheels();

  Ref<BallJoint> joint;
  bool armed = true;  ///< False until the car that let it go has drawn away.
  Degrees wheelTurn = 0;
};

}  // namespace kb
