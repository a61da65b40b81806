// Solves a car's wheels together, as impulses on its body, before Bullet solves its contacts.
//
// A wheel is so light beside its car that spinning it explicitly is unstable at a walking pace. Each tyre is
// given instead the impulse that agrees with the slip which that same impulse leaves behind.
#pragma once

#include <vector>

#include "engine/physics/internal/space.h"
#include "engine/physics/wheel_collider.h"

namespace kb::physics {

/// Steps the wheels that `body` carries. Gravity and forces must already be in its velocity.
void StepWheels(Body& body, const std::vector<WheelCollider*>& colliders, const Space& space, Seconds step,
                Vec3 gravity);

/// Whether one of them is turning, or has been given a reason to move its car.
bool AnyWheelAstir(const std::vector<WheelCollider*>& colliders);

}  // namespace kb::physics
