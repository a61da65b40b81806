/*
 * Throws the pieces of a smashed prop apart once, on the first frame, by adding a random velocity
 * and spin to each rigid body.
 */
#include "freeroam/scenery/debris.h"

#include "engine/physics/rigid_body.h"
#include "engine/scene/world.h"

namespace kb {
namespace {

constexpr float kScatter = 2.5f;  // m/s, and rad/s.
constexpr float kToss = 4.5f;     // m/s upwards.

}  // namespace

void Debris::OnFirstFrame() {
  Random& random = World::Current().random;
  const auto scatter = [&] {
    return Vec3{random.Range(-1, 1), random.Range(-1, 1), random.Range(-1, 1)} * kScatter;
  };
  for (RigidBody* piece : Owner().GetAllInChildren<RigidBody>()) {
    // A piece at rest leaves upwards at 4.5 plus or minus 2.5, so between 2 and 7 m/s, and none is
    // thrown downwards.
    piece->velocity += scatter() + kUp * kToss;
    piece->angularVelocity += scatter();
  }
}

}  // namespace kb
