/*
 * Turns a drag into pitch and yaw targets measured from where the drag began, and eases the pivot
 * towards them each frame. After release the last target stands, so the turn runs out smoothly.
 */
#include "garage/decor/orbit_camera.h"

namespace kb {
namespace {

constexpr Degrees kPitchPerUnit = 30, kYawPerUnit = 50;
// Pitch reads as 0 to 360, so the allowed range runs from 357 through 0 to 50.
constexpr Degrees kHighestPitch = 50, kLowestPitch = 357, kInsideLimit = 0.1f;
constexpr Degrees kNearerTheLowest = 150;
constexpr float kEasing = 0.1f;  // The share of the remaining turn that is made each frame.

}  // namespace

void CameraRotateAroundObject::BeginDrag() {
  started = current = lastTouch;
  startedPivot = Owner().Euler();
  touched = true;
}

void CameraRotateAroundObject::OnFrame() {
  if (touched) current = lastTouch;
  GuardPitch();
  const Vec2 drag = current - started;
  rotateTo.x = startedPivot.x - drag.y * kPitchPerUnit;
  rotateTo.y = startedPivot.y + drag.x * kYawPerUnit;
  const Quat from = Owner().Rotation(), to = FromEuler(rotateTo);
  // A quaternion and its negative are the same rotation; picking the sign takes the short way
  // round.
  Owner().SetRotation(glm::normalize(glm::lerp(from, glm::dot(from, to) < 0 ? -to : to, kEasing)));
  GuardPitch();
}

// A drag that meets a limit carries on from there.
void CameraRotateAroundObject::GuardPitch() {
  Vec3 euler = Owner().Euler();
  if (euler.x <= kHighestPitch || euler.x >= kLowestPitch) return;
  // 60 becomes 49.9, and 355 becomes 357.1.
  euler.x = euler.x > kNearerTheLowest ? kLowestPitch + kInsideLimit : kHighestPitch - kInsideLimit;
  Owner().SetEuler(euler);
  started.y = current.y;
  startedPivot.x = euler.x;
}

void CameraRotateButton::OnPress(bool pressing) {
  if (pressing) {
    pivot->BeginDrag();
  } else {
    pivot->touched = false;
  }
}

}  // namespace kb
