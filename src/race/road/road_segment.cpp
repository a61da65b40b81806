/*
 * Measures at creation how far a segment's two joints lie from its position: the middle of its
 * first piece's near face, and of its last piece's far face, both from world bounds.
 */
#include "race/road/road_segment.h"

#include "engine/render/mesh_renderer.h"

namespace kb::race {
namespace {

Bounds WorldBounds(const MeshRenderer& renderer) {
  return renderer.mesh->LocalBounds().Transformed(renderer.Owner().Matrix());
}

}  // namespace

void RoadSegment::OnCreate() {
  const Bounds first = WorldBounds(*firstRenderer);
  const Bounds last = WorldBounds(*lastRenderer);
  offsetFirst = Vec3(Vec2(first.Centre()), first.min.z) - Owner().Position();
  offsetLast = Vec3(Vec2(last.Centre()), last.max.z) - Owner().Position();
}

}  // namespace kb::race
