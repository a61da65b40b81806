/*
 * Connects the settings page with each player's stored preferences and with the parts of the game
 * that use them. A slider handler first stores the slider's value and, for most settings, then
 * calls an apply method that reads it back from storage. ApplyStoredSettings uses the same apply
 * methods, so a stored setting and a fresh change take effect alike. Units, steering layout and
 * gear shifting are choices whose buttons are marked together with the change.
 */
#include "vehicle/settings.h"

#include "core/prefs/stored_numbers.h"
#include "core/the_manager.h"
#include "engine/audio/audio.h"
#include "engine/storage/prefs.h"
#include "engine/ui/slider.h"
#include "freeroam/controller/freeroam_controller.h"
#include "freeroam/game_play_manager.h"
#include "freeroam/hud_scripts.h"
#include "vehicle/camera/follow_camera.h"
#include "vehicle/controls/touch_controls.h"

namespace kb {
namespace {

constexpr float kMilesPerKilometre = 0.621371f;

// The player's name leads every key, so each player keeps separate settings.
std::string PlayerKey(std::string_view name) { return TheManager::currentPlayerName + std::string(name); }

/// A stored value that a slider runs through, by its law.
struct SliderSetting {
  std::string_view key;
  StoredLaw law;
  // Used when nothing is stored. Volume and view distance need 1 here: with 0 a new player would
  // have no sound and a camera at no distance from the car.
  float unset = 0;

