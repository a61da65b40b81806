// One copy of every car stands on the same spot, and one of them shows. All share the paint materials.
#include "core/prefs/prefs_x303.h"
#include "core/the_manager.h"
#include "engine/math/format.h"
#include "engine/physics/rigid_body.h"
#include "engine/storage/prefs.h"
#include "garage/main_garage_manager.h"
#include "garage/manager/owned_cars.h"
#include "vehicle/assembly/body_parts.h"
#include "vehicle/assembly/car_keeper.h"
#include "vehicle/assembly/lens_flares_array.h"
#include "vehicle/assembly/part_keeper_simple.h"
#include "vehicle/assembly/stock_car_properties.h"
#include "vehicle/controller/car_controller.h"
#include "vehicle/wheel/wheel.h"

namespace kb {
namespace {

constexpr float kDisplaySteering = -0.5f;
constexpr int kHoldFrames = 10;

// Must give exactly the form that the resource list returns, or the current car is not found:
// "010" becomes "CarPrefabs/010_Car".
std::string TemplateOf(const std::string& carID) { return "CarPrefabs/" + carID + "_Car"; }

// Makes one car the target of the shared TheManager fields. PrepareCar calls it for each car being
// built and PutOnShow for the one on show, so the last caller decides which car the rest of the
// garage works on.
void PointTheManagerAt(Object& car) {
  const StockCarProperties& stock = *car.Get<StockCarProperties>();
  TheManager::carObject = car;
  TheManager::vexa_controller = car.Get<Vexa_CarControllerV30>();
  TheManager::currentCarID = stock.carID;
  TheManager::stockFrontPositionX = stock.stockFrontPositionX;
  TheManager::stockRearPositionX = stock.stockRearPositionX;
}

}  // namespace

// Builds every car but the current one and hides it, then builds the current one last. The order
// matters because each PrepareCar call redirects TheManager to its own car.
void MainGarageManager::InstantiateCars() {
  TheManager::GetCurrentCarValues();
  const std::vector<std::string> paths = World::Current().resources.List("CarPrefabs/");
  const auto current = std::ranges::find(paths, TemplateOf(Service<Prefs>().GetString("CurrentCarID")));
  // An id that matches no template falls back to the first car in the list.
  currentCarNumber = current == paths.end() ? 0 : static_cast<int>(current - paths.begin());
  cars.resize(paths.size());
  for (int i = 0; i < std::ssize(paths); ++i) {
    if (i != currentCarNumber) Hide(cars[i] = PrepareCar(paths[i]));
  }
  InstantiateCurrentCar();
}

// Builds the current car anew from its template and puts it on show. The index into the list is
// the same as the index into cars, so both must keep the same order.
void MainGarageManager::InstantiateCurrentCar() {
  cars[currentCarNumber] = PrepareCar(World::Current().resources.List("CarPrefabs/").at(currentCarNumber));
  PutOnShow();
}

Object& MainGarageManager::PrepareCar(const std::string& path) {
  Object& car = *Instantiate(path, {.parent = carPosition.Get()});
  auto& stock = *car.Get<StockCarProperties>();
  auto& controller = *car.Get<Vexa_CarControllerV30>();
  // Read from the wheel colliders before the stored stance is put on, so these are the template's
  // own positions. PointTheManagerAt copies them, so it has to come after.
  stock.stockFrontPositionX = controller.FrontRightWheelCollider->Owner().LocalPosition().x;
  stock.stockRearPositionX = controller.RearRightWheelCollider->Owner().LocalPosition().x;
  PointTheManagerAt(car);
  TheManager::EnableCarSounds(false);
  FitCalipers(controller);
  SettleSuspension(controller);
  WearStoredStance();

  // Sideways and lengthwise movement is locked while height stays free, which lets the suspension
  // settle without the car drifting off its spot.
  car.Get<RigidBody>()->lockPosition = {true, false, true};
  controller.steerInput = kDisplaySteering;
  car.Get<GroundedFlag>()->SetEnabled(false);
  const LensFlaresArray& lamps = *car.Get<LensFlaresArray>();
  // Sets a fixed display state for the lamps: headlights and brake lights on, the other groups
  // off.
  for (const Ref<Object>& group : {lamps.reverselights, lamps.backlights, lamps.indicators}) Hide(group);
  for (const Ref<Object>& group : {lamps.headlights, lamps.brakelights}) Show(group);

  const FourWheels& anchors = car.Get<PartKeeperSimple>()->wheelPositions;
  // Starts the car on its factory rims and tires, both in the stock tire size. The parts that were
  // fitted are kept in the stock record.
  stock.rimsFirst = FitRims(anchors, stock.stockRimID, stock.stockTireSizeID);
  stock.tiresFirst = FitTires(anchors, "Standard", stock.stockTireSizeID);
  FitUnderglow(*car.Get<CarKeeper>(), TheManager::carLedMat);
  return car;
}

// Steps by currentDirection, which the arrow buttons set beforehand. There is no wrapping: with
// twelve cars, a step of 1 from index 11 gives 12, and the method returns with the same car still
// showing.
void MainGarageManager::UpdateShowingCar() {
  const int next = currentCarNumber + currentDirection;
  if (next < 0 || next >= std::ssize(cars)) return;
  Hide(cars[currentCarNumber]);
  currentCarNumber = next;
  PutOnShow();
}

// Shows the car at currentCarNumber and refreshes everything that depends on it. The cached
// pointers and currentCarID are set first, because the labels, materials and underglow below all
// read them.
void MainGarageManager::PutOnShow() {
  Object& car = *cars[currentCarNumber];
  // Goes back to the origin of the stand, since the height is free to change while a car is
  // active.
  car.SetLocalPosition(Vec3(0)).SetActive(true);
  PointTheManagerAt(car);
  scp = car.Get<StockCarProperties>();
  carKeeper = car.Get<CarKeeper>();
  currentPartKeeper = car.Get<PartKeeperSimple>();
  currentCarID = scp->carID;

  const bool owned = garage::Owns(currentCarID);
  Show(showroom.customizationButtonsParent, owned);
  Show(showroom.carDashboardParent, owned);
  Show(showroom.carLockedParent, !owned);
  SetText(showroom.priceLabel, Grouped(scp->price));
  ShowDistance();
  SetActiveArrows();
  // The paint materials are shared, so they still carry the look of the car shown before. Either
  // branch must overwrite them: with the player's build for an owned car, with the factory look
  // for one still for sale.
  owned ? WearStoredBuild() : UpdateMaterials();
  UpdateCarLeds();
  StartRoutine(KeepCarSamePlace());
  carShown.Emit(currentCarNumber);
}

// Writes the factory look of the car in scp into the shared materials, so it changes whichever car
// is showing.
void MainGarageManager::UpdateMaterials() {
  const float gloss = TheManager::softnessMultiplier * scp->stockBodySoftness;
  const auto blank = World::Current().resources.Load<Texture>("Vinyls/Plain/000");
  for (const auto& paint :
       {TheManager::carMainMaterial, TheManager::hoodMat, TheManager::roofMat, TheManager::spoilerMat}) {
    paint->color = scp->stockColor;
    paint->gloss = gloss;
    paint->metallic = TheManager::paintMetallic;
    paint->SetFloat("_ReflectionGlossiness", scp->stockBodySoftness);
    // The spoiler takes no vinyl, so it has no overlay to clear.
    if (paint != TheManager::spoilerMat) paint->overlay = blank;
  }
  TheManager::caliperMat->color = scp->stockCaliperColor;
  TheManager::caliperMat->gloss = gloss;
  TheManager::caliperMat->metallic = 0;
  TheManager::windowMat->color = TheManager::sideBackWindowMat->color = scp->stockWindowColor;
  TheManager::rimMat->color = scp->stockRimColor;
  TheManager::rimMat->gloss = scp->stockRimSoftness;
  TheManager::rimMat->metallic = scp->stockRimMetallic;
}

void MainGarageManager::UpdateCarLeds() {
  // Only a stored 1 lights the underglow. The colour is left alone when it is off, as nothing
  // shows it.
  const bool lit = Service<Prefs>().GetInt(currentCarID + "CarLedEnabled") == 1;
  SwitchUnderglow(*carKeeper, lit);
  if (lit) TheManager::carLedMat->color = PrefsX303::GetColor(currentCarID + "CurrentCarLedColor");
}

void MainGarageManager::ShowDistance() {
  SetText(showroom.totalDriveLabel, Distance(currentCarID + "TotalDrive"));
}

// Scales a stored distance to the chosen unit, then clamps it before rounding, so a negative value
// shows as 0 and a huge one stays within what llround can return. In miles, a stored 250 gives
// 155.3 and shows as 155.
std::string MainGarageManager::Distance(const std::string& key) const {
  constexpr float kFurthest = 1e9f;
  return Grouped(std::llround(std::clamp(Service<Prefs>().GetFloat(key) * mileMultiplier, 0.f, kFurthest)));
}

// Uses the same limits as UpdateShowingCar, so an arrow is dead exactly where a step would be
// refused. With one car, both are.
void MainGarageManager::SetActiveArrows() {
  showroom.leftArrowCars->interactable = currentCarNumber > 0;
  showroom.rightArrowCars->interactable = currentCarNumber + 1 < std::ssize(cars);
}

// Cancels movement for ten frames after a car appears, so that it doesn't carry speed from being
// activated or moved.
Routine MainGarageManager::KeepCarSamePlace() {
  for (int frame = 0; frame < kHoldFrames; ++frame) {
    co_await NextFrame();
    // Looked up afresh each frame, so if the player steps on during the hold, the routine goes on
    // with the new car instead of the hidden one.
    RigidBody& body = *TheManager::carObject->Get<RigidBody>();
    body.velocity = body.angularVelocity = Vec3(0);
  }
}

}  // namespace kb
