#include "content/race/race_scenes.h"

#include "content/race/picker_scene.h"
#include "content/race/race_cars.h"
#include "content/race/race_map.h"
#include "content/race/race_screens.h"
#include "race/game_play_flow.h"

namespace kb {
namespace race {
namespace {

/// Files a template, and adds its path to a list.
void Define(std::vector<std::string>& list, std::string path, Template build) {
  World::Current().resources.DefineTemplate(list.emplace_back(std::move(path)), std::move(build));
}

void BuildRaceScene() {
  Time().scale = 1;  // It may be opened from a pause, and its fades and traffic run on the game's clock.
  const RaceSetup setup = ReadRaceSetup();
  auto& spawner = NewObject("VehicleSpawner").Add<VehicleSpawner>();
  for (const std::string& id : setup.traffic)
    Define(spawner.blueprints, "Race/Traffic/" + id,
           [=](Object& car) { BuildTrafficCar(car, id, setup.trafficPaints); });

  auto& flow = NewObject("GamePlayFlow").Add<GamePlayFlow>();
  for (const RaceCar& numbers : setup.cars) {
    Define(flow.assetDataCache.playerCars, "Race/Cars/" + numbers.key,
           [=](Object& car) { BuildPlayerCar(car, setup, numbers); });
  }
  for (const std::string& key : setup.maps)
    Define(flow.assetDataCache.levelGenerators, "Race/Maps/" + key, [=](Object& map) { BuildMap(map, key); });
  flow.fogSkylineMovement = NewObject("FogSkyline").Add<FogSkylineMovement>();
  BuildRaceScreens(flow);
}

}  // namespace
}  // namespace race

void RegisterRace(World& world) {
  for (const char* name : {"RacingGame", "PlayScene"})
    world.AddScene({.name = name, .build = race::BuildRaceScene});
  world.AddScene({.name = "RacePicker", .build = [] { race::BuildPickerScene(race::ReadRaceSetup()); }});
}

}  // namespace kb
