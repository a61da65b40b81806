/*
 * Turns a finger's circling of the wheel into a steering value. Pointer events store where the
 * finger is; the frame update turns the wheel by the change since the last frame, or lets it
 * spring back, and then derives the input from the angle this leaves.
 */
#include "vehicle/controls/ui_steering_wheel.h"

namespace kb {
namespace {

using Wheel = Vexa_UISteeringWheelController30;

// Both halves of the wheel give 0..180: a finger due right and one due left both read 90, so the
// caller supplies the side.
Degrees AngleFromUp(Vec2 direction) { return glm::degrees(std::atan2(std::abs(direction.x), direction.y)); }

}  // namespace

void Wheel::SteeringWheelInit() {
  if (eventTrigger) return;
  eventTrigger = Owner().Get<Control>();
  if (!Wired(eventTrigger)) return;
  if (!steeringWheelTexture) steeringWheelTexture = eventTrigger;
  const Ref<Wheel> self = this;
  const std::string name = "Vexa_UISteeringWheelController30.";
  eventTrigger->onPointerDown.Add(name + "OnPointerDown", Calling(self, &Wheel::OnPointerDown));
  eventTrigger->onDrag.Add(name + "OnDrag", Calling(self, &Wheel::OnDrag));
  eventTrigger->onPointerUp.Add(name + "OnPointerUp", Calling(self, &Wheel::OnPointerUp));
}

void Wheel::OnPointerDown(const Pointer& pointer) {
  steeringWheelPressed = true;
  OnDrag(pointer);
  steeringWheelTempAngle = AngleFromUp(steeringWheelTouchPos);
}

void Wheel::OnDrag(const Pointer& pointer) {
  steeringWheelTouchPos = pointer.position - eventTrigger->Bounds().Centre();
}

void Wheel::OnFrame() {
  if (!VexaSettings().useSteeringWheelForSteering) return;
  SteeringWheelControlling();
  input = GetSteeringWheelInput();
}

void Wheel::SteeringWheelControlling() {
  if (steeringWheelPressed) {
    const Degrees angle = AngleFromUp(steeringWheelTouchPos);
    // Growing angles are clockwise on the right half and anticlockwise on the left: 80 to 90 on
    // the right adds 10, and so does 90 to 80 on the left.
    if (glm::length(steeringWheelTouchPos) > steeringWheelCenterDeadZoneRadius)
      steeringWheelAngle += (steeringWheelTouchPos.x > 0 ? 1 : -1) * (angle - steeringWheelTempAngle);
    steeringWheelAngle =
        std::clamp(steeringWheelAngle, -steeringWheelMaximumsteerAngle, steeringWheelMaximumsteerAngle);
    // Kept up to date inside the dead zone too, so leaving it adds no sudden turn.
    steeringWheelTempAngle = angle;
  } else {
    steeringWheelAngle = MoveTowards(steeringWheelAngle, 0, steeringWheelResetPosSpeed);
  }
  if (steeringWheelTexture) steeringWheelTexture->rotation = -steeringWheelAngle;
}

float Wheel::GetSteeringWheelInput() const {
  // At 100 of 270 degrees, 37.04 rounds to 37 and gives 0.37. The maximum must not be zero.
  return std::nearbyint(steeringWheelAngle / steeringWheelMaximumsteerAngle * 100) /
         100;  // Halves go to even.
}

void Wheel::OnDisable() {
  steeringWheelPressed = false;
  input = 0;
}

}  // namespace kb
