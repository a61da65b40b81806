/*
 * Turns the public cast and step calls into work for the simulation, which holds the bodies and
 * fixtures. Both casts end in one helper, which filters the fixtures and converts between the
 * engine's vectors and Bullet's. Pending moves are caught up before a cast.
 */
#include "engine/physics/physics.h"

#include "engine/physics/collider.h"
#include "engine/physics/internal/simulation.h"
#include "engine/scene/object.h"

namespace kb {
namespace {

constexpr float kLongestCast = 10'000;  // m; callers may ask for an endless one

std::optional<CastHit> Cast(const physics::Space& space, Vec3 origin, float radius, Vec3 direction,
                            float distance, const CastFilter& filter) {
  // Negated comparisons also turn away NaN, and normalize below never gets a zero vector.
  if (!(glm::length(direction) > 0 && distance > 0)) return std::nullopt;
  // The clamp comes first because the end point and the hit distance both use it: a hit at
  // fraction 0.25 of an endless cast is 2,500 m away.
  distance = std::min(distance, kLongestCast);
  const btVector3 from = physics::ToBullet(origin);
  const btVector3 to = physics::ToBullet(origin + glm::normalize(direction) * distance);
  const auto accepts = [&filter](const physics::Fixture& fixture) {
    if (fixture.isTrigger && !filter.hitsTriggers) return false;
    // Without an ignored body this never matches, since the address of a component is not null.
    if (fixture.body && &fixture.body->component == filter.ignoredBody) return false;
    return (filter.layers & MaskOfLayer(fixture.collider.Owner().layer)) != 0;
  };
  const auto hit =
      radius > 0 ? space.CastSphere(from, to, radius, accepts) : space.CastRay(from, to, accepts);
  if (!hit) return std::nullopt;
  return CastHit{physics::FromBullet(hit->point), physics::FromBullet(hit->normal), hit->fraction * distance,
                 &hit->fixture->collider};
}

}  // namespace

Physics::Physics() : simulation(std::make_unique<physics::Simulation>()) {}
Physics::~Physics() = default;

std::optional<CastHit> Physics::Raycast(Vec3 origin, Vec3 direction, float distance,
                                        const CastFilter& filter) {
  // A radius of zero makes the helper cast a ray.
  return SphereCast(origin, 0, direction, distance, filter);
}

std::optional<CastHit> Physics::SphereCast(Vec3 origin, float radius, Vec3 direction, float distance,
                                           const CastFilter& filter) {
  simulation->CatchUpMoves();
  return Cast(simulation->Fixtures(), origin, radius, direction, distance, filter);
}

// A blend of 1 puts objects where their bodies are, in place of the in-between pose that was
// drawn.
void Physics::BeginFrame() { simulation->ShowBodies(1); }
void Physics::StepPhysics(Seconds step) { simulation->Step(step, gravity); }
void Physics::FinishPhysics(float blend) { simulation->ShowBodies(blend); }

}  // namespace kb
