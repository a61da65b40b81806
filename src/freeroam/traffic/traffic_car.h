// A car that keeps to its lane, slows for bends and stops behind whatever is in its way. Once it is hit it
// is a loose body, until it is set on a lane again.
#pragma once

#include <memory>

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "freeroam/traffic/lane.h"

namespace kb {

class TrafficCar : public Component {
 public:
  Ref<RigidBody> body;
  Ref<BoxCollider> hull;     ///< Wired standing on the ground.
  float cruisingSpeed = 12;  ///< m/s

  /// Puts it that many metres along the lane, already moving.
  void SetOff(std::shared_ptr<const Lane> newLane, float start);
  bool IsDriving() const { return lane != nullptr; }

  void OnPhysicsStep() override;
  void OnCollisionEnter(const Collision& collision) override;

 private:
  /// The speed from which it can still stop or take the next bend.
  float SafeSpeed() const;
  /// Metres of empty lane in front of its nose, as far as it looks.
  float ClearWay() const;
  /// Its hull is raised while it drives, so that only a real obstacle touches it.
  void SetHovering(bool hovering);

  std::shared_ptr<const Lane> lane;
  float along = 0;
  float speed = 0;
  float goalSpeed = 0;
  int stepsToNextLook = 0;
};

}  // namespace kb
