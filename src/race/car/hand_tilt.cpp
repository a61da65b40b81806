/*
 * Writes a sideways drag into Input as a tilt, which PlayerController reads back each frame as
 * steering.
 */
#include "race/car/hand_tilt.h"

#include "engine/input/input.h"
#include "race/car/player_controller.h"

namespace kb::race {

void HandTilt::OnDrag(const Pointer& pointer) {
  constexpr float kFullDrag = 140;  // Interface units.
  Input& input = Service<Input>();
  input.dragTilt = input.fullTilt * pointer.travel.x / kFullDrag;
}

void HandTilt::OnPointerUp() { Service<Input>().dragTilt = 0; }

// 1 / 3.7 is about 0.27, which the controller multiplies by 3.7 to a steering of 1.
void HandTilt::OnEnable() { Service<Input>().fullTilt = 1 / PlayerController::kSteeringPerG; }

void HandTilt::OnDisable() {
  OnPointerUp();
  Service<Input>().fullTilt = Input::kSharpTurnTilt;
}

}  // namespace kb::race
