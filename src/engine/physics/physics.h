// The system that moves rigid bodies, reports their contacts and triggers, and answers casts.
//
// Events come at the end of each step, collisions first, in an order that is the same on every run. They go
// to every component, enabled or not, of the collider's object and of its body's object.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/scene/system.h"

namespace kb {

class Collider;
class RigidBody;
namespace physics {
class Simulation;
}

using LayerMask = uint32_t;
inline constexpr LayerMask kEveryLayer = ~LayerMask{0};
constexpr LayerMask MaskOfLayer(int layer) { return LayerMask{1} << layer; }

/// What a cast may hit.
struct CastFilter {
  LayerMask layers = kEveryLayer;
  const RigidBody* ignoredBody = nullptr;
  bool hitsTriggers = false;
};

struct CastHit {
  Vec3 point{0};
  Vec3 normal{0};
  float distance = 0;            ///< m travelled by the ray, or by the sphere's centre.
  Collider* collider = nullptr;  ///< Do not keep the pointer beyond this frame.
};

class Physics : public System {
 public:
  Physics();
  ~Physics() override;

  Vec3 gravity{0, -9.81f, 0};  ///< m/s^2

  /// The nearest hit within `distance`. Casts see every move made so far, and pass through a solid in which
  /// they start.
  std::optional<CastHit> Raycast(Vec3 origin, Vec3 direction, float distance, const CastFilter& filter = {});
  std::optional<CastHit> SphereCast(Vec3 origin, float radius, Vec3 direction, float distance,
                                    const CastFilter& filter = {});

  void BeginFrame() override;
  void StepPhysics(Seconds step) override;
  void FinishPhysics(float blend) override;

 private:
  friend class physics::Simulation;

  std::unique_ptr<physics::Simulation> simulation;
};

}  // namespace kb
