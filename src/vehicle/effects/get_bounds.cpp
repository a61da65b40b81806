/*
 * Merges the boxes of the meshes under an object into one, skipping missing and empty meshes; the
 * other functions build on BoundsIn.
 */
#include "vehicle/effects/get_bounds.h"

#include "engine/render/mesh_renderer.h"

namespace kb::Vexa_GetBounds30 {

std::optional<Bounds> GetBounds(Object& obj) {
  const Bounds all = BoundsIn(obj, Mat4(1));
  return all.IsEmpty() ? std::nullopt : std::optional(all);
}

Bounds BoundsIn(Object& obj, const Mat4& frame) {
  Bounds all;
  for (const MeshRenderer* renderer : obj.GetAllInChildren<MeshRenderer>()) {
    if (!renderer->mesh || renderer->mesh->LocalBounds().IsEmpty()) continue;
    // Read right to left: from mesh space to the world, then into the axes of `frame`, the
    // identity for GetBounds.
    const Bounds one = renderer->mesh->LocalBounds().Transformed(frame * renderer->Owner().Matrix());
    all.Include(one.min);
    all.Include(one.max);
  }
  return all;
}

Vec3 GetBoundsCenter(Object& obj) {
  const std::optional<Bounds> bounds = GetBounds(obj);
  return bounds ? (bounds->min + bounds->max) / 2.0f : Vec3(0);
}

}  // namespace kb::Vexa_GetBounds30
