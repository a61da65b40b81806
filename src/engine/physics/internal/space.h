// Finds fixtures by where they are. It serves casts, triggers and the guard against tunnelling.
#pragma once

#include <functional>
#include <vector>

#include "engine/physics/internal/body.h"

namespace kb::physics {

enum class Among { kAll, kBodies };

struct FixtureHit : ShapeHit {
  const Fixture* fixture = nullptr;
};

class Space {
 public:
  using Filter = std::function<bool(const Fixture&)>;

  /// Files a new or moved fixture under its pose.
  void Place(Fixture& fixture);
  void Remove(Fixture& fixture);

  std::vector<Fixture*> Near(const btDbvtVolume& bounds, Among among) const;
  std::optional<FixtureHit> CastRay(const btVector3& from, const btVector3& to, const Filter& accepts) const;
  /// Passes through whatever the sphere overlaps where it starts.
  std::optional<FixtureHit> CastSphere(const btVector3& from, const btVector3& to, float radius,
                                       const Filter& accepts) const;

 private:
  btDbvt& TreeOf(const Fixture& fixture) { return fixture.body ? onBodies : standalone; }
  std::vector<Fixture*> Along(const btVector3& from, const btVector3& to, float radius) const;

  // Apart, so that a spinning coin looks among the few bodies and not among the thousands of walls.
  btDbvt standalone;
  btDbvt onBodies;
};

/// The room a fixture takes up on a straight way from `pose`.
btDbvtVolume SweptBounds(const Fixture& fixture, const btTransform& pose, const btVector3& motion);

}  // namespace kb::physics
