/*
 * Registers the parking levels as scenes and builds one when it is opened. RegisterParking first
 * clears what the manager keeps between levels and defines the car templates, then adds the
 * scenes, whose functions run later. Loading "Menu" forgets the chosen level, so that a choice
 * made for a mode does not linger.
 */
#include "content/parking/parking_scenes.h"

#include <fmt/format.h>

#include "content/parking/driving_controls.h"
#include "content/parking/level_builder.h"
#include "content/parking/level_screen.h"
#include "content/parking/mode_scenes.h"
#include "content/parking/parking_cars.h"
#include "engine/assets/assets.h"
#include "engine/render/sky.h"
#include "parking/car/parking_car.h"
#include "parking/hud/game_ui.h"
#include "parking/manager/gmanager.h"

namespace kb {
namespace {

using namespace Parking;

/// The scene holds one level, which its manager takes for the first of mode 1.
void BuildLevelScene(const std::string& name) {
  // Clears the menu's choice before the manager is created, so that the manager takes this level
  // for the first one.
  MainMenu::ForgetLevel();
  const Level level = LoadLevel(name);
  Object& levels = NewObject("levels");
  BuildLevel(levels.AddChild(name), level);

  auto& manager = NewObject("Gmanager").Add<Gmanager>();
  manager.levels.front() = levels;
  manager.sky = BuildLevelSky(level.hour);
  BuildCameras(manager);
  BuildLevelScreen(manager, NewObject("GameUI").Add<GameUI>(), level);
}

}  // namespace

void RegisterParking(World& world) {
  Gmanager::ForgetAll();
  DefineParkingCars(world.resources);
  // Stops at the first number without a file: with Scene1, Scene2 and Scene4 present, two scenes
  // are added.
  for (int number = 1;; ++number) {
    const std::string name = fmt::format("Scene{}", number);
    if (!std::filesystem::exists(AssetPath(fmt::format("parking/levels/{}.json", name)))) break;
    world.AddScene({.name = name, .build = [name] { BuildLevelScene(name); }});
  }
  AddModeScenes(world);
  world.sceneLoaded.Connect([](const std::string& scene) {
    if (scene == "Menu") MainMenu::ForgetLevel();
  });
}

}  // namespace kb
