/*
 * Smooths the car's steering and stretches short events, such as impacts and gear changes, into
 * signals for the driver's animation. A collision sets a value to 1, and the frame update fades
 * it.
 */
#include "vehicle/demo/character_controller.h"

#include "engine/physics/collision.h"
#include "engine/scene/object.h"
#include "vehicle/controller/car_controller.h"

namespace kb {
namespace {

constexpr float kRate = 5;                                 // a second
constexpr float kLooksBackAt = -2, kLooksAheadAbove = -1;  // m/s
constexpr float kAlarmingImpact = 2.5f;                    // m/s

}  // namespace

void Vexa_CharacterController30::OnFirstFrame() {
  carController = Owner().Get<Vexa_CarControllerV30>();
  if (const auto all = Owner().GetAllInChildren<Animator>(); !animator && !all.empty())
    animator = all.front();
}

void Vexa_CharacterController30::OnFrame() {
  const float step = kRate * Time().delta;
  steerInput = Lerp(steerInput, carController->steerInput, step);
  const float directionInput = carController->ForwardVelocity();
  // Two thresholds stop flicker: reversing starts at -2 and lasts until the speed rises above -1,
  // so -1.5 keeps whichever state held before.
  reversing = directionInput <= (reversing ? kLooksAheadAbove : kLooksBackAt);
  impactInput = Clamp01(impactInput - step);
  // Falls by 5 a second once the change is over, so the flag below stays up for about 0.1 s more.
  gearInput = carController->changingGear ? 1 : Clamp01(gearInput - step);
  if (!animator) return;
  animator->SetBool(driverReversingParameter, reversing);
  animator->SetBool(driverDangerParameter, impactInput > 0.5f);
  animator->SetBool(driverShiftingGearParameter, gearInput > 0.5f);
  animator->SetFloat(driverSteeringParameter, steerInput);
}

void Vexa_CharacterController30::OnCollisionEnter(const Collision& collision) {
  if (glm::length(collision.relativeVelocity) >= kAlarmingImpact) impactInput = 1;
}

}  // namespace kb
