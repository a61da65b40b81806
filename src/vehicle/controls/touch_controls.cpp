/*
 * Turns presses and drags on the driving controls into inputs, lamps and boost state for the car
 * held by TheManager. Press handlers either write to the car at once, as brake, handbrake and
 * booster do, or record a state that OnFrame turns into a gradual value, as gas, arrows and wheel
 * do. The arrows, the wheel and the tilt setter all write the same steerInput each frame, so only
 * one kind should be active at a time. The touch mask stands apart: it reads the picture's alpha
 * to decide whether a touch counts.
 */
#include "vehicle/controls/touch_controls.h"

#include "core/the_manager.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/ui/control.h"
#include "vehicle/controller/car_controller.h"
#include "vehicle/wheel/wheel.h"

namespace kb {
namespace {

// From rest to full gas takes 1/8 s, and back to none 1/10 s.
constexpr float kGasRise = 8, kGasFall = -10;  // A second.
constexpr float kBoostInput = 1.51f;           // Just over the level at which the booster fires.

Vexa_CarControllerV30* Car() { return TheManager::vexa_controller.Get(); }

void Steer(float input) {
  if (Car()) Car()->steerInput = input;
}

void SetBrakeLamps(bool braking, float glow) {
  TheManager::SetBrakeMaterial(glow);
  TheManager::SetActiveLensFlares(braking);
}

/// The picture's alpha between its pixels, as the screen shows it: blended from the four nearest, and
/// beyond the edge repeated or stretched as the picture is sampled.
float FilteredAlpha(const Texture& texture, Vec2 uv) {
  const Bitmap& bitmap = texture.Pixels();
  const glm::ivec2 size(bitmap.width, bitmap.height);
  const bool repeat = texture.GetSampling().repeat;
  const auto alpha = [&](glm::ivec2 pixel) {
    for (int axis : {0, 1}) {
      // In C++ the remainder of a negative number is negative, hence the second step: pixel -1 of
      // 256 becomes 255.
      pixel[axis] = repeat ? (pixel[axis] % size[axis] + size[axis]) % size[axis]
                           : std::clamp(pixel[axis], 0, size[axis] - 1);
    }
    return bitmap.At(pixel.x, pixel.y).a / 255.f;
  };
  // Pixel centres lie at halves, so uv 0.5 across 4 pixels gives 1.5, midway between pixels 1 and
  // 2.
  const Vec2 at = uv * Vec2(size) - 0.5f;
  // Rounding down, not towards zero, keeps `share` within 0..1 when `at` is negative near the
  // edge.
  const glm::ivec2 corner(glm::floor(at));
  const Vec2 share = at - Vec2(corner);
  const float top = Lerp(alpha(corner), alpha(corner + glm::ivec2(1, 0)), share.x);
  const float bottom = Lerp(alpha(corner + glm::ivec2(0, 1)), alpha(corner + glm::ivec2(1, 1)), share.x);
  return Lerp(top, bottom, share.y);
}

bool Readable(const Texture* texture) { return texture && !texture->IsRenderTarget(); }

}  // namespace

void GasButton::OnPress(bool pressing) {
  direction = pressing ? kGasRise : kGasFall;
  pressed = pressing;
  log::Debug("pressing{}", pressing ? "True" : "False");
}

void GasButton::Pressed() const {
  if (!Car()) return;
  // This runs every frame, pressed or not, so gasInput set elsewhere lasts only until the next
  // one.
  Car()->gasInput = input;
  if (pressed) TheManager::SetActiveLensFlares(false);
  log::Debug("gasInput{}", Car()->gasInput);
  log::Debug("input{}", input);
}

void GasButton::OnFrame() {
  input = Clamp01(input + Time().delta * direction);
  Pressed();
}

void BrakeButton::OnPress(bool pressing) {
  if (!Car()) return;
  Car()->brakeInput = pressing ? 1 : 0;
  // Release returns the lamps to their default glow, whereas BrakeButtonForLight takes them to 0.
  SetBrakeLamps(pressing, pressing ? 1 : TheManager::brakeLightsOnDefaultEmmision);
}

void BrakeButtonForLight::OnPress(bool pressing) {
  if (Car()) SetBrakeLamps(pressing, pressing ? 0.7f : 0);
}

void HandBrakeButton::OnPress(bool pressing) {
  Vexa_CarControllerV30* car = Car();
  if (!car) return;
  // A release during a slide skips this block, which leaves driftMode on; driftExtremeMode skips
  // it for presses too. The handbrake itself follows the button either way.
  if (!TheManager::driftExtremeMode && (pressing || !car->driftingNow)) {
    TheManager::driftMode = pressing;
    for (const auto& wheel : {car->FrontLeftWheelCollider, car->FrontRightWheelCollider,
                              car->RearLeftWheelCollider, car->RearRightWheelCollider}) {
      if (wheel) wheel->SetProperBehaviourSettings();
    }
  }
  car->handbrakeInput = pressing ? 1 : 0;
}

void NOSButton::OnPress(bool pressing) {
  pressed = pressing;
  if (!Car()) return;
  Car()->boostInput = pressing ? kBoostInput : 1;
  // A press with NoS at 10 or less, or gas at 0.5 or less, starts no boost, though boostInput is
  // already set. A release always gets past this line, so `boosting` is cleared.
  if (pressing && (Car()->NoS <= 10 || Car()->gasInput <= 0.5f)) return;
  TheManager::boosting = pressing;
  // The view angle is saved on the press only, so a release does not overwrite it.
  if (pressing && TheManager::mainGamePlayCam) TheManager::lastFov = TheManager::mainGamePlayCam->fieldOfView;
  if (TheManager::nosLightEffectParent) Show(TheManager::nosLightEffectParent, pressing);
}

void RepairButton::OnClick() { TheManager::RepairCarBody(); }

void ArrowsControlButton::OnPress(bool isPressed) {
  log::Debug("Press: {}", isPressed ? "True" : "False");
  if (right) rpressing = isPressed;
  if (left) lpressing = isPressed;
}

void ArrowsControlButton::OnFrame() {
  const auto ramp = [this](float& level, bool held) {
    level = Clamp01(level + Time().delta * (held ? sensitivity : -gravity));
  };
  if (right) ramp(rightInput, rpressing);
  if (left) ramp(leftInput, lpressing);
  // Both levels are static, so each arrow moves its own side and then writes the difference of the
  // two. With both fully held the car steers straight.
  Steer(rightInput - leftInput);
}

void SteeringWheel::OnDrag(const Pointer& pointer) {
  touchPos = pointer.position - Owner().Get<Widget>()->Bounds().Centre();
}

void SteeringWheel::OnPress(bool isPressed) {
  isHold = isPressed;  // It lets go as the finger lifts, so that a tap never leaves the car steering.
  // The drag that comes before the press has already set touchPos, so the first frame measures
  // from where the finger landed and the wheel does not jump.
  wheelTempAngle = TouchAngle();
}

Degrees SteeringWheel::TouchAngle() const {
  // Taking |x| gives 0 straight up, 90 at either side and 180 straight down, so the angle does not
  // wrap as the finger crosses the bottom.
  return glm::degrees(std::atan2(std::abs(touchPos.x), touchPos.y));
}

void SteeringWheel::OnFrame() {
  // The car gets the angle left by the previous frame, before this one moves the wheel.
  Steer(GetInput());
  if (!isHold) {
    // The step is per frame: from a full lock of 500 at 10 a frame, the wheel is back in 50
    // frames.
    wheelAngle = MoveTowards(wheelAngle, 0, wheelFreeSpeed);
  } else if (Interactable) {
    // The last angle is updated even inside the dead zone, so leaving it adds only that frame's
    // movement.
    const Degrees turn = TouchAngle() - std::exchange(wheelTempAngle, TouchAngle());
    // On the right a growing angle is clockwise, on the left a shrinking one: going from 30 to 40
    // adds 10 on the right and takes off 10 on the left.
    if (glm::length(touchPos) > centerDeadZoneRadius) wheelAngle += touchPos.x > 0 ? turn : -turn;
    wheelAngle = std::clamp(wheelAngle, -maxAngle, maxAngle);
  }
  Owner().Get<Widget>()->rotation = -wheelAngle;
}

void AlphaButtonClickMask30::OnFirstFrame() {
  _image = Owner().Get<Image>();
  const Texture* texture = _image ? _image->texture.get() : nullptr;
  if (texture && !Readable(texture))
    log::Error("The picture of {} cannot be read: it is drawn by the graphics card", Owner().name);
  if (!Readable(texture))
    log::Error("The touch mask of {} needs an image with a readable texture", Owner().name);
}

bool AlphaButtonClickMask30::IsRaycastLocationValid(Vec2 point) const {
  const Image* image = _image.Get();
  // With no picture to read, the whole control takes touches rather than none, so that it still works.
  if (!image || !Readable(image->texture.get())) return true;
  // Texture coordinates run from the top left corner, as the picture is drawn.
  const Rect& face = image->Bounds();
  // Interface y grows upwards and texture y downwards, hence the flip: a touch on the top edge
  // gives 0. The mix then maps the result into the part of the texture the image shows.
  const Vec2 fromTopLeft = Vec2(point.x - face.min.x, face.max.y - point.y) / face.Size();
  return FilteredAlpha(*image->texture, glm::mix(image->uvMin, image->uvMax, fromTopLeft)) > kLeastAlpha;
}

void AccelerometerInputSetter::OnFrame() { Steer(Service<Input>().Tilt() * sensitivity); }

}  // namespace kb
