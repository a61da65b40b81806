// Vectors, rotations and the small formulas used everywhere.
// Space is in metres: x right, y up, z forward (left-handed).
#pragma once

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace kb {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;
using glm::ivec2;

using Seconds = float;
using Degrees = float;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};

constexpr float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

/// Whether every component is a number, and not infinite.
inline bool IsFinite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
inline bool IsFinite(Quat q) { return IsFinite(Vec3(q.x, q.y, q.z)) && std::isfinite(q.w); }

/// From `a` at 0 to `b` at 1, and no further.
template <class T>
constexpr T Lerp(const T& a, const T& b, float t) {
  return a + (b - a) * Clamp01(t);
}

/// Where `value` lies between `a` and `b`, in 0..1.
constexpr float InverseLerp(float a, float b, float value) {
  return a == b ? 0 : Clamp01((value - a) / (b - a));
}

/// A step of at most `maxStep` towards `goal` that never passes it.
float MoveTowards(float current, float goal, float maxStep);

/// `value` wrapped into 0..length, the length itself excluded.
float Repeat(float value, float length);

/// The rotation that rolls about z, then pitches down about x, then turns right about y.
Quat FromEuler(Vec3 degrees);

/// The reverse of FromEuler, each angle in 0..360.
Vec3 ToEuler(Quat rotation);

/// The rotation whose z points along `forward`; no rotation for a zero vector.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);

/// An axis-aligned rectangle.
struct Rect {
  Vec2 min{0};
  Vec2 max{0};

  static Rect FromCentre(Vec2 centre, Vec2 size) { return {centre - size / 2.0f, centre + size / 2.0f}; }
  Vec2 Size() const { return max - min; }
  Vec2 Centre() const { return (min + max) / 2.0f; }
  bool Empty() const { return max.x <= min.x || max.y <= min.y; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
  bool operator==(const Rect&) const = default;
};

}  // namespace kb
