/*
 * Moves two cameras from mouse travel and, for the flying one, held keys. Both add the mouse to
 * stored yaw and pitch angles and build the rotation from those, which keeps the pitch easy to
 * limit. The flying camera moves at once, while the orbiting one eases towards its place behind
 * the target.
 */
#include "core/scripts/mouse_cameras.h"

#include <glm/gtx/quaternion.hpp>

#include "engine/input/input.h"
#include "engine/services/device.h"

namespace kb {
namespace {

Vec2 MouseAxes() {
  constexpr float kPerPixel = 0.1f;
  return Service<Input>().MouseTravel() * kPerPixel;
}

// Gives -1, 0 or 1; opposite keys held together cancel out.
float Axis(bool negative, bool positive) { return static_cast<float>(positive - negative); }

/// Turns one vector towards the other about the origin, while its length changes evenly.
Vec3 Slerp(Vec3 from, Vec3 to, float share) {
  const float fromLength = glm::length(from), toLength = glm::length(to);
  // A zero vector has no direction, and dividing by its length would spoil the result. Otherwise,
  // halfway between lengths 10 and 20 the length is 15.
  if (fromLength == 0 || toLength == 0) return Lerp(from, to, share);
  const Quat turn = glm::slerp(Quat(1, 0, 0, 0), glm::rotation(from / fromLength, to / toLength), share);
  return turn * from / fromLength * Lerp(fromLength, toLength, share);
}

}  // namespace

void Camera_Flyby::OnFirstFrame() { Service<Device>().cursorVisible = false; }

void Camera_Flyby::OnFrame() {
  const Vec2 look = MouseAxes() * cameraSensitivity * Time().delta;
  rotationX += look.x;
  rotationY = std::clamp(rotationY + look.y, -90.f, 90.f);
  // The stored pitch grows upwards, while a positive x angle tilts the view down, hence the minus.
  Object& eye = Owner().SetLocalEuler({-rotationY, rotationX, 0});

  const Input& input = Service<Input>();
  const bool fast = input.KeyHeld("Left Shift") || input.KeyHeld("Right Shift");
  const bool slow = input.KeyHeld("Left Ctrl") || input.KeyHeld("Right Ctrl");
  // Shift wins when Ctrl is held as well. The defaults give 400 m/s with Shift and 25 with Ctrl;
  // climbing keeps its own speed.
  const float speed = normalMoveSpeed * (fast ? fastMoveFactor : slow ? slowMoveFactor : 1);
  const Vec3 velocity = eye.Forward() * speed * Axis(input.Held(KeyRole::kBrake), input.Held(KeyRole::kGas)) +
                        eye.Right() * speed * Axis(input.Held(KeyRole::kLeft), input.Held(KeyRole::kRight)) +
                        eye.Up() * climbSpeed * Axis(input.KeyHeld("Q"), input.KeyHeld("E"));
  eye.SetPosition(eye.Position() + velocity * Time().delta);
}

void CFMMouseOrbit::OnFirstFrame() {
  x = Owner().Euler().y;
  // An angle of 350 becomes -10. Left at 350, it would be clamped to `yMaxLimit` and the camera
  // would swing to the top.
  y = std::remainder(Owner().Euler().x, 360.f);  // Looking up reads as nearly 360.
}

void CFMMouseOrbit::OnAfterFrame() {
  constexpr float kMouseScale = 0.02f;
  constexpr float kFollowRate = 2;  // A second.
  if (!target) return;
  const Vec2 look = MouseAxes() * kMouseScale;
  x += look.x * xSpeed;
  y = std::clamp(y - look.y * ySpeed, yMinLimit, yMaxLimit);

  const Quat rotation = FromEuler({y, x, 0});
  const Vec3 position = rotation * Vec3(0, 0, -distance) + target->Position() + targetOffset;
  // At 60 frames a second this covers about a thirtieth of the way each frame. A frame longer than
  // half a second is held to 1, so the camera does not overshoot.
  const float share = Clamp01(kFollowRate * Time().delta);
  Owner().SetPose(Slerp(Owner().Position(), position, share),
                  glm::slerp(Owner().Rotation(), rotation, share));
}

}  // namespace kb
