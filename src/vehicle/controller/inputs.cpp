// From what the driver asks for to what reaches the engine and the wheels.
#include "engine/input/input.h"
#include "vehicle/controller/car_controller.h"
#include "vehicle/wheel/wheel.h"

namespace kb {
namespace {

constexpr float kKeyboardBoost = 2.5f;

/// Sets `flag` when the key goes down and clears it when the key comes up. In between, others may write it.
void FollowKey(bool held, bool& wasHeld, bool& flag) {
  // std::exchange stores the new state and returns the old one, so `flag` is written only on the
  // frame the two differ. `wasHeld` must therefore outlive the call.
  if (held != std::exchange(wasHeld, held)) flag = held;
}

}  // namespace

float Vexa_CarControllerV30::_gasInput() const {
  if (fuelInput <= 0.25f || changingGear || cutGas) return 0;
  // When the car shifts by itself and `direction` is not 1, the pedals swap: a brake pedal at 0.8
  // gives 0.8 gas here, while _brakeInput() reads the gas pedal.
  return Clamp01(ShiftsByItself() && direction != 1 ? brakeInput : gasInput);
}

float Vexa_CarControllerV30::_brakeInput() const {
  if (!ShiftsByItself()) return Clamp01(brakeInput);
  return cutGas ? 0 : Clamp01(direction != 1 ? gasInput : brakeInput);
}

void Vexa_CarControllerV30::Inputs() {
  if (!canControl) {
    // The steering keeps its last value, and the early return also keeps permanentGas from
    // pressing the gas again.
    gasInput = brakeInput = 0;
    handbrakeInput = boostInput = 1;
    return;
  }
  if (VexaSettings().controllerType == Vexa_Settings30::ControllerType::Keyboard) ReadKeyboard();
  if (permanentGas) gasInput = 1;
}

void Vexa_CarControllerV30::ReadKeyboard() {
  const Input& input = Service<Input>();
  const Vexa_Settings30& keys = VexaSettings();
  gasInput = input.Axis(keys.verticalInput);
  // The axis is signed: at -0.6 the brake gets 0.6, and gasInput stays at -0.6 until _gasInput()
  // or _brakeInput() clamps it to 0.
  brakeInput = Clamp01(-gasInput);
  steerInput = input.Axis(keys.horizontalInput);
  handbrakeInput = input.KeyHeld(keys.handbrakeKB) ? 1 : 0;
  boostInput = input.KeyHeld(keys.boostKB) ? kKeyboardBoost : 1;

  if (input.KeyPressed(keys.startEngineKB)) KillOrStartEngine();
  if (input.KeyPressed(keys.lowBeamHeadlightsKB)) lowBeamHeadLightsOn = !lowBeamHeadLightsOn;
  FollowKey(input.KeyHeld(keys.highBeamHeadlightsKB), highBeamKeyHeld, highBeamHeadLightsOn);
  FollowKey(input.KeyHeld(keys.NGear), neutralKeyHeld, NGear);
  const auto toggle = [&](const std::string& key, IndicatorsOn side) {
    // A second press of the same key switches the indicators off, while another key changes sides
    // directly.
    if (input.KeyPressed(key)) indicatorsOn = indicatorsOn == side ? IndicatorsOn::Off : side;
  };
  toggle(keys.rightIndicatorKB, IndicatorsOn::Right);
  toggle(keys.leftIndicatorKB, IndicatorsOn::Left);
  toggle(keys.hazardIndicatorKB, IndicatorsOn::All);

  if (automaticGear()) return;
  // Gears count from 0, so totalGears - 1 is the last. From reverse the next gear up is 0,
  // whatever currentGear holds.
  if (input.KeyPressed(keys.shiftGearUp) && currentGear < totalGears - 1 && !changingGear)
    StartRoutine(ChangingGear(direction == -1 ? 0 : currentGear + 1));
  if (input.KeyPressed(keys.shiftGearDown)) StartRoutine(ChangingGear(currentGear - 1));
}

void Vexa_CarControllerV30::OtherVisuals() {
  if (!SteeringWheel) return;
  // The resting rotation is taken once. Each turn starts from it, so turns do not add up from
  // frame to frame.
  if (!orgSteeringWheelRot) orgSteeringWheelRot = SteeringWheel->LocalRotation();
  Vec3 turn{0};
  turn[static_cast<int>(steeringWheelRotateAround)] =
      FrontLeftWheelCollider->wheelCollider().steerAngle * steeringWheelAngleMultiplier;
  SteeringWheel->SetLocalRotation(*orgSteeringWheelRot * FromEuler(turn));
}

void Vexa_CarControllerV30::SmoothInputs() {
  // Turning in is slowed at speed; straightening up never is.
  const bool slowed =
      steerAngleSensitivityAdjuster && speed > 0 && std::abs(steerInput) > std::abs(_steerInput);
  // The step is per call: at speed 60 it is 0.05, so full lock takes 20 calls. The test for speed
  // > 0 also keeps the division from meeting zero.
  _steerInput = slowed ? MoveTowards(_steerInput, steerInput, 3 / speed) : steerInput;

  const float gas = _gasInput();
  // Full gas fills this in one second and half gas in two; below 0.1 it drains in one second.
  launched = Clamp01(launched + (gas >= 0.1f ? gas : -1) * Time().delta);
}

}  // namespace kb
