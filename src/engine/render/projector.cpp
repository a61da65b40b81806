/*
 * Takes world points into the object's space, then into the picture's cube; in perspective the
 * near plane is a fiftieth of the reach, as it cannot be zero.
 */
#include "engine/render/projector.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/object.h"

namespace kb {

Mat4 Projector::WorldToPicture() const {
  const Mat4 toLocal = glm::inverse(Owner().Matrix());
  if (orthographicSize <= 0)
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, farClip / 50, farClip) * toLocal;
  const float halfWidth = orthographicSize * aspect;
  return glm::orthoLH_NO(-halfWidth, halfWidth, -orthographicSize, orthographicSize, 0.0f, farClip) * toLocal;
}

}  // namespace kb
