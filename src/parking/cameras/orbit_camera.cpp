/*
 * Turns a camera round the car with a velocity, in degrees a frame, that drags and automatic
 * turning feed and that then dies away. The angles are kept relative to the car's heading, so the
 * view turns with it.
 */
#include "parking/cameras/orbit_camera.h"

#include "parking/car/parking_car.h"
#include "parking/manager/gmanager.h"

namespace kb::Parking {
namespace {

constexpr Vec2 kTurnPerUnitDragged = 0.25f * Vec2(0.05f, -0.02f);

}  // namespace

Degrees ob::ClampAngle(Degrees angle, Degrees lower, Degrees upper) {
  if (angle < -90) angle += 90;
  if (angle > 90) angle -= 90;
  return std::clamp(angle, lower, upper);
}

void ob::OnFirstFrame() {
  if (Wired(Vexa_CarControllerV3::Instance)) target = Vexa_CarControllerV3::Instance->target;
}

void ob::OnFrame() {
  // Gain and decay balance at autoRotateSpeed / smoothTime, by default 1 / 2 = 0.5 degrees a
  // frame.
  if (autoRotateOn) velocityX += autoRotateSpeed * Time().delta;
}

void ob::OnAfterFrame() {
  // Taken before the early return, so a drag made during a pause is dropped and not applied
  // afterwards.
  const Vec2 push = std::exchange(dragged, Vec2(0)) * kTurnPerUnitDragged;
  if (!target || Time().delta == 0) return;  // Paused, its turning would never die away.
  if (Gmanager::gm && Gmanager::gm->istouched) {
    velocityX += push.x * xSpeed;
    velocityY += push.y * ySpeed;
  }
  rotationYAxis += velocityX;
  rotationXAxis = ClampAngle(rotationXAxis + velocityY, yMinLimit, yMaxLimit);
  const Quat rotation = FromEuler({rotationXAxis, rotationYAxis + target->Euler().y, 0});
  Owner().SetPose(target->Position() - rotation * kForward * distance, rotation);
  velocityX = Lerp(velocityX, 0.f, Time().delta * smoothTime);
  velocityY = Lerp(velocityY, 0.f, Time().delta * smoothTime);
}

}  // namespace kb::Parking
