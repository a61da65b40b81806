/*
 * Turns the car's contacts into game events. Each physics step polls the wheels for landing and
 * take-off. Trigger volumes are told apart by tag, first in Enter and then in EnterChallenge, and
 * Leave ends what lasts only while the car is inside. Triggers are dropped when there is no
 * menuController, so the methods reached through Enter may use it without a test.
 */
#include "freeroam/world/car_collision.h"

#include "engine/physics/collision.h"
#include "engine/scene/resources.h"
#include "freeroam/controller/freeroam_controller.h"
#include "freeroam/world/volumes.h"
#include "vehicle/camera/follow_camera.h"
#include "vehicle/controller/car_controller.h"
#include "vehicle/wheel/wheel.h"

namespace kb {
namespace {

constexpr int kPickupCash = 200;
constexpr float kBoostForce = 50'000, kTntForce = 1'000'000, kBigTntForce = 3'000'000;  // N
constexpr int kBoxPoints = 300;
constexpr float kBoxResistance = 100'000;  // N, for one step.
constexpr float kBlastRadius = 100;
constexpr float kTntCrashIntensity = 50;
constexpr Degrees kBoostWidening = 7;

/// The range to which the car's own booster returns the view moves too, so that the two can overlap.
void WidenView(Degrees change) {
  // StartBoost and EndBoost call this with opposite amounts, so the four limits come back to where
  // they were.
  TheManager::vexa_camera->TPSMinimumFOV += change;
  TheManager::vexa_camera->TPSMaximumFOV += change;
  TheManager::defMinFOV += change;
  TheManager::defMaxFOV += change;
}

void Smash(Object& prop) {
  // The debris takes over the prop's place, rotation and scale, so all three must be read before
  // the prop is destroyed.
  const Ref<Object> debris = Instantiate(prop.Get<DestructibleProp>()->objectToInstantiate,
                                         {.position = prop.Position(), .rotation = prop.Rotation()});
  if (debris) debris->SetLocalScale(prop.LocalScale());
  prop.Destroy();
}

}  // namespace

// The physics step uses this without a test, so the car's object must carry the controller.
void CarCollision::OnFirstFrame() { vexaController = Owner().Get<Vexa_CarControllerV30>(); }

void CarCollision::OnPhysicsStep() {
  const auto& wheels = vexaController->allWheelColliders;
  const auto touches = [](const Ref<Vexa_WheelCollider30>& wheel) {
    return wheel->wheelCollider().IsGrounded();
  };
  // For an empty list both all_of and none_of are true, so without this the car would land and
  // take off again in every step.
  if (wheels.empty()) return;
  // Landing needs all the wheels down, and take-off needs all of them up. With only some down the
  // last state holds, so a car on two wheels does not flicker between them.
  if (!grounded && std::ranges::all_of(wheels, touches)) Land();
  if (grounded && std::ranges::none_of(wheels, touches)) TakeOff();
  if (TheManager::vexa_camera) TheManager::vexa_camera->carGrounded = grounded;
}

void CarCollision::Land() {
  grounded = firstTimeGrounded = true;
  touched = false;
  if (menuController) menuController->resetingCar = false;
}

void CarCollision::TakeOff() {
  grounded = false;
  // Stops the spin as the last wheel leaves the ground, so that it is not carried into the jump.
  vexaController->rigid->angularVelocity = Vec3{0};
  if (menuController) menuController->jumpedPoint = Owner().Position();
}

void CarCollision::OnCollisionEnter(const Collision& collision) {
  // Breakable props are dealt with as triggers in Enter, so bumping into one is not reported as a
  // hit.
  if (TheManager::menu || collision.other.Owner().tag == "destructibleProp") return;
  // Only a hit in the air is noted, and it stays noted until Land clears it.
  if (!grounded) touched = true;
  if (menuController) menuController->CarHit(collision);
}

void CarCollision::OnTriggerEnter(Collider& other) {
  if (menuController) Enter(other.Owner(), *menuController);
}

void CarCollision::OnTriggerExit(Collider& other) {
  if (menuController) Leave(other.Owner(), *menuController);
}

void CarCollision::Enter(Object& volume, FreeroamController& controller) {
  const std::string& tag = volume.tag;
  if (tag == "interactiveTrigger") {
    // The volume itself says what to call: one name here, and another in Leave.
    controller.Call(volume.Get<InteractiveTrigger>()->voidEnterName);
  } else if (tag == "destructibleProp") {
    Smash(volume);
    controller.PlayEffect("Smash");
  } else if (tag == "ShopTrigger") {
    controller.ShopTrigger(volume.name, true);
  } else if (tag == "speedBoost") {
    StartBoost();
  } else if (tag == "tnt") {
    // Only this charge reports a crash. The big one just pushes, three times as hard.
    controller.CrashedCar(kTntCrashIntensity);
    Explode(volume, kTntForce);
  } else if (tag == "bigTnt") {
    Explode(volume, kBigTntForce);
  } else if (tag == "restartZone") {
    Restart(volume);
  } else if (tag == "cash") {
    volume.Destroy();
    controller.GeneralCash(kPickupCash);
  } else if (tag == "item") {
    // This refers to a component of the volume, so the volume may be destroyed only after the
    // call.
    const auto& item = *volume.Get<ItemProperties>();
    controller.GeneralItem(item.itemType, item.itemID);
    volume.Destroy();
  } else if (tag == "diamond") {
    controller.DiamondCollect(volume.Get<DiamondProperties>()->diamondID);
    volume.Destroy();
  } else if (tag == "detailArea") {
    // The volume itself stays on, so that Leave can still notice the car going out. It must have a
    // child, since the first is taken without a test.
    volume.Children().front()->SetActive(true);
  } else if (tag == "lockedMap") {
    controller.LockedMapInfo(volume.Get<LockedMapKeeper>()->mapName);
  } else if (tag == "tireTrigger") {
    controller.TireTrigger(volume);
  } else if (tag == "repairTrigger") {
    controller.RepairCarTrigger(volume);
  } else if (tag == "doubleTrigger") {
    controller.DoubleScoreTrigger(volume);
  } else {
    // A tag that matches nothing there either is ignored.
    EnterChallenge(volume, controller);
  }
}

void CarCollision::EnterChallenge(Object& volume, FreeroamController& controller) {
  const std::string& tag = volume.tag;
  if (tag == "event") {
    controller.EnterEvent(*volume.Get<EventProperties>());
  } else if (tag == "checkpoint") {
    controller.MoveCheckpointCollider();
  } else if (tag == "pointbox") {
    SmashBox(volume, "Misc/PointBoxRigidbody");
    controller.StreetShowPointUp(kBoxPoints);
  } else if (tag == "antibox") {
    SmashBox(volume, "Misc/AntiBoxRigidbody");
    controller.StreetShowPointDown(kBoxPoints);
  } else if (tag == "eventInfoTrigger") {
    controller.EventInfo(*volume.Parent());
  } else if (tag == "speedCamera") {
    controller.EnterSpeedCamera(volume);
  }
}

void CarCollision::SmashBox(Object& box, std::string_view looseBox) {
  // Takes only the car's yaw, so the loose box stands upright however the car is pitched or
  // rolled.
  const Quat heading = FromEuler({0, Owner().Euler().y, 0});
  if (const Ref<Object> loose = Instantiate(looseBox, {.position = box.Position(), .rotation = heading}))
    loose->SetLocalScale(box.LocalScale());
  box.Destroy();
  // The force is in the car's own axes, so it pushes straight back from the nose. On a car of
  // 1,000 kg, a step of 0.02 s would take off 2 m/s.
  vexaController->rigid->AddRelativeForce(-kBoxResistance * kForward);
  menuController->PlayEffect("Smash");
}

void CarCollision::Leave(Object& volume, FreeroamController& controller) {
  const std::string& tag = volume.tag;
  if (tag == "detailArea") {
    volume.Children().front()->SetActive(false);
  } else if (tag == "interactiveTrigger") {
    controller.Call(volume.Get<InteractiveTrigger>()->voidExitName);
  } else if (tag == "ShopTrigger") {
    controller.ShopTrigger(volume.name, false);
  } else if (tag == "speedBoost") {
    EndBoost();
  } else if (tag == "lockedMap") {
    controller.DisableLockedMapInfo();
  } else if (tag == "event") {
    controller.CancelEventTrigger();
  }
}

void CarCollision::Explode(Object& explosive, float force) {
  vexaController->rigid->AddExplosionForce(force, explosive.Position(), kBlastRadius);
  Instantiate("Misc/TntEffect", {.position = explosive.Position()});
  explosive.Destroy();
}

void CarCollision::Restart(const Object& zone) {
  // Keeps a zone touched during a restart from finishing the score and moving the car a second
  // time.
  if (menuController->restartingCar) return;
  const Object* point = zone.Get<RestartCarPositions>()->Nearest(Owner().Position());
  // With no point to go to, the car stays where it is and the score is not finished.
  if (!point) return CountSkippedStep();
  touched = true;
  menuController->FinishedScore();
  menuController->RestartZone(*point);
  if (zone.name == "Water") menuController->PlayEffect("Splash");
}

void CarCollision::StartBoost() {
  // A boost already running is left as it is, so the view is widened once for each booster.
  if (boosterObject) return;
  boosterObject = Instantiate("Misc/SpeedBooster");
  // Leaves before the view is widened, since EndBoost does nothing without a booster and would not
  // narrow it again.
  if (!boosterObject) return;
  boosterObject->Get<SpeedBooster>()->carRigidbody = vexaController->rigid;
  WidenView(kBoostWidening);
  menuController->PlayEffect("BoosterStart");
}

void CarCollision::EndBoost() {
  if (!boosterObject) return;
  // Clears the member as well as destroying the object, so the next StartBoost finds it empty.
  std::exchange(boosterObject, nullptr)->Destroy();
  WidenView(-kBoostWidening);
}

void SpeedBooster::OnPhysicsStep() {
  // Acts in every step for as long as the booster exists, along the car's own nose. The test
  // covers a car that has gone before its booster.
  if (carRigidbody) carRigidbody->AddRelativeForce(kBoostForce * kForward);
}

}  // namespace kb
