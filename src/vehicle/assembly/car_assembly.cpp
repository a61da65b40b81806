// Builds the player's car from its template, for driving or for show.
#include "core/career/stock_car.h"
#include "core/prefs/stored_numbers.h"
#include "core/record/data_manager.h"
#include "core/the_manager.h"
#include "engine/log/log.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/scene/world.h"
#include "engine/storage/prefs.h"
#include "vehicle/assembly/body_parts.h"
#include "vehicle/assembly/car_keeper.h"
#include "vehicle/assembly/lens_flares_array.h"
#include "vehicle/assembly/part_keeper_simple.h"
#include "vehicle/camera/follow_camera.h"
#include "vehicle/controller/car_controller.h"
#include "vehicle/wheel/wheel.h"

namespace kb {
namespace {

// Each line both stores a group in TheManager and sets how it starts: back lights shown, all the
// others hidden.
void KeepLampGroups(const LensFlaresArray& lamps) {
  Hide(TheManager::brakeLensFlares = lamps.brakelights);
  Show(TheManager::backLensFlares = lamps.backlights);
  Hide(TheManager::reverseLensFlares = lamps.reverselights);
  Hide(TheManager::indicatorLensFlares = lamps.indicators);
  Hide(TheManager::headLensFlares = lamps.headlights);
}

void FitOffroadEffects(Vexa_CarControllerV30& car) {
  const Ref<Object> rumble = Instantiate("Misc/OffroadSound", {.parent = &car.Owner()});
  TheManager::offroadAudioSource = rumble->Get<AudioSource>();
  Hide(rumble);
  // Multiplying by (0, 1, 1) drops the sideways part, so a wheel at (-0.8, 0.3, -1.4) gives (0,
  // 0.3, -1.4), the middle of the axle.
  const Vec3 rearAxle = car.RearLeftWheelCollider->Owner().LocalPosition() * Vec3(0, 1, 1);
  car.defaultOffroadParticle =
      Instantiate("Misc/VexaWheelSandDefault", {&car.Owner(), rearAxle})->Get<ParticleSystem>();
  TheManager::skidMat = World::Current().resources.Load<Material>("Misc/SkidMat");
}

}  // namespace

// The factory values are the defaults for keys that were never stored. SetSuspension works from
// stockFrontPositionX and stockRearPositionX, so both must be recorded before this runs.
void WearStoredStance() {
  const std::string& id = TheManager::currentCarID;
  const StockCar stock = StockCar::Of(id);
  TheManager::SetSuspension(
      StoredNumber::Float(id + "CurrentCamberValue", stock.stockCamber),
      StoredNumber::Float(id + "CurrentSuspensionHeightValue", stock.stockSuspensionHeight));
}

// The order matters. SetPartColors needs the loaded materials and the current car's id,
// InstantiateCarPrefab hands the car to a camera that must already exist, and InstantiateBodyParts
// uses the keepers and controller found on the new car.
void TheManager::CreateCarForGamePlay(Object& start) {
  GetMaterials();
  GetCurrentCarValues();
  SetPartColors();
  InstantiateVexaCamera();
  InstantiateCarPrefab(start);
  InstantiateBodyParts(false);
  SetCarPerformance();
  carObject->SetRotation(start.Rotation());
  // Comes after the turn, so that the camera ends up behind the car's final heading.
  vexa_camera->SnapBehindCar();
  // Read before WearStoredStance moves the wheels. Taken afterwards, these would already hold the
  // camber's shift, and the next SetSuspension would add it again.
  stockFrontPositionX = vexa_controller->FrontRightWheelCollider->Owner().LocalPosition().x;
  stockRearPositionX = vexa_controller->RearRightWheelCollider->Owner().LocalPosition().x;
  WearStoredStance();
}

// Makes a car for show, without a controller or camera. It neither loads nor paints the materials,
// so it leaves their colours as they are.
void TheManager::CreateCarForMenu(Object& carPartsPosition) {
  GetCurrentCarValues();
  InstantiateCarPartsSimple(carPartsPosition);
  InstantiateBodyParts(true);
}

void TheManager::GetDataCar() {
  Resources& resources = World::Current().resources;
  const std::vector<std::string> cars = resources.List(StockCar::kFolder);
  // Without a Data_Manager the index is -1, which takes the same path as an index beyond the list.
  int index = Data_Manager::Instance ? Data_Manager::Instance->data.id_car : -1;
  if (index < 0 || index >= std::ssize(cars)) {
    // A bad index keeps the car that is already current. The first car in the list steps in only
    // when none is current, and an empty list changes nothing.
    if (!currentCarID.empty() || cars.empty()) return;
    index = 0;
  }
  const auto stock = resources.Load<StockCar>(cars[index]);
  currentCarID = stock->carID;
  currentRimID = stock->stockRimID;
  currentTireSizeID = stock->stockTireSizeID;
  // From here on the values are the same for every car; only the three above come from its stock
  // record. The spoiler and hood that get fitted are chosen by StoredBodyPart, not by the ids set
  // here.
  currentCarLevel = 2;
  currentOffroadAbility = 1;
  currentRimType = currentHoodID = "";
  currentTireType = "Standard";
  currentRoofScoopID = currentSpoilerID = currentTireSideID = "010";
  currentVinylID = currentWindowStickerID = "000";
  currentVinylType = "Plain";
}

void TheManager::GetCurrentCarValues() {
  // Comes first, so that the log line shows the values the assembly will use.
  GetDataCar();
  log::Info("zzz{}Q_{}W_{}E_{}R_{}T_{}Y_{}U_{}I_{}O_{}P_{}A_{}S_{}Z_", currentCarLevel, currentOffroadAbility,
            currentRimType, currentRimID, currentTireSizeID, currentTireType, currentHoodID,
            currentRoofScoopID, currentSpoilerID, currentVinylID, currentVinylType, currentWindowStickerID,
            currentTireSideID);
}

void TheManager::InstantiateVexaCamera() { vexa_camera = Instantiate("VexaCamera")->Get<Vexa_Camera30>(); }

// Needs vexa_camera, and fills the references that the later steps rely on. Only the position is
// taken from carPosition here; CreateCarForGamePlay applies the rotation once the parts are on.
void TheManager::InstantiateCarPrefab(Object& carPosition) {
  carObject = Instantiate("CarPrefabs/" + currentCarID + "_Car", {.position = carPosition.Position()});
  vexa_controller = carObject->Get<Vexa_CarControllerV30>();
  carCollision = carObject->Get<GroundedFlag>();
  carKeeper = carObject->Get<CarKeeper>();
  currentPartKeeperSimple = carObject->Get<PartKeeperSimple>();
  carStartTransform = carPosition;
  vexa_camera->SetPlayerCar(*carObject->Find("c"));
  vexa_camera->TPSDistance = 2;
  KeepLampGroups(*carObject->Get<LensFlaresArray>());
  Show(carKeeper->hoodCameraTransform);
  Show(carKeeper->insideCameraTransform);
  FitOffroadEffects(*vexa_controller);
}

void TheManager::InstantiateCarPartsSimple(Object& simplePartPosition) {
  carPartsSimple = Instantiate("CarPartsSimple/" + currentCarID + "_PartsSimple",
                               {.position = simplePartPosition.Position()});
  // The driving form sets the same reference from its own prefab, which lets InstantiateBodyParts
  // find its anchors alike in both.
  currentPartKeeperSimple = carPartsSimple->Get<PartKeeperSimple>();
}

void TheManager::SetCarPerformance() {
  GetStockPerformanceValues();
  Vexa_CarControllerV30& car = *vexa_controller;
  // The figures are scaled down on their way to the controller: a torque of 390 becomes 300, and a
  // top speed of 240 becomes 200.
  car.engineTorque = engineTorqueToSet / 1.3f;
  car.maxspeed = maxSpeedToSet / 1.2f;
  car.gearShiftingDelay = gearDelayToSet;
  car.brakeTorque = 5000;
  car.useTurbo = true;
  car.maxEngineSoundVolume = 1;
  car._wheelTypeChoise = Vexa_CarControllerV30::WheelType::AWD;
  if (const std::vector<float>& pitches = carKeeper->enginePitch;
      carKeeper->updateEnginePitch && !pitches.empty()) {
    // With three pitches, level 5 uses the last and level -1 the first. The check for an empty
    // list matters, since the upper bound would otherwise be -1.
    car.maxEngineSoundPitch = pitches[std::clamp<int>(currentEngineLevel, 0, std::ssize(pitches) - 1)];
  }
}

}  // namespace kb
