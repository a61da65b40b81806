// The on-screen control panel: it merges pedals, arrows, a steering wheel and tilt into one car's inputs.
#pragma once

#include "vehicle/controls/ui_controller.h"
#include "vehicle/controls/ui_steering_wheel.h"

namespace kb {

class Slider;
class Vexa_CarControllerV30;

/// Any of its controls may be missing, and then reads as 0.
class Vexa_MobileButtons30 : public ControlPanelPart {
 public:
  Ref<Vexa_CarControllerV30> carController;
  Ref<Vexa_UIController30> gasButton, brakeButton, leftButton, rightButton, handbrakeButton, NOSButton;
  Ref<Vexa_UISteeringWheelController30> steeringWheel;
  Ref<Object> gearButton;

  /// On to the follow camera's next mode.
  void ChangeCamera();
  /// Steers by arrows (0), tilt (1) or the wheel (2).
  void ChangeController(int index);
  static float GetInput(const Ref<Vexa_UIController30>& button) { return button ? button->input : 0; }

  void OnFirstFrame() override;
  void OnFrame() override;
};

/// Three sliders that make a colour.
class ColorPickerBySliders30 : public Component {
 public:
  Color color;
  Ref<Slider> redSlider, greenSlider, blueSlider;

  void OnFrame() override;
};

}  // namespace kb
