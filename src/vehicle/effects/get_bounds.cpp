#include "vehicle/effects/get_bounds.h"

#include "engine/render/mesh_renderer.h"

namespace kb::Vexa_GetBounds30 {

std::optional<Bounds> GetBounds(Object& obj) {
  std::optional<Bounds> all;
  for (const MeshRenderer* renderer : obj.GetAllInChildren<MeshRenderer>()) {
    if (!renderer->mesh || renderer->mesh->Data().vertices.empty()) continue;
    const Bounds one = renderer->mesh->LocalBounds().Transformed(renderer->Owner().Matrix());
    all = all ? Bounds{glm::min(all->min, one.min), glm::max(all->max, one.max)} : one;
  }
  return all;
}

Vec3 GetBoundsCenter(Object& obj) {
  const std::optional<Bounds> bounds = GetBounds(obj);
  return bounds ? (bounds->min + bounds->max) / 2.0f : Vec3(0);
}

}  // namespace kb::Vexa_GetBounds30
