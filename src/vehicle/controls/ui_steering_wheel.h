// The control panel's steering wheel. It turns with a finger that circles its centre, and springs back.
#pragma once

#include "engine/ui/control.h"
#include "vehicle/controls/ui_controller.h"

namespace kb {

/// It sits on the same object as the control that shows the wheel.
class Vexa_UISteeringWheelController30 : public ControlPanelPart {
 public:
  float input = 0;                 ///< -1..1, in hundredths.
  Degrees steeringWheelAngle = 0;  ///< Clockwise.
  Degrees steeringWheelMaximumsteerAngle = 270;
  Degrees steeringWheelResetPosSpeed = 20;  ///< A frame.
  float steeringWheelCenterDeadZoneRadius = 5;
  Ref<Widget> steeringWheelTexture;  ///< What is seen to turn; the control itself unless it is wired.

  bool isSteeringWheelPressed() const { return steeringWheelPressed; }
  /// Listens to its control. A repeat does nothing: the wheel's centre is read afresh at every touch.
  void SteeringWheelInit();

  void OnCreate() override { SteeringWheelInit(); }
  void OnFrame() override;
  void OnDisable() override;

 private:
  void OnPointerDown(const Pointer& pointer);
  void OnDrag(const Pointer& pointer);
  /// It lets go as the finger lifts, dragged or not, so that a tap never leaves the car steering.
  void OnPointerUp() { steeringWheelPressed = false; }
  void SteeringWheelControlling();
  float GetSteeringWheelInput() const;

  Ref<Control> eventTrigger;
  bool steeringWheelPressed = false;
  Vec2 steeringWheelTouchPos{0};       ///< From the wheel's centre.
  Degrees steeringWheelTempAngle = 0;  ///< How far from straight up the finger last was, 0..180.
};

}  // namespace kb
