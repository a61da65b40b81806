// The wheel's grip: from the ground, and loosened while drifting.
#include "vehicle/controller/car_controller.h"
#include "vehicle/wheel/wheel.h"

namespace kb {
namespace {

constexpr float kDrivenWheelBonus = 1.1f;
constexpr float kWheelsShare = 0.25f;  // of the player car's sand and off-road counters
// Between these km/h, unknown ground gives plain grip, so that the tyres spin up a little.
constexpr float kSpinUpFrom = 16, kSpinUpTo = 34;
// m above the road between which a drifting tyre pushes the body: a little off the road, so that the slide
// rolls and pitches the car less, and never far above it.
constexpr float kLowestDriftPush = 0.1f, kHighestDriftPush = 1;

/// Lowers the curve as the slide grows, to no less than `least`.
void Loosen(FrictionCurve& curve, float slide, float least) {
  curve.extremumValue = std::clamp(1 - slide, least, 1.0f);
  curve.asymptoteValue = std::clamp(0.75f - slide / 2, least, 0.75f);
}

/// Adds the wheel's share to `counter` or takes it back, once each.
void Count(bool on, bool& counted, float& counter) {
  if (on != std::exchange(counted, on)) counter += on ? kWheelsShare : -kWheelsShare;
}

}  // namespace

void Vexa_WheelCollider30::SetUpFriction() {
  using enum Vexa_CarControllerV30::WheelType;
  startForwardFrictionCurve = wheelCollider().forwardFriction;
  startSidewaysFrictionCurve = wheelCollider().sidewaysFriction;
  startForceAppPointDistance = wheelCollider().forceAppPointDistance;
  const auto drive = carController->_wheelTypeChoise;
  const bool drivenAlone = (drive == RWD && IsRear()) || (drive == FWD && IsFront());
  defaultOrgForwardStiffnes = startForwardFrictionCurve.stiffness * (drivenAlone ? kDrivenWheelBonus : 1);
  SetProperBehaviourSettings();
}

void Vexa_WheelCollider30::SetProperBehaviourSettings() {
  if (!carController) return;  // Creation will do it.
  WheelCollider& wheel = wheelCollider();
  if (carController->InDriftMode()) {
    wheel.forwardFriction = {0.25f, 1, 0.8f, 0.5f, wheel.forwardFriction.stiffness};
    wheel.sidewaysFriction = {0.4f, 1, 0.5f, 0.75f, wheel.sidewaysFriction.stiffness};
    wheel.forceAppPointDistance =
        std::clamp(wheel.forceAppPointDistance, kLowestDriftPush, kHighestDriftPush);
  } else {
    wheel.forwardFriction = startForwardFrictionCurve;
    wheel.sidewaysFriction = startSidewaysFrictionCurve;
    wheel.forceAppPointDistance = startForceAppPointDistance;
  }
}

void Vexa_WheelCollider30::CountGround(const Footing& footing) {
  Vexa_CarControllerV30* player = PlayerCar();
  // Only the player's own wheels count: a computer car on sand must not raise the player's dust and drag.
  if (!player || carController->AIController) return;
  Count(footing.sand, sandSet, player->sandValue);
  Count(footing.offroad, offroadSet, player->offroadValue);
  player->onSand |= footing.sand;
  player->onOffroad |= footing.offroad;
}

void Vexa_WheelCollider30::Frictions(const Footing& footing) {
  WheelCollider& wheel = wheelCollider();
  const auto& ground = VexaGroundMaterials->frictions[footing.row];
  if (footing.kind == Footing::Kind::kUnknown) {
    const Vexa_CarControllerV30* player = PlayerCar();
    const bool spinningUp = player && player->speed > kSpinUpFrom && player->speed < kSpinUpTo;
    wheel.forwardFriction.stiffness = spinningUp ? 1 : defaultOrgForwardStiffnes;
    wheel.sidewaysFriction.stiffness = startSidewaysFrictionCurve.stiffness;
  } else {
    wheel.forwardFriction.stiffness = ground.forwardStiffness;
    wheel.sidewaysFriction.stiffness = ground.sidewaysStiffness;
  }
  wheel.sidewaysFriction.stiffness *= tractionHelpedSidewaysStiffness;
  wheel.dampingRate = ground.damp;
  if (carController->InDriftMode()) Drift();
}

void Vexa_WheelCollider30::Drift() {
  WheelCollider& wheel = wheelCollider();
  const float sideways = glm::dot(carController->rigid->velocity, Owner().Right());
  const float slide = sideways * sideways / 100;
  Loosen(wheel.forwardFriction, slide, IsFront() ? 0.1f : 0.75f);
  Loosen(wheel.sidewaysFriction, slide, IsFront() ? 0.5f : 0.45f);
  if (!IsFront()) wheel.sidewaysFriction.stiffness /= 2;
}

}  // namespace kb
