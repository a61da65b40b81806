/*
 * Builds the view and projection matrices, and chains them to find where a world point shows.
 */
#include "engine/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/object.h"

namespace kb {

Mat4 Camera::ViewMatrix() const {
  // The inverse of the pose: the position is taken away first, then the turn undone.
  return glm::translate(glm::mat4_cast(glm::inverse(Owner().Rotation())), -Owner().Position());
}

Mat4 Camera::ProjectionMatrix(float aspect, float leastDepth) const {
  if (orthographicSize <= 0) {
    // A negative aspect flips x.
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), mirrored ? -aspect : aspect, nearClip,
                                 std::max(farClip, leastDepth));
  }
  const float halfWidth = orthographicSize * aspect;
  return glm::orthoLH_NO(-halfWidth, halfWidth, -orthographicSize, orthographicSize, nearClip, farClip);
}

std::optional<Vec2> Camera::WorldToViewport(Vec3 point, float aspect) const {
  const Vec4 seen = ViewMatrix() * Vec4(point, 1);
  // Dividing by a negative w would mirror points behind the camera into view.
  if (seen.z <= 0) return std::nullopt;
  const Vec4 projected = ProjectionMatrix(aspect) * seen;
  // This maps -1..1 to 0..1, so 0.5 becomes 0.75.
  return Vec2(projected) / projected.w * 0.5f + 0.5f;
}

}  // namespace kb
