#include "engine/physics/internal/corrections.h"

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

}  // namespace kb::physics
