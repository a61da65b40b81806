// What a dashboard knows of the player's car. It also turns the needles.
#pragma once

#include "engine/ui/widget.h"
#include "vehicle/controller/car_controller.h"

namespace kb {

/// Every shown car that the player controls.
std::vector<Ref<Vexa_CarControllerV30>> PlayerCars();

class Vexa_DashboardInputs30 : public Component {
 public:
  static constexpr float kRpmPerDegree = 50;
  static constexpr Degrees kSmallDialSweep = 270;

  Ref<Vexa_CarControllerV30> carController;  ///< The player car that was spawned last.
  // Each is optional. A needle turns clockwise from where it was built.
  Ref<Widget> RPMNeedle, KMHNeedle, BoostNeedle, NoSNeedle;
  Ref<Object> turboGauge, NOSGauge;

  float RPM = 0, KMH = 0;
  int direction = 1;
  int Gear = 0;  ///< 0 is first.
  bool changingGear = false, NGear = false;
  bool ABS = false, ESP = false, Park = false, Headlights = false;
  Vexa_CarControllerV30::IndicatorsOn indicators = Vexa_CarControllerV30::IndicatorsOn::Off;

  /// Shows that car from now on, and brings the dashboard's buttons up to date.
  void GetVehicle(Vexa_CarControllerV30& car);
  /// Keeps its last values while the player does not control the car.
  void GetValues();
  /// In the settings' units. The speed needle turns a degree for each.
  float ShownSpeed() const;

  void OnCreate() override;
  void OnFrame() override;
};

}  // namespace kb
