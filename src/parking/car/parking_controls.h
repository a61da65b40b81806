// The parking car's controls: the shared panel with a brake that a level can hold on, and the gear lever.
#pragma once

#include "vehicle/controls/mobile_buttons.h"

namespace kb::Parking {

using Vexa_UIController = Vexa_UIController30;
using Vexa_UISteeringWheelController = Vexa_UISteeringWheelController30;

/// It stays outside the canvas of its controls, so that it goes on driving the car while they are hidden.
class Vexa_MobileButtons : public Vexa_MobileButtons30 {
 public:
  /// The scene's, or null.
  static Vexa_MobileButtons* Find();

  /// Whatever becomes of the pedal, until a gear is chosen.
  void HoldBrake() { brakeHeld = true; }
  void ReleaseBrake();

  void OnFrame() override;

 private:
  bool brakeHeld = false;
};

/// The gear selector: a lever with drive at 0, neutral at 0.5 and reverse at 1.
class Vexa_UIDashboardButton : public Component {
 public:
  static constexpr int kDrive = 1, kNeutral = 2, kReverse = 3;

  Ref<Vexa_MobileButtons> mobileButtons;  ///< It acts on their car.
  Ref<Slider> sc;
  Ref<Object> R_on, R_off, N_on, N_off, D_on, D_off;

  void Control(int id_control);
  int Selected() const { return selected; }
  void OnLeverLetGo() { click_scroobar = true; }

  void OnFrame() override;

 private:
  void ShowIndicators() const;

  bool click_scroobar = false;
  int selected = kDrive;
};

}  // namespace kb::Parking
