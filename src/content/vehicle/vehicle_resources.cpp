/*
 * Registers what cars share and hands out the physics materials by which a tyre knows the ground.
 * DefineVehicleResources gives `resources` a maker for the settings and one for the ground table,
 * then adds the effect templates whose paths both of them refer to. GroundMaterial returns the
 * very objects that the table holds, so a collider and its row share one material.
 */
#include "content/vehicle/vehicle_resources.h"

#include "content/vehicle/effect_templates.h"
#include "engine/scene/world.h"
#include "vehicle/wheel/ground_materials.h"

namespace kb {
namespace {

std::shared_ptr<Vexa_Settings30> MakeSettings() {
  auto settings = std::make_shared<Vexa_Settings30>();
  settings->controllerType = Vexa_Settings30::ControllerType::Mobile;
  settings->uiType = Vexa_Settings30::UIType::Widget;
  settings->enterExitVehicleKB = "X";  // E changes gear.
  settings->contactParticles = effect::kContactSparks;
  settings->skidmarksManager = effect::kSkidmarks;
  settings->projector = effect::kLampPool;
  settings->chassisJoint = effect::kChassisJoint;

  settings->gearShiftingClips = {CarClip("GearShift1"), CarClip("GearShift2"), CarClip("GearShift3")};
  settings->crashClips = {CarClip("Crash1"), CarClip("Crash2"), CarClip("Crash3"), CarClip("Crash4")};
  settings->exhaustFlameClips = {CarClip("Backfire")};
  settings->blowoutClip = {CarClip("Blowout")};
  settings->reversingClip = CarClip("Reverse");
  settings->windClip = CarClip("Wind");
  settings->brakeClip = CarClip("Brake");
  settings->indicatorClip = CarClip("Tick");
  settings->NOSClip = CarClip("Booster");
  settings->NOSClipTwo = CarClip("Wind");
  settings->NOSStartClip = CarClip("BoosterStart");
  settings->turboClip = CarClip("Turbo");
  settings->rimSparkleAudio = CarClip("RimScrape");
  // These are heard from the chase camera, several metres beyond their full volume.
  settings->maxGearShiftingSoundVolume = 0.5f;
  settings->maxWindSoundVolume = 0.9f;
  settings->maxBrakeSoundVolume = 0.4f;
  return settings;
}

std::shared_ptr<PhysicsMaterial> Named(std::string name) {
  return std::make_shared<PhysicsMaterial>(PhysicsMaterial{.name = std::move(name)});
}

// The rows stand in the order of Ground, whose values GroundMaterial uses as indices: kSand is 2
// and picks the third row. A new ground goes before kTerrain, with its row at the same place.
std::shared_ptr<Vexa_GroundMaterials30> MakeGroundTable() {
  auto table = std::make_shared<Vexa_GroundMaterials30>();
  // Forward and sideways stiffness, the slip that smokes, and damping. Asphalt's side grip is steep, so that
  // a turn holds with little slide, and the wheel's own limit caps what it gives; in a drift the rear keeps
  // half of it.
  table->frictions = {
      {Named("Asphalt"), 1.5f, 2.2f, 0.25f, 1, effect::kTyreSmoke, CarClip("Skid")},
      {Named("Grass"), 1.05f, 1.05f, 0.15f, 2, effect::kGrassDust, CarClip("Offroad")},
      {Named("Sand"), 0.9f, 0.9f, 0.15f, 4, effect::kSandDust, CarClip("Offroad")},
      {Named("Dirt"), 1.2f, 1.15f, 0.15f, 1.5f, effect::kSandDust, CarClip("Offroad")},
  };
  table->useTerrainSplatMapForGroundFrictions = true;
  table->terrainPhysicMaterial = Named("Terrain");
  // The list holds row indices, here 2, 1, 3, 2, so its first and last entries share the sand row.
  for (Ground layer : {Ground::kSand, Ground::kGrass, Ground::kDirt, Ground::kSand})
    table->terrainSplatMapIndex.push_back(static_cast<int>(layer));
  return table;
}

}  // namespace

// The terrain has no row: kTerrain is 4, one past the last index, and at() would throw for it.
std::shared_ptr<PhysicsMaterial> GroundMaterial(Ground ground) {
  const Vexa_GroundMaterials30& table = Vexa_GroundMaterials30::Instance();
  return ground == Ground::kTerrain ? table.terrainPhysicMaterial
                                    : table.frictions.at(static_cast<size_t>(ground)).groundMaterial;
}

// Made on the first call and shared from then on, so a change to it reaches every collider that
// uses it.
std::shared_ptr<PhysicsMaterial> WallMaterial() {
  static const auto wall =
      std::make_shared<PhysicsMaterial>(PhysicsMaterial{.name = "Wall", .friction = 0.1f});
  return wall;
}

// The makers load their sounds through World::Current() and not through `resources`, so a current
// world is needed by the time they run.
void DefineVehicleResources(Resources& resources) {
  resources.Define<Vexa_Settings30>(Vexa_Settings30::kResourcePath, MakeSettings);
  resources.Define<Vexa_GroundMaterials30>(Vexa_GroundMaterials30::kResourcePath, MakeGroundTable);
  DefineEffectTemplates(resources);
}

}  // namespace kb
