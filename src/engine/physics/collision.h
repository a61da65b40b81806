// What a component is told when its object touches another.
#pragma once

#include <vector>

#include "engine/physics/collider.h"

namespace kb {

struct ContactPoint {
  Vec3 point{0};
  Vec3 normal{0};  ///< Out of the other collider, towards the own one.
};

/// One for each pair of objects; a body with all its colliders counts as one object.
struct Collision {
  Collider& own;
  Collider& other;
  Vec3 relativeVelocity{0};            ///< m/s before the solver: the other's less the own.
  std::vector<ContactPoint> contacts;  ///< Empty on exit, and only then.
};

}  // namespace kb
