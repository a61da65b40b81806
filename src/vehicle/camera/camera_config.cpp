#include "vehicle/camera/camera_config.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"
#include "vehicle/camera/follow_camera.h"

namespace kb {

float Vexa_CameraConfig30::MaxBoundsExtent(Object& object) {
  // Along the object's own axes, so that its heading makes no difference.
  const Mat4 unturn = glm::mat4_cast(glm::inverse(object.Rotation()));
  Bounds all;
  for (const MeshRenderer* renderer : object.GetAllInChildren<MeshRenderer>()) {
    if (!renderer->mesh || renderer->mesh->LocalBounds().IsEmpty()) continue;
    const Bounds part = renderer->mesh->LocalBounds().Transformed(unturn * renderer->Owner().Matrix());
    all.Include(part.min);
    all.Include(part.max);
  }
  return all.IsEmpty() ? 0 : std::max({all.Size().x, all.Size().y, all.Size().z}) / 2;
}

void Vexa_CameraConfig30::SetCameraSettings() const {
  if (auto* rig = World::Current().FindComponent<Vexa_Camera30>()) {
    rig->TPSDistance = distance;
    rig->TPSHeight = height;
  }
}

void Vexa_CameraConfig30::OnCreate() {
  if (!automatic) return;
  const float extent = MaxBoundsExtent(Owner());
  distance = extent * 1.2f;
  height = std::max(extent * 0.5f, 1.0f);
}

}  // namespace kb
