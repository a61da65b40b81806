/*
 * Leaves a disabled wheel still, off the ground and without a hit.
 */
#include "engine/physics/wheel_collider.h"

namespace kb {

void WheelCollider::OnDisable() {
  spin = 0;
  grounded = false;
  hit = {};
}

}  // namespace kb
