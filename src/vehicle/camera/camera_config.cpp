/*
 * Sizes the chase view from a car's meshes. Creation changes only this component's own fields; the
 * rig learns of them when SetCameraSettings is called.
 */
#include "vehicle/camera/camera_config.h"

#include "engine/scene/world.h"
#include "vehicle/camera/follow_camera.h"
#include "vehicle/effects/get_bounds.h"

namespace kb {

float Vexa_CameraConfig30::MaxBoundsExtent(Object& object) {
  // Along the object's own axes, so that its heading makes no difference.
  const Bounds all = Vexa_GetBounds30::BoundsIn(object, glm::mat4_cast(glm::inverse(object.Rotation())));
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
  // An extent of 2.5 m gives 3 m of distance and 1.25 m of height; below 2 m the height stays at
  // 1.
  distance = extent * 1.2f;
  height = std::max(extent * 0.5f, 1.0f);
}

}  // namespace kb
