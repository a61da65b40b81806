/*
 * Scalar stepping and wrapping, and conversions between Euler angles, directions and quaternions.
 * ToEuler undoes the turn order set in FromEuler, so the two must change together.
 */
#include "engine/math/math.h"

namespace kb {

float MoveTowards(float current, float goal, float maxStep) {
  // With a step of 3, 2 moves towards 10 to give 5, while 9 lands on 10 exactly.
  return std::abs(goal - current) <= maxStep ? goal : current + std::copysign(1.0f, goal - current) * maxStep;
}

float Repeat(float value, float length) {
  // For -30 and 360 the floor is -1, which gives 330.
  const float wrapped = value - std::floor(value / length) * length;
  return wrapped >= 0 && wrapped < length ? wrapped : 0;  // Rounding can land on either end.
}

Quat FromEuler(Vec3 degrees) {
  const Vec3 angle = glm::radians(degrees);
  // The rightmost factor acts first.
  return glm::angleAxis(angle.y, kUp) * glm::angleAxis(angle.x, kRight) * glm::angleAxis(angle.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  const float level = std::hypot(axes[2].x, axes[2].z);
  // axes[2] is the turned forward axis. Its y is negated because a positive pitch looks down.
  Vec3 angle{std::atan2(-axes[2].y, level), 0, 0};
  if (level > 1e-4f) {
    angle.y = std::atan2(axes[2].x, axes[2].z);
    angle.z = std::atan2(axes[0].y, axes[1].y);
  } else {  // Looking straight up or down, roll and yaw are one and the same.
    // Roll stays 0 and yaw takes the whole turn.
    angle.y = std::atan2(-axes[0].z, axes[0].x);
  }
  angle = glm::degrees(angle);
  return {Repeat(angle.x, 360), Repeat(angle.y, 360), Repeat(angle.z, 360)};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  constexpr float kTiny = 1e-12f;
  if (glm::dot(forward, forward) < kTiny) return {1, 0, 0, 0};
  const Vec3 z = glm::normalize(forward);
  Vec3 x = glm::cross(up, z);
  if (glm::dot(x, x) < kTiny) x = std::abs(z.y) > 0.5f ? kRight : glm::cross(kUp, z);
  x = glm::normalize(x);
  return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

}  // namespace kb
