// The settings panel's rules: music, sound effects and how the parking car is steered.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/signal.h"

namespace kb {

class Button;
class Toggle;

class Settings_Control : public Component {
 public:
  static constexpr int kWheelSide = 1;
  static constexpr int kButtonsSide = 2;

  /// The steering that a running parking level is to use.
  static inline Signal<int> controlSideChosen;

  Ref<Toggle> music, effect;
  Ref<Button> steering, tappping;

  void Btn_Music();
  void Btn_Effect();
  void Btn_Steering();
  void Btn_Tapping();
  /// Lets time run again, and hides the panel.
  void Back_Setting();
  /// Shows the record's settings.
  void Load();

  void OnEnable() override { Load(); }
};

}  // namespace kb
