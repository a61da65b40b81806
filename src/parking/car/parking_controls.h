// The parking car's controls: the shared panel with a brake that a level can hold on, and the gear lever.
#pragma once

#include "vehicle/controls/mobile_buttons.h"

namespace kb::Parking {

using Vexa_UIController = Vexa_UIController30;
using Vexa_UISteeringWheelController = Vexa_UISteeringWheelController30;

enum class Gear { kDrive = 1, kNeutral, kReverse };

/// It stays outside the canvas of its controls, so that it goes on driving the car while they are hidden.
class Vexa_MobileButtons : public Vexa_MobileButtons30 {
 public:
  /// The scene's, or null.
  static Vexa_MobileButtons* Find();

  /// Whatever becomes of the pedal, until a gear is chosen.
  void HoldBrake() { brakeHeld = true; }
  /// False if the car takes no orders.
  bool SelectGear(Gear wanted);
  Gear SelectedGear() const { return gear; }

  void OnFrame() override;

 private:
  bool brakeHeld = false;
  Gear gear = Gear::kDrive;
};

/// The gear selector: a lever with drive at 0, neutral at 0.5 and reverse at 1.
class Vexa_UIDashboardButton : public Component {
 public:
  Ref<Vexa_MobileButtons> mobileButtons;  ///< It acts on their car.
  Ref<Slider> sc;
  Ref<Object> R_on, R_off, N_on, N_off, D_on, D_off;

  /// `id_control` is the number of a Gear.
  void Control(int id_control);
  void OnLeverLetGo() { click_scroobar = true; }

  void OnFrame() override;

 private:
  void ShowIndicators(Gear selected) const;

  bool click_scroobar = false;
};

/// Moves its widget across the screen while the second drive side is chosen.
class OnDriveSide : public Component {
 public:
  void OnFrame() override;

 private:
  bool crossed = false;
};

}  // namespace kb::Parking
