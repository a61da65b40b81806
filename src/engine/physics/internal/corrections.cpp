#include "engine/physics/internal/corrections.h"

#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btPolyhedralConvexShape.h>

namespace kb::physics {
namespace {

constexpr float kSafeMotion = 0.04f;  // m a step that ordinary contacts cope with
constexpr float kClearance = 0.005f;  // m left between a stopped core and the obstacle
constexpr int kMostObstacles = 3;     // a floor and two walls
constexpr float kSeamHeight = 0.03f;  // m; an edge that stands higher is a kerb
constexpr float kSameDirection = 0.99999f;

btVector3 MotionOf(const Body& body) {
  return body.rigid.getCenterOfMassPosition() - body.stepStart.getOrigin();
}

/// Of two bodies that meet, the faster gives way.
bool GivesWay(const Body& body, const Body& other) {
  return other.IsKinematic() || MotionOf(body).length2() >= MotionOf(other).length2();
}

struct Obstacle {
  ShapeHit hit;
  float overshoot = 0;  ///< m along the hit's normal.
};

std::optional<Obstacle> FirstObstacle(const Body& body, const btVector3& motion, const Space& space) {
  std::optional<Obstacle> first;
  const auto test = [&](const Fixture& solid, const Fixture& other) {
    if (other.isTrigger || other.body == &body || (other.body && !GivesWay(body, *other.body))) return;
    const btVector3 relative = other.body ? motion - MotionOf(*other.body) : motion;
    const auto hit = CastShape(*solid.shape.core, solid.pose, relative, other.shape, other.pose);
    if (!hit || (first && first->hit.fraction <= hit->fraction)) return;
    const float overshoot = -(1 - hit->fraction) * relative.dot(hit->normal);
    if (overshoot > 0) first = Obstacle{*hit, overshoot};
  };
  for (const Fixture* solid : body.solids) {
    if (!solid->shape.core) continue;
    btDbvtVolume bounds = SweptBounds(*solid, solid->pose, motion);
    for (const Fixture* other : space.Near(bounds, Among::kAll)) {
      if (!other->body) test(*solid, *other);
    }
    // A slower body can come at most this far to meet it.
    bounds.Expand(btVector3(1, 1, 1) * motion.length());
    for (const Fixture* other : space.Near(bounds, Among::kBodies)) test(*solid, *other);
  }
  return first;
}

/// A capsule's are the ends of its shaft, and a sphere's is its centre.
std::vector<btVector3> CornersOf(const btCollisionShape& solid) {
  if (solid.isPolyhedral()) {
    const auto& polyhedron = static_cast<const btPolyhedralConvexShape&>(solid);
    std::vector<btVector3> corners(polyhedron.getNumVertices(), kZero);
    for (int i = 0; i < polyhedron.getNumVertices(); ++i) polyhedron.getVertex(i, corners[i]);
    return corners;
  }
  if (solid.getShapeType() != CAPSULE_SHAPE_PROXYTYPE) return {kZero};
  const auto& capsule = static_cast<const btCapsuleShape&>(solid);
  btVector3 end = kZero;
  end[capsule.getUpAxis()] = capsule.getHalfHeight();
  return {end, -end};
}

}  // namespace

void StopAtObstacles(Body& body, const Space& space) {
  btVector3 motion = MotionOf(body);
  if (motion.length() < kSafeMotion) return;
  for (int met = 0; const auto obstacle = FirstObstacle(body, motion, space); ++met) {
    if (met == kMostObstacles) {
      motion *= obstacle->hit.fraction;
      break;
    }
    // Only the motion into the obstacle is lost, so a glancing blow does not stall the body.
    motion += obstacle->hit.normal * body.rigid.getLinearFactor() * (obstacle->overshoot + kClearance);
  }
  body.rigid.getWorldTransform().setOrigin(body.stepStart.getOrigin() + motion);
}

std::optional<ShapeHit> SurfaceOverSeam(const Fixture& slider, const Fixture& ground, const btVector3& point,
                                        const btVector3& normal) {
  const btVector3 rise(0, kSeamHeight, 0);
  btVector3 outwards(normal.x(), 0, normal.z());
  if (outwards.fuzzyZero() || !slider.shape.Convex()) return std::nullopt;
  outwards *= kSeamHeight / 2 / outwards.length();

  const btVector3 inside = point - outwards;
  const auto top = CastRay(inside + 2 * rise, inside - 2 * rise, ground.shape, ground.pose);
  if (!top || top->normal.dot(normal) > kSameDirection) return std::nullopt;

  const btVector3 down = -top->normal * slider.pose.getBasis();
  const btVector3 lowest = slider.pose(slider.shape.Convex()->localGetSupportingVertex(down));
  if ((top->point - lowest).dot(top->normal) > kSeamHeight) return std::nullopt;

  // One mesh may hold both a floor and a wall that stands on it.
  const btVector3 above = top->point + rise;
  if (CastRay(above + 3 * outwards, above, ground.shape, ground.pose)) return std::nullopt;
  return top;
}

std::vector<Foothold> FindFootholds(const Fixture& slider, const Fixture& ground, const btVector3& point,
                                    const btVector3& normal) {
  constexpr float kAbove = 0.02f;  // m; any higher and Bullet would drop the contact
  constexpr float kBelow = 0.1f;
  constexpr float kSameFace = 0.99f;
  const btCollisionShape& solid = *slider.shape.solid;
  // A box's corners include its margin. Any other solid is its corners rounded by its margin.
  const float rounding = solid.getShapeType() == BOX_SHAPE_PROXYTYPE ? 0 : solid.getMargin();
  std::vector<Foothold> footholds;
  for (const btVector3& local : CornersOf(solid)) {
    const btVector3 centre = slider.pose(local);
    const btVector3 corner = centre - normal * rounding;
    if ((corner - point).dot(normal) > kAbove) continue;
    const auto hit = CastRay(corner + normal * kBelow, corner - normal * kAbove, ground.shape, ground.pose);
    if (hit && hit->normal.dot(normal) > kSameFace)
      footholds.push_back({centre - hit->normal * rounding, *hit});
  }
  return footholds;
}

}  // namespace kb::physics
