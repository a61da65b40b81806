/*
 * Files each fixture's box in one of two Bullet trees and answers queries in two stages: the trees
 * yield candidates by box, then the casts test the true shapes and keep the nearest accepted hit.
 * Near and Along stop after the first stage, so they may return fixtures that are not really
 * touched. A moved fixture must go through Place again, because queries find it by the box last
 * filed.
 */
#include "engine/physics/internal/space.h"

#include <BulletCollision/CollisionShapes/btSphereShape.h>

namespace kb::physics {
namespace {

constexpr float kLeafSlack = 0.1f;  // m a fixture may stray before it is filed again

struct Gatherer : btDbvt::ICollide {
  using ICollide::Process;
  void Process(const btDbvtNode* leaf) override { found.push_back(static_cast<Fixture*>(leaf->data)); }
  std::vector<Fixture*> found;
};

void KeepNearer(std::optional<FixtureHit>& nearest, const std::optional<ShapeHit>& hit,
                const Fixture& fixture) {
  if (hit && (!nearest || hit->fraction < nearest->fraction)) nearest = FixtureHit{*hit, &fixture};
}

}  // namespace

void Space::Place(Fixture& fixture) {
  btDbvtVolume bounds = fixture.BoundsAt(fixture.pose);
  if (fixture.leaf) {
    // Nothing changes while the filed box still contains the new bounds; otherwise the leaf is
    // refiled with the slack added on every side.
    TreeOf(fixture).update(fixture.leaf, bounds, kLeafSlack);
    return;
  }
  fixture.leaf = TreeOf(fixture).insert(bounds, &fixture);
  // Scenes are built row by row, which would grow a lopsided tree.
  TreeOf(fixture).optimizeIncremental(1);
}

void Space::Remove(Fixture& fixture) {
  // The fixture must be filed, with the same answer to whether it has a body as when it was, since
  // that picks the tree.
  TreeOf(fixture).remove(fixture.leaf);
  fixture.leaf = nullptr;
}

std::vector<Fixture*> Space::Near(const btDbvtVolume& bounds, Among among) const {
  Gatherer gatherer;
  onBodies.collideTV(onBodies.m_root, bounds, gatherer);
  if (among == Among::kAll) standalone.collideTV(standalone.m_root, bounds, gatherer);
  return std::move(gatherer.found);
}

std::vector<Fixture*> Space::Along(const btVector3& from, const btVector3& to, float radius) const {
  const btVector3 travel = to - from;
  btVector3 inverse;
  unsigned backwards[3];
  for (int axis = 0; axis < 3; ++axis) {
    // The travel is not normalised, so distances are fractions of it: over 4 m the inverse is
    // 0.25, and a box 1 m ahead is met at 0.25. An axis without travel would divide by zero.
    inverse[axis] = travel[axis] == 0 ? BT_LARGE_FLOAT : 1 / travel[axis];
    backwards[axis] = inverse[axis] < 0;
  }
  const btVector3 reach(radius, radius, radius);
  Gatherer gatherer;
  btAlignedObjectArray<const btDbvtNode*> stack;
  for (const btDbvt* tree : {&onBodies, &standalone}) {
    // Boxes grow by the radius, so a thin ray can stand for the sphere.
    tree->rayTestInternal(tree->m_root, from, to, inverse, backwards, 1, -reach, reach, stack, gatherer);
  }
  return std::move(gatherer.found);
}

std::optional<FixtureHit> Space::CastRay(const btVector3& from, const btVector3& to,
                                         const Filter& accepts) const {
  std::optional<FixtureHit> nearest;
  for (const Fixture* fixture : Along(from, to, 0)) {
    if (!accepts(*fixture)) continue;
    KeepNearer(nearest, physics::CastRay(from, to, fixture->shape, fixture->pose), *fixture);
  }
  return nearest;
}

std::optional<FixtureHit> Space::CastSphere(const btVector3& from, const btVector3& to, float radius,
                                            const Filter& accepts) const {
  const btSphereShape sphere(radius);
  const btTransform start(btMatrix3x3::getIdentity(), from);
  std::optional<FixtureHit> nearest;
  for (const Fixture* fixture : Along(from, to, radius)) {
    if (!accepts(*fixture)) continue;
    const auto hit = CastShape(sphere, start, to - from, fixture->shape, fixture->pose);
    if (hit && hit->fraction > 0) KeepNearer(nearest, hit, *fixture);
  }
  return nearest;
}

btDbvtVolume SweptBounds(const Fixture& fixture, const btTransform& pose, const btVector3& motion) {
  btDbvtVolume bounds = fixture.BoundsAt(pose);
  // Grows only the side the motion points to: 0 to 1 with a motion of -2 becomes -2 to 1.
  bounds.SignedExpand(motion);
  return bounds;
}

}  // namespace kb::physics
