// Boxes round things, and the test of whether a camera can see one.
#pragma once

#include <array>
#include <limits>

#include "engine/math/math.h"

namespace kb {

/// An axis-aligned box. It starts empty and grows to hold what it is given.
struct Bounds {
  Vec3 min{std::numeric_limits<float>::max()};
  Vec3 max{std::numeric_limits<float>::lowest()};

  bool IsEmpty() const { return min.x > max.x; }
  Vec3 Centre() const { return (min + max) * 0.5f; }
  Vec3 Size() const { return max - min; }

  void Include(Vec3 point);
  /// The box round this one once it has been moved, turned and scaled.
  Bounds Transformed(const Mat4& matrix) const;
  /// Zero for a point inside.
  float DistanceTo(Vec3 point) const;
};

/// The six planes that enclose what a projection shows.
class Frustum {
 public:
  explicit Frustum(const Mat4& viewProjection);

  /// Never false for a box that can be seen; near a corner it may be true for one that cannot.
  bool Touches(const Bounds& bounds) const;

 private:
  std::array<Vec4, 6> planes;  // Normals point inwards.
};

}  // namespace kb
