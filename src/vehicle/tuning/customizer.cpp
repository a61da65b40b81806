/*
 * Joins the controls of the tuning screen to one car. A handler limits or converts its control's
 * value where needed and hands it to a Vexa_Customization30 function, mostly through Change, which
 * does nothing without a car. CheckUIs goes the other way and shows the car's state in the
 * controls, silently for sliders and toggles so that their handlers don't write it back. Handlers
 * whose value may be refused, or may alter other settings, refresh the screen afterwards.
 */
#include "vehicle/tuning/customizer.h"

#include <fmt/format.h>

#include <charconv>

#include "engine/scene/world.h"
#include "vehicle/camera/follow_camera.h"
#include "vehicle/wheel/changable_wheels.h"
#include "vehicle/wheel/wheel.h"

namespace kb {
namespace {

namespace store = Vexa_Customization30;
using Customizer = Vexa_CustomizerExample30;
using WheelType = Vexa_CarControllerV30::WheelType;

// Used when a limit's text is not a number. Engine torque and brake share the second one.
constexpr float kFallbackSpeed = 200, kFallbackTorque = 2000;

// The spring and damper limits are applied here and not in the setters, so stored values don't
// pass through them. A slider at 5,000 gives a spring of 10,000.
float Spring(float value) { return std::clamp(value, 10'000.f, 100'000.f); }
float Damper(float value) { return std::clamp(value, 1000.f, 10'000.f); }

// A control that isn't wired is skipped, so a screen may leave some out.
void Put(const Ref<Slider>& slider, float value) {
  if (Wired(slider)) slider->SetValueSilently(value);
}

void Put(const Ref<Toggle>& toggle, bool on) {
  if (Wired(toggle)) toggle->SetOnSilently(on);
}

// The g format drops trailing zeros, so 240.0 is shown as 240.
void Put(const Ref<InputField>& field, float value) {
  if (Wired(field)) field->SetText(fmt::format("{:g}", value));
}

// With no colour to show, the sliders stay where they are. Alpha has no slider and is dropped.
void Put(const Ref<ColorPickerBySliders30>& picker, std::optional<Color> color) {
  if (!color || !Wired(picker)) return;
  Put(picker->redSlider, color->r);
  Put(picker->greenSlider, color->g);
  Put(picker->blueSlider, color->b);
}

/// As of this very moment: the picker by itself is a frame behind its sliders.
Color Picked(ColorPickerBySliders30& picker) {
  picker.OnFrame();
  return picker.color;
}

}  // namespace

float Customizer::StringToFloat(std::string_view text, float defaultValue) {
  float value = 0;
  const char* first = text.data();
  const char* last = first + text.size();
  const auto [end, error] = std::from_chars(first, last, value);
  // The end must be reached, so "12a" gives the default, as does empty text, which is an error.
  // The parser accepts "inf", hence the test for a finite value. "1e3" gives 1000.
  return error == std::errc() && end == last && std::isfinite(value) ? value : defaultValue;
}

void Customizer::OnFirstFrame() {
  CheckUIs();
  if (const auto* camera = World::Current().FindComponent<Vexa_Camera30>(); camera && !car)
    car = camera->FollowedCar();
}

void Customizer::CheckUIs() {
  if (!car) return;
  const CarSetup setup(*car);
  Put(frontCamber, setup.front.camber);
  Put(rearCamber, setup.rear.camber);
  Put(frontSuspensionDistances, setup.front.distance);
  Put(rearSuspensionDistances, setup.rear.distance);
  Put(frontSuspensionDampers, setup.front.damper);
  Put(rearSuspensionDampers, setup.rear.damper);
  Put(frontSuspensionSprings, setup.front.spring);
  Put(rearSuspensionSprings, setup.rear.spring);
  // Turns the spring's target back into a ride height, undoing the 1 - x of the setter: a target
  // of 0.7 shows as 0.3.
  Put(frontSuspensionTargets, 1 - car->FrontLeftWheelCollider->wheelCollider().suspension.target);
  Put(rearSuspensionTargets, 1 - car->RearLeftWheelCollider->wheelCollider().suspension.target);
  Put(gearShiftingThreshold, setup.gearShiftingThreshold);
  Put(clutchThreshold, setup.clutchThreshold);
  Put(SHStrength, car->steerHelperLinearVelStrength);

  Put(TCS, car->TCS);
  Put(ABS, car->ABS);
  Put(ESP, car->ESP);
  Put(SH, car->steeringHelper);
  Put(counterSteering, car->applyCounterSteering);
  Put(steeringSensitivity, car->steerAngleSensitivityAdjuster);
  Put(NOS, car->useNOS);
  Put(turbo, car->useTurbo);
  Put(exhaustFlame, car->useExhaustFlame);
  Put(revLimiter, car->useRevLimiter);
  Put(clutchMargin, car->useClutchMarginAtFirstGear);
  // Asked of the car through a method, as SetTransmission writes to the shared settings and not to
  // the car.
  Put(transmission, car->automaticGear());

  ShowLimits();
  if (Wired(drivetrainMode)) drivetrainMode->SetValueSilently(static_cast<int>(setup.drivetrain));
  Put(smokeColor, store::SmokeColor(*car));
  Put(headlightColor, store::HeadlightsColor(*car));
}

// Needs a car; both callers check for one first.
void Customizer::ShowLimits() {
  Put(maxSpeed, car->maxspeed);
  Put(maxBrake, car->brakeTorque);
  Put(maxTorque, car->engineTorque);
}

void Customizer::OpenMenu(Ref<Object> activeMenu) {
  // Must be read before CloseAllMenus, which hides this menu too; otherwise a second press would
  // open it again instead of closing it.
  const bool wasOpen = activeMenu->ActiveSelf();
  CloseAllMenus();
  Show(activeMenu, !wasOpen);
}

void Customizer::CloseAllMenus() {
  for (const Ref<Object>& menu : {wheelsMenu, configurationMenu, steeringAssistancesMenu, colorsMenu})
    Hide(menu);
}

// A null car is passed on, and the store logs it. On leaving, the store has ended the previews, so
// their toggles are put back to match.
void Customizer::SetCustomizationMode(bool state) {
  store::SetCustomizationMode(car.Get(), state);
  if (state) return CheckUIs();
  Put(previewSmoke, false);
  Put(previewFlame, false);
}

void Customizer::LoadStats() {
  Change(store::LoadStats);
  CheckUIs();
}

// Without a FactorySetup on the car's object nothing is reset or saved, and the controls are only
// refreshed.
void Customizer::ResetStats() {
  const FactorySetup* factory = car ? car->Owner().Get<FactorySetup>() : nullptr;
  if (factory) store::ResetStats(*car, factory->setup);
  CheckUIs();
}

void Customizer::ChangeWheelsBySlider(float index) {
  const Vexa_ChangableWheels30* catalogue = Vexa_ChangableWheels30::Instance();
  // The range is checked before the cast, which drops the fraction: 2.9 picks wheel 2. A negative
  // index, one past the end or NaN changes nothing.
  if (car && catalogue && index >= 0 && index < static_cast<float>(catalogue->wheels.size()))
    store::ChangeWheels(*car, catalogue->wheels[static_cast<size_t>(index)].wheel);
}

void Customizer::SetFrontSuspensionsSpringForceBySlider(float value) {
  Change(store::SetFrontSuspensionsSpringForce, Spring(value));
}

void Customizer::SetRearSuspensionsSpringForceBySlider(float value) {
  Change(store::SetRearSuspensionsSpringForce, Spring(value));
}

void Customizer::SetFrontSuspensionsSpringDamperBySlider(float value) {
  Change(store::SetFrontSuspensionsSpringDamper, Damper(value));
}

void Customizer::SetRearSuspensionsSpringDamperBySlider(float value) {
  Change(store::SetRearSuspensionsSpringDamper, Damper(value));
}

// The setter clamps and ShowLimits then writes back what the car holds: for the top speed, "900"
// ends as 300 and "fast" as 200.
void Customizer::SetLimit(InputField& field, float fallback, void (*set)(Vexa_CarControllerV30&, float)) {
  if (!car) return;
  set(*car, StringToFloat(field.Text(), fallback));
  ShowLimits();
}

// The field must be wired, since it is dereferenced before SetLimit looks for a car. The same goes
// for the next two.
void Customizer::SetMaximumSpeedByInputField() {
  SetLimit(*maxSpeed, kFallbackSpeed, store::SetMaximumSpeed);
}
void Customizer::SetMaximumTorqueByInputField() {
  SetLimit(*maxTorque, kFallbackTorque, store::SetMaximumTorque);
}
void Customizer::SetMaximumBrakeByInputField() {
  SetLimit(*maxBrake, kFallbackTorque, store::SetMaximumBrake);
}

// SetGearShiftingThreshold has no limits of its own, so the range is kept here.
void Customizer::SetGearShiftingThresholdBySlider(float value) {
  Change(store::SetGearShiftingThreshold, std::clamp(value, 0.5f, 0.95f));
}

void Customizer::SetClutchThresholdBySlider(float value) {
  Change(store::SetClutchThreshold, std::clamp(value, 0.1f, 0.9f));
}

// Entries from BIASED upwards are refused, and CheckUIs then sets the dropdown back to the car's
// mode.
void Customizer::SetDriveTrainModeByDropdown(int entry) {
  if (entry >= 0 && entry < static_cast<int>(WheelType::BIASED))
    Change(store::SetDrivetrainMode, static_cast<WheelType>(entry));
  CheckUIs();
}

void Customizer::SetSHStrength(float value) {
  Change(store::SetSHStrength, value);
  // Setting a strength also switches the helper on, so its toggle has to be refreshed.
  CheckUIs();
}

// A picker has no alpha, and smoke that is not see-through would be a wall.
void Customizer::SetSmokeColorByColorPicker() {
  if (car)
    store::SetSmokeColor(*car, Picked(*smokeColor).WithAlpha(store::SmokeColor(*car).value_or(kWhite).a));
}

void Customizer::SetHeadlightColorByColorPicker() {
  Change(store::SetHeadlightsColor, Picked(*headlightColor));
}

}  // namespace kb
