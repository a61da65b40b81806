// The places where a stepped simulation of separate pieces goes wrong for a fast car, and their mends.
#pragma once

#include <optional>

#include "engine/physics/internal/space.h"

namespace kb::physics {

/// Takes back as much of the step just made as carried `body` into or through something. Its velocity is
/// kept and it is left just touching, so the next step solves and reports the crash at its true speed.
/// Fixture poses must still be those from before the step.
void StopAtObstacles(Body& body, const Space& space);

/// A body sliding over a seam catches on the buried edge of the next piece of ground. If the contact at
/// `point`, with `normal` out of `ground`, is of that kind, this gives the surface it should be with.
std::optional<ShapeHit> SurfaceOverSeam(const Fixture& slider, const Fixture& ground, const btVector3& point,
                                        const btVector3& normal);

struct Foothold {
  btVector3 corner;
  ShapeHit ground;
};

/// The corners of `slider` that lie on `ground` about the plane of a known contact. Bullet finds one
/// point a step and loses it as soon as it slides, so a sliding body would rock and dig in without these.
std::vector<Foothold> FindFootholds(const Fixture& slider, const Fixture& ground, const btVector3& point,
                                    const btVector3& normal);

}  // namespace kb::physics
