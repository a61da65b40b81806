/*
 * Holds one corner at a time: SetDestination looks it up on the mesh, and DesiredVelocity steers
 * for it until the next SetDestination replaces it.
 */
#include "engine/navigation/nav_agent.h"

#include "engine/scene/world.h"

namespace kb {

void NavAgent::OnFirstFrame() {
  // With several active surfaces, the last one wins.
  for (const NavSurface* surface : World::Current().Active<NavSurface>()) mesh = surface->mesh;
}

bool NavAgent::IsOnNavMesh() const { return mesh && mesh->Reaches(Owner().Position()); }

void NavAgent::SetDestination(Vec3 destination) {
  if (mesh) corner = mesh->NextCorner(Owner().Position(), destination, radius);
}

Vec3 NavAgent::DesiredVelocity() const {
  if (!corner) return Vec3(0);
  const Vec3 way = (*corner - Owner().Position()) * Vec3(1, 0, 1);
  // Full speed down to `radius` away, then slower in proportion: half speed at half the radius.
  return way * (speed / std::max(glm::length(way), radius));
}

}  // namespace kb
