/*
 * Gathers the on-screen controls into the car's input fields once a frame. The first frame decides
 * whether the panel stays: under any controller type but Mobile it hides its controls and disables
 * itself, so it does not compete with other input. ChangeController only sets flags in the
 * settings, and the next frame reads the tilt flag from there. The colour picker at the end is
 * independent of the car.
 */
#include "vehicle/controls/mobile_buttons.h"

#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/ui/slider.h"
#include "vehicle/camera/follow_camera.h"
#include "vehicle/controller/car_controller.h"

namespace kb {
namespace {

constexpr float kFullBoost = 2.5f;

}  // namespace

void Vexa_MobileButtons30::ChangeCamera() {
  if (auto* camera = World::Current().FindComponent<Vexa_Camera30>()) camera->ChangeCamera();
}

void Vexa_MobileButtons30::ChangeController(int index) {
  // An index outside 0 to 2 changes nothing; 0 clears both flags, which leaves the arrows.
  if (index < 0 || index > 2) return;
  VexaSettings().useAccelerometerForSteering = index == 1;
  VexaSettings().useSteeringWheelForSteering = index == 2;
}

void Vexa_MobileButtons30::OnFirstFrame() {
  if (VexaSettings().controllerType == Vexa_Settings30::ControllerType::Mobile) return;
  for (const Ref<Component>& control : std::initializer_list<Ref<Component>>{
           gasButton, leftButton, rightButton, brakeButton, steeringWheel, handbrakeButton, NOSButton}) {
    if (control) Hide(control);
  }
  if (gearButton) Hide(gearButton);
  SetEnabled(false);
}

void Vexa_MobileButtons30::OnFrame() {
  Vexa_CarControllerV30* car = Wired(carController);
  if (!car) return;
  const Vexa_Settings30& settings = VexaSettings();
  const float gyroInput =
      settings.useAccelerometerForSteering ? Service<Input>().Tilt() * settings.gyroSensitivity : 0;
  car->gasInput = GetInput(gasButton);
  car->brakeInput = GetInput(brakeButton);
  car->handbrakeInput = GetInput(handbrakeButton);
  // The sources are added without a clamp, so tilt and an arrow can pass 1 together, and two equal
  // arrows cancel out.
  car->steerInput =
      gyroInput + (steeringWheel ? steeringWheel->input : 0) + GetInput(rightButton) - GetInput(leftButton);
  // The boost never falls below 1: a button at 0.4 or less gives 1, at 0.6 it gives 1.5 and at
  // full 2.5.
  car->boostInput = std::clamp(GetInput(NOSButton) * kFullBoost, 1.f, kFullBoost);
}

void ColorPickerBySliders30::OnFrame() {
  // Unless all three sliders are there, the colour keeps its last value.
  if (Wired(redSlider) && Wired(greenSlider) && Wired(blueSlider))
    color = {redSlider->Value(), greenSlider->Value(), blueSlider->Value(), 1};
}

}  // namespace kb
