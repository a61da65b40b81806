// Drifting wears the rear tyres away and hard hits wear the body; the world's pickups restore them.
#include "core/the_manager.h"
#include "engine/physics/collision.h"
#include "engine/scene/resources.h"
#include "engine/ui/image.h"
#include "freeroam/classic/menu_controller.h"
#include "vehicle/controller/car_controller.h"
#include "vehicle/wheel/wheel.h"

namespace kb {
namespace {

constexpr float kWarningShare = 0.25f;  // What is left of the tyres or the body when the HUD warns.
// Replaces both the forward and the sideways stiffness of the rear wheels while they run without
// tyres.
constexpr float kBareRimStiffness = 0.5f;
constexpr float kSteepestGround = 0.7f;          // The least upward part of a normal that is no wall's.
constexpr float kKnockSpeed = 2, kHardHit = 8;   // m/s into an obstacle.
constexpr float kDamagePerSpeed = 1.0f / 6;      // A wall met at 65 km/h costs 3.
constexpr size_t kRearLeft = 2, kRearRight = 3;  // Among the tyres.

/// How fast the car met whatever stood in its way. Coming down on the ground is no hit.
float ImpactSpeed(const Collision& collision) {
  // Starting from 0 means that ground contacts alone, or a car moving away from the obstacle,
  // count as no hit.
  float speed = 0;
  for (const ContactPoint& contact : collision.contacts) {
    // A flat floor has a normal with y = 1 and is skipped, while an upright wall has y = 0. The
    // dot product keeps only the speed into the surface, so 20 m/s at 60 degrees to the normal
    // counts as 10.
    if (contact.normal.y < kSteepestGround)
      speed = std::max(speed, glm::dot(collision.relativeVelocity, contact.normal));
  }
  return speed;
}

// Empties the reference as it destroys the object, so a second call does nothing and the caller
// can test the reference to see whether the effect exists.
void Remove(Ref<Object>& effect) {
  if (effect) std::exchange(effect, nullptr)->Destroy();
}

}  // namespace

// Tyres lose time only while the car drifts. Once burnedTires is set the countdown stops, which
// keeps BurnedTires from running again before a pickup.
void MenuController::RunWear() {
  if (vexaController->driftingNow && !burnedTires) {
    remainingTireTime -= Time().delta;
    if (remainingTireTime < kWarningShare * TheManager::tireTime) Show(tiresAttentionParent);
    if (remainingTireTime <= 0) BurnedTires();
  }
  // The remaining time and durability can end slightly below 0, so the share is clamped for the
  // bar.
  SetFill(tireBar, Clamp01(remainingTireTime / TheManager::tireTime));
  SetFill(durabilityBar, Clamp01(remainingDurability / TheManager::durability));
}

// Two thresholds apply: above 2 m/s a hit spoils an active drift once, and from 8 m/s it also
// costs durability. At 13 m/s the damage is about 2.17; SetCarLife gets the rounded -2, while
// remainingDurability loses the full amount.
void MenuController::CarHit(const Collision& collision) {
  const float speed = ImpactSpeed(collision);
  if (speed > kKnockSpeed && driftActivated && !collidedDrifting) CollidedCar();
  // A car that is already wrecked takes no more damage until RepairCarTrigger clears the flag.
  if (speed < kHardHit || crashedCar) return;

  const float damage = speed * kDamagePerSpeed;
  CrashedCar(speed);
  SetCarLife(-static_cast<int>(std::lrint(damage)));
  remainingDurability -= damage;
  // The smoke reference doubles as the mark that the warning has been given, so later hits do not
  // add more smoke.
  if (remainingDurability < kWarningShare * TheManager::durability && !crashSmoke) {
    Show(crashedWarningParent);
    crashSmoke = Instantiate("Misc/EngineSmoke", {.parent = TheManager::carObject.Get()});
  }
  if (remainingDurability <= 0) CrashedCarFinished();
}

void MenuController::BurnedTires() {
  const Vexa_CarControllerV30& car = *vexaController;
  for (const Ref<Object>& wheel : {car.RearLeftWheelTransform, car.RearRightWheelTransform}) {
    // The first child of each rear wheel serves as the hub, so the wheel must have at least one
    // child.
    const Spawn onHub{.parent = wheel->Children().front()};
    bareRimParts.push_back(Instantiate("Misc/BareRimSparks", onHub));
    bareRimParts.push_back(Instantiate("Misc/RimCover", onHub));
    // Not kept in bareRimParts, so TireTrigger does not remove it.
    Instantiate("Misc/TyreBlowout", {.parent = wheel.Get()});
  }
  for (const size_t tyre : {kRearLeft, kRearRight}) Hide(TheManager::tires[tyre]);
  TheManager::burnedTires = burnedTires = true;

  // The normal stiffness must be read before SetRearStiffness overwrites it. Only the left wheel
  // is read, and TireTrigger later gives its values to both.
  const WheelCollider& rear = car.RearLeftWheelCollider->wheelCollider();
  defaultForwardFriction = rear.forwardFriction.stiffness;
  defaultSidewaysFriction = rear.sidewaysFriction.stiffness;
  SetRearStiffness(kBareRimStiffness, kBareRimStiffness);
  PlayEffect("Blowout");
  OpenMessage("Find new tyres!");
}

void MenuController::SetRearStiffness(float forward, float sideways) {
  for (const auto& wheel : {vexaController->RearLeftWheelCollider, vexaController->RearRightWheelCollider}) {
    wheel->wheelCollider().forwardFriction.stiffness = forward;
    wheel->wheelCollider().sidewaysFriction.stiffness = sideways;
  }
}

void MenuController::TireTrigger(Object& trigger) {
  FreeroamController::TireTrigger(trigger);
  remainingTireTime = TheManager::tireTime;
  Hide(tiresAttentionParent);
  // Tyres that were only worn need nothing more. The saved stiffness is set by BurnedTires, so it
  // may be restored only after a blowout.
  if (!burnedTires) return;
  for (Ref<Object>& part : std::exchange(bareRimParts, {})) Remove(part);
  for (const size_t tyre : {kRearLeft, kRearRight}) Show(TheManager::tires[tyre]);
  SetRearStiffness(defaultForwardFriction, defaultSidewaysFriction);
  TheManager::burnedTires = burnedTires = false;
}

void MenuController::CrashedCarFinished() {
  crashFinishedSmoke = Instantiate("Misc/EngineCrashedSmoke", {.parent = TheManager::carObject.Get()});
  crashedCar = true;
  OpenMessage("Find a repair kit!");
}

// Both smoke references are null afterwards, which lets CarHit warn and smoke afresh. Either may
// already be null, since a car can be repaired before it is wrecked.
void MenuController::RepairCarTrigger(Object& trigger) {
  FreeroamController::RepairCarTrigger(trigger);
  remainingDurability = TheManager::durability;
  Hide(crashedWarningParent);
  Remove(crashSmoke);
  Remove(crashFinishedSmoke);
  crashedCar = false;
  RepairCar();
}

void MenuController::RepairCar() { TheManager::RepairCarBody(); }

}  // namespace kb