  float Value() const { return StoredNumber::Float(PlayerKey(key), unset); }
  // Stored turns a slider position into the kept value, and ShowOn uses Place to go the other way.
  // Without a slider nothing is written, so the old value survives.
  void StoreFrom(const Ref<Slider>& slider) const {
    if (Wired(slider)) Service<Prefs>().SetFloat(PlayerKey(key), law.Stored(slider->Value()));
  }
  void ShowOn(const Ref<Slider>& slider) const {
    if (Wired(slider)) slider->SetValue(law.Place(Value()));
  }
};

constexpr SliderSetting kArrows{"ArrowSensitivity", stored_law::kSensitivity};
constexpr SliderSetting kWheel{"SteeringWheelSensitivity", stored_law::kSensitivity};
constexpr SliderSetting kTilt{"TiltSensitivity", stored_law::kSensitivity};
constexpr SliderSetting kHudSize{"GuiSizeMultiplier", stored_law::kHudSize};
constexpr SliderSetting kVolume{"AudioVolume", stored_law::kVolume, 1};
constexpr SliderSetting kViewDistance{"CarViewDistanceMultiplier", stored_law::kOpenWorldView, 1};

}  // namespace

void FreeroamController::ApplyStoredLayout() {
  const auto layout =
      static_cast<SteeringLayout>(Service<Prefs>().GetInt(PlayerKey("CurrentControllerType")));
  // A number outside the known layouts leaves the controls as they are. ShowLayout is used because
  // ChooseLayout would write the value back.
  if (layout >= SteeringLayout::kArrows && layout <= SteeringLayout::kTilt) ShowLayout(layout);
}

void FreeroamController::ApplyStoredSettings() {
  // With neither text stored, no unit is chosen here and the current labels and multiplier stay.
  const std::string unit = Service<Prefs>().GetString(PlayerKey("DistanceUnit"));
  if (unit == "KM") UseKM();
  if (unit == "Mile") UseMile();
  EnableShifting(TheManager::currentGearShiftingType() == 1);
  Service<Audio>().masterVolume = kVolume.Value();
  ApplySensitivities();
  ApplyViewDistance();
  SetGuiSizes();
}

void FreeroamController::LoadSliders() {
  kVolume.ShowOn(audioVolumeSlider);
  kViewDistance.ShowOn(cameraViewDistanceSlider);
  kArrows.ShowOn(arrowSensitivitySlider);
  kWheel.ShowOn(steeringWheelSensitivitySlider);
  kTilt.ShowOn(tiltSensitivitySlider);
  kHudSize.ShowOn(guiSizeSlider);
}

void FreeroamController::UseKM() { UseUnits(false); }
void FreeroamController::UseMile() { UseUnits(true); }

// The multiplier is kept both in TheManager and in this controller, and the two must agree.
// ShowDistances comes last because it converts with the new multiplier.
void FreeroamController::UseUnits(bool miles) {
  TheManager::currentSpeedUnit = miles ? "MPH" : "KPH";
  TheManager::currentDistanceUnit = miles ? "MI" : "KM";
  TheManager::mileMultiplier = mileMultiplier = miles ? kMilesPerKilometre : 1;
  Service<Prefs>().SetString(PlayerKey("DistanceUnit"), miles ? "Mile" : "KM");
  Select(kmButton, !miles);
  Select(mileButton, miles);
  for (const Ref<Label>& label : KMLabels) SetText(label, TheManager::currentDistanceUnit);
  for (const Ref<Label>& label : KMHLabels) SetText(label, TheManager::currentSpeedUnit);
  ShowDistances();
}

void FreeroamController::ChooseLayout(SteeringLayout layout) {
  Service<Prefs>().SetInt(PlayerKey("CurrentControllerType"), static_cast<int>(layout));
  ShowLayout(layout);
}

void FreeroamController::ShowLayout(SteeringLayout layout) {
  Show(arrowsControllerParent, layout == SteeringLayout::kArrows);
  Show(steeringControllerParent, layout == SteeringLayout::kWheel);
  Show(tiltControllerParent, layout == SteeringLayout::kTilt);
  Select(arrowsActivateButton, layout == SteeringLayout::kArrows);
  Select(steeringactivateButton, layout == SteeringLayout::kWheel);
  Select(tiltActivateButton, layout == SteeringLayout::kTilt);
}

void FreeroamController::ChooseShifting(bool manual) {
  EnableShifting(manual);
  Service<Prefs>().SetInt(PlayerKey("CurrentGearShiftingType"), manual ? 1 : 0);
}

// Applies the choice without storing it; ChooseShifting does both. The gearbox setting, the shift
// controls and the two buttons have to change together.
void FreeroamController::EnableShifting(bool manual) {
  Vexa_Settings30::Instance().useAutomaticGear = !manual;
  Show(manualGearShiftingParent, manual);
  Select(EnableManualShiftingButton, manual);
  Select(EnableAutomaticShiftingButton, !manual);
}

void FreeroamController::SetArrowSensitivity() {
  kArrows.StoreFrom(arrowSensitivitySlider);
  ApplySensitivities();
}

void FreeroamController::SetSteeringWheelSensitivity() {
  kWheel.StoreFrom(steeringWheelSensitivitySlider);
  ApplySensitivities();
}

void FreeroamController::SetTiltSensitivity() {
  kTilt.StoreFrom(tiltSensitivitySlider);
  ApplySensitivities();
}

// For arrows and tilt a higher value means a stronger response, while for the wheel it means less
// turning to reach full lock. A stored 0 gives 2, 0.8 and 300 degrees. A stored 0.4 gives (0.6 +
// 1) * 2 = 3.2 for arrows, 1.4 for tilt and 300 / 1.6 = 187.5 degrees for the wheel.
void FreeroamController::ApplySensitivities() {
  constexpr float kGain = 1.5f;
  constexpr float kArrowRate = 2;  // Full locks a second.
  constexpr float kTiltFactor = 0.8f;
  constexpr Degrees kWheelLock = 300;
  ArrowsControlButton::sensitivity = (kArrows.Value() * kGain + 1) * kArrowRate;
  AccelerometerInputSetter::sensitivity = kTilt.Value() * kGain + kTiltFactor;
  if (Wired(steeringWheelController))
    steeringWheelController->maxAngle = kWheelLock / (kWheel.Value() * kGain + 1);
}

void FreeroamController::SetGuiSizeValue() {
  kHudSize.StoreFrom(guiSizeSlider);
  SetGuiSizes();
}

void FreeroamController::SetGuiSizes() {
  // A stored 0 gives 0.95 and a stored 1 gives 1.2 * 0.95 = 1.14. The scale is set outright, so
  // repeated calls do not add up.
  const float scale = (kHudSize.Value() * 0.2f + 1) * 0.95f;
  for (const Ref<Widget>& group : guiScalePivots) {
    if (Wired(group)) group->scale = Vec2{scale};
  }
}

void FreeroamController::SetAudioVolume() {
  kVolume.StoreFrom(audioVolumeSlider);
  // Read back through storage, so without a slider the volume stays at the stored value.
  Service<Audio>().masterVolume = kVolume.Value();
}

// Only stores the value; PlayGame applies it through ApplyViewDistance when the drive resumes.
void FreeroamController::SetCameraViewDistance() { kViewDistance.StoreFrom(cameraViewDistanceSlider); }

// The stored multiplier stretches the distance alone, and the height goes back to its fixed value.
void FreeroamController::ApplyViewDistance() {
  TheManager::vexa_camera->TPSDistance = GamePlayManager::kFollowDistance * kViewDistance.Value();
  TheManager::vexa_camera->TPSHeight = GamePlayManager::kFollowHeight;
}

}  // namespace kb
