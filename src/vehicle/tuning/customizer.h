// The rules of the tuning screen: four menus of controls that change one car as they move.
#pragma once

#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "vehicle/controls/mobile_buttons.h"
#include "vehicle/tuning/customization.h"

namespace kb {

/// Remembers how a car was set up before anyone tuned it.
class FactorySetup : public Component {
 public:
  explicit FactorySetup(const Vexa_CarControllerV30& car) : setup(car) {}

  const CarSetup setup;
};

/// The controls that show the car's values.
struct CustomizerControls {
  Ref<Slider> frontCamber, rearCamber, frontSuspensionDistances, rearSuspensionDistances;
  Ref<Slider> frontSuspensionDampers, rearSuspensionDampers, frontSuspensionSprings, rearSuspensionSprings;
  Ref<Slider> frontSuspensionTargets, rearSuspensionTargets;
  Ref<Slider> gearShiftingThreshold, clutchThreshold, SHStrength;
  Ref<Toggle> TCS, ABS, ESP, SH, counterSteering, steeringSensitivity;
  Ref<Toggle> NOS, turbo, exhaustFlame, revLimiter, clutchMargin, transmission;
  Ref<Toggle> previewSmoke, previewFlame;
  Ref<InputField> maxSpeed, maxBrake, maxTorque;
  Ref<Dropdown> drivetrainMode;
  Ref<ColorPickerBySliders30> smokeColor, headlightColor;
};

/// A control's handler is given the control's new value, and does nothing without a car.
class Vexa_CustomizerExample30 : public Component, public CustomizerControls {
 public:
  Ref<Vexa_CarControllerV30> car;  ///< The follow camera's, unless it is set by the first frame.
  Ref<Object> wheelsMenu, configurationMenu, steeringAssistancesMenu, colorsMenu;

  /// `defaultValue` unless the whole text is a finite number.
  static float StringToFloat(std::string_view text, float defaultValue);

  /// Sets every control from the car, without calling its handlers.
  void CheckUIs();
  /// Closes the others; or closes it, if it is open.
  void OpenMenu(Ref<Object> activeMenu);
  void CloseAllMenus();
  void SetCustomizationMode(bool state);
  void CameraOrbitDrag(const Pointer& pointer) { Vexa_Customization30::SetCameraOrbitOnDrag(pointer.delta); }

  void SaveStats() { Change(Vexa_Customization30::SaveStats); }
  void LoadStats();
  /// Back to the car's FactorySetup.
  void ResetStats();
  void RepairCar() { Change(Vexa_Customization30::RepairCar); }

  // Wheels.
  void ChangeWheelsBySlider(float index);
  void SetFrontCambersBySlider(float value) { Change(Vexa_Customization30::SetFrontCambers, value); }
  void SetRearCambersBySlider(float value) { Change(Vexa_Customization30::SetRearCambers, value); }
  void SetFrontSuspensionTargetsBySlider(float value) {
    Change(Vexa_Customization30::SetFrontSuspensionsTargetPos, value);
  }
  void SetRearSuspensionTargetsBySlider(float value) {
    Change(Vexa_Customization30::SetRearSuspensionsTargetPos, value);
  }
  void SetFrontSuspensionDistancesBySlider(float value) {
    Change(Vexa_Customization30::SetFrontSuspensionsDistances, value);
  }
  void SetRearSuspensionDistancesBySlider(float value) {
    Change(Vexa_Customization30::SetRearSuspensionsDistances, value);
  }
  void SetFrontSuspensionsSpringForceBySlider(float value);
  void SetRearSuspensionsSpringForceBySlider(float value);
  void SetFrontSuspensionsSpringDamperBySlider(float value);
  void SetRearSuspensionsSpringDamperBySlider(float value);

  // Engine and gearbox. A limit's field is rewritten with the value that the car took.
  void SetMaximumSpeedByInputField();
  void SetMaximumTorqueByInputField();
  void SetMaximumBrakeByInputField();
  void SetGearShiftingThresholdBySlider(float value);
  void SetClutchThresholdBySlider(float value);
  /// BIASED changes nothing.
  void SetDriveTrainModeByDropdown(int entry);
  void SetTransmission(bool on) { Vexa_Customization30::SetTransmission(on); }
  void SetNOSByToggle(bool on) { Change(Vexa_Customization30::SetNOS, on); }
  void SetTurboByToggle(bool on) { Change(Vexa_Customization30::SetTurbo, on); }
  void SetExhaustFlameByToggle(bool on) { Change(Vexa_Customization30::SetUseExhaustFlame, on); }
  void SetRevLimiterByToggle(bool on) { Change(Vexa_Customization30::SetRevLimiter, on); }
  void SetClutchMarginByToggle(bool on) { Change(Vexa_Customization30::SetClutchMargin, on); }

  // Aids.
  void SetSteeringSensitivityByToggle(bool on) { Change(Vexa_Customization30::SetSteeringSensitivity, on); }
  void SetCounterSteeringByToggle(bool on) { Change(Vexa_Customization30::SetCounterSteering, on); }
  void SetESP(bool on) { Change(Vexa_Customization30::SetESP, on); }
  void SetABS(bool on) { Change(Vexa_Customization30::SetABS, on); }
  void SetTCS(bool on) { Change(Vexa_Customization30::SetTCS, on); }
  void SetSH(bool on) { Change(Vexa_Customization30::SetSH, on); }
  void SetSHStrength(float value);

  // Colours.
  void TogglePreviewSmokeByToggle(bool on) { Change(Vexa_Customization30::SetSmokeParticle, on); }
  void TogglePreviewExhaustFlameByToggle(bool on) { Change(Vexa_Customization30::SetExhaustFlame, on); }
  void SetSmokeColorByColorPicker();
  void SetHeadlightColorByColorPicker();

  void OnFirstFrame() override;

 private:
  template <class... Values>
  void Change(void (*operation)(Vexa_CarControllerV30&, Values...), Values... values) {
    if (car) operation(*car, values...);
  }
  void SetLimit(InputField& field, float fallback, void (*set)(Vexa_CarControllerV30&, float));
  void ShowLimits();
};

}  // namespace kb
