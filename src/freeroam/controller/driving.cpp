/*
 * Turns the HUD's driving buttons into changes of the player's car, and holds the helpers that
 * reset or place it. Switches that alter grip go through ApplyWheelFriction, since the wheels have
 * to be told to take up new settings, and then ShowSwitches updates the HUD. Everything here uses
 * vexaController, so TakeOverCar must have run first.
 */
#include "core/the_manager.h"
#include "freeroam/controller/freeroam_controller.h"
#include "freeroam/world/car_collision.h"
#include "vehicle/camera/follow_camera.h"
#include "vehicle/controller/car_controller.h"
#include "vehicle/controls/touch_controls.h"
#include "vehicle/wheel/wheel.h"

namespace kb {

void FreeroamController::GearUp() {
  Vexa_CarControllerV30& car = *vexaController;
  // Gears count from 0: with totalGears = 6, gear 5 is the top one and the button does nothing.
  if (car.currentGear >= car.totalGears - 1 || car.changingGear) return;
  // From reverse the first press selects gear 0, whatever currentGear holds.
  StartRoutine(car.ChangingGear(car.direction == -1 ? 0 : car.currentGear + 1));
}

void FreeroamController::GearDown() {
  StartRoutine(vexaController->ChangingGear(vexaController->currentGear - 1));
}

void FreeroamController::AbsButton() {
  vexaController->ABS = !vexaController->ABS;
  ShowSwitches();
}

void FreeroamController::EspButton() {
  vexaController->ESP = !vexaController->ESP;
  vexaController->TCS = !vexaController->TCS;
  ShowSwitches();
}

void FreeroamController::DriftGripButton() {
  TheManager::driftExtremeMode = !TheManager::driftExtremeMode;
  TheManager::driftMode = !TheManager::driftMode;
  ApplyWheelFriction();
  ShowSwitches();
}

void FreeroamController::SwitchHeadLights(bool on) {
  headLightsOn = on;
  Show(TheManager::headLightsParent, on);
  Show(TheManager::headLensFlares, on && currentCameraMode == CameraView::TPS);
  ShowSwitches();
}

void FreeroamController::ResetCarButton() {
  CarCollision& contacts = CarCollision::OfPlayer();
  // Needs contact with something, so that repeated presses can't lift a car through the air.
  if (!contacts.grounded && !contacts.touched) return;
  resetingCar = true;
  contacts.touched = false;
  RigidBody& body = *vexaController->rigid;
  // Only the heading is kept; dropping pitch and roll puts an overturned car back on its wheels.
  body.Teleport(body.Position() + kDropHeight * kUp, FromEuler({0, ToEuler(body.Rotation()).y, 0}));
  body.angularVelocity = Vec3{0};
}

void FreeroamController::ResetCarInputs() {
  Vexa_CarControllerV30& car = *vexaController;
  car.gasInput = car.brakeInput = car.handbrakeInput = car.steerInput = 0;
  // The boost input rests at 1, not 0 like the others.
  car.boostInput = 1;
  if (Wired(gasButton)) {
    gasButton->OnPress(false);
    gasButton->input = 0;
  }
  if (Wired(leftButton)) leftButton->lpressing = false;
  if (Wired(rightButton)) rightButton->rpressing = false;
  TheManager::SetActiveLensFlares(false);
  TheManager::SetBrakeMaterial(TheManager::brakeLightsOnDefaultEmmision);
  ReturnToGrip();
}

void FreeroamController::ReturnToGrip() {
  // Drift mode outlasts a reset only while driftExtremeMode holds it.
  if (!TheManager::driftExtremeMode) TheManager::driftMode = false;
  ApplyWheelFriction();
}

void FreeroamController::ApplyWheelFriction() {
  for (const Ref<Vexa_WheelCollider30>& wheel : vexaController->allWheelColliders)
    wheel->SetProperBehaviourSettings();
}

void FreeroamController::PlaceCar(Vec3 position, Quat rotation) {
  vexaController->rigid->Teleport(position, rotation);
  StopCar();
  TheManager::vexa_camera->SnapBehindCar();
}

void FreeroamController::StopCar() {
  RigidBody& body = *vexaController->rigid;
  body.velocity = body.angularVelocity = Vec3{0};
}

// Stops the car again one frame later, to cancel any motion it picked up just after being placed.
Routine FreeroamController::KeepCarSamePlace() {
  co_await NextFrame();
  StopCar();
}

}  // namespace kb
