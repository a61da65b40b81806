/*
 * Registers the shared resources and then the scenes with one world. The scenes are handed over as
 * build functions, to be run when a scene is loaded.
 */
#include "content/content.h"

#include "content/cars/car_resources.h"
#include "content/classic/classic_scene.h"
#include "content/common/market_panel.h"
#include "content/freeroam/freeroam_scene.h"
#include "content/garage/garage_scene.h"
#include "content/menu/menu_scene.h"
#include "content/parking/parking_scenes.h"
#include "content/parking_menu/parking_menu_scene.h"
#include "content/race/race_scenes.h"
#include "content/sounds/sound_library.h"
#include "content/startup/loading_scene.h"
#include "content/startup/splash_scene.h"
#include "content/track/track_scene.h"
#include "content/vehicle/vehicle_resources.h"
#include "engine/scene/world.h"

namespace kb {

// The shared definitions come before the scenes that look them up by name.
void RegisterContent(World& world) {
  DefineSounds(world.resources);
  DefineVehicleResources(world.resources);
  DefineCarResources(world.resources);
  DefineMarket(world.resources);
  RegisterParking(world);
  world.AddScene({.name = "Splash", .index = 0, .build = BuildSplashScene, .prepare = {}});
  world.AddScene({.name = "Menu", .index = 1, .build = BuildMenuScene, .prepare = {}});
  // This scene is given no index, unlike the three added beside it.
  world.AddScene({.name = "SceneLoader", .build = BuildLoadingScene, .prepare = {}});
  world.AddScene({.name = "ParkingMenu", .index = 2, .build = BuildParkingMenuScene});
  RegisterRace(world);
  RegisterGarage(world);
  RegisterTestTrack(world);
  // The classic scene relies on resources defined by this call, so it is needed even where only
  // that scene is played.
  RegisterFreeroam(world);
  RegisterClassic(world);
}

}  // namespace kb
