/*
 * Grows and transforms boxes and tests them against a camera's planes. Both the transform and the
 * test work from a centre and half size, which spares visiting eight corners.
 */
#include "engine/render/bounds.h"

#include <algorithm>

namespace kb {

void Bounds::Include(Vec3 point) {
  min = glm::min(min, point);
  max = glm::max(max, point);
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
  // An empty box has inverted limits, whose size would overflow.
  if (IsEmpty()) return {};
  const Vec3 centre = matrix * Vec4(Centre(), 1);
  const Vec3 half = Size() * 0.5f;
  Vec3 reach{0};
  // Each column is where one box axis goes. Half sizes (1, 2, 0) turned 90 degrees about z reach
  // (2, 1, 0).
  for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(matrix[axis])) * half[axis];
  return {centre - reach, centre + reach};
}

float Bounds::DistanceTo(Vec3 point) const { return glm::distance(point, glm::clamp(point, min, max)); }

Frustum::Frustum(const Mat4& viewProjection) {
  // A visible point has -w <= x <= w, so w + x and w - x are both at least 0; y and z work alike.
  const Mat4 rows = glm::transpose(viewProjection);
  for (int axis = 0; axis < 3; ++axis) {
    planes[2 * axis] = rows[3] + rows[axis];
    planes[2 * axis + 1] = rows[3] - rows[axis];
  }
}

bool Frustum::Touches(const Bounds& bounds) const {
  if (bounds.IsEmpty()) return false;
  const Vec4 centre{bounds.Centre(), 1};
  const Vec3 half = bounds.Size() * 0.5f;
  return std::ranges::all_of(planes, [&](const Vec4& plane) {
    // This tests the corner furthest along the normal. Only the sign matters, so the planes need
    // no normalizing.
    return glm::dot(plane, centre) + glm::dot(glm::abs(Vec3(plane)), half) >= 0;
  });
}

}  // namespace kb
