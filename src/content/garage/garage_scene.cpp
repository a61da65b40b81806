/*
 * Assembles the garage scene and registers it with the world. BuildScene makes the workshop first,
 * then one object that carries the manager, the GameUI and the help button, and hands the
 * workshop's camera and pivots to the manager. The screens are then built around those three
 * components, wiring their buttons to them and filling in their handles.
 */
#include "content/garage/garage_scene.h"

#include "content/garage/garage_screens.h"
#include "content/garage/tuning_screens.h"
#include "core/record/data_manager.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio_source.h"

namespace kb {
namespace garage {
namespace {

constexpr float kMusicVolume = 0.35f;
constexpr int kShadeOrder = -2;  // It keeps the top bar readable over the busy wall.
constexpr int kMenuOrder = 5;    // Its top bar stays over the tuning shop.

void AddSounds(MainGarageManager& garage) {
  // The player's data must be loaded before the scene is built, as it is read here without a
  // check.
  const Data_User& player = Data_Manager::Instance->data;
  Resources& resources = World::Current().resources;
  garage.backgroundMusicSource = garage.Owner().Add<AudioSource>();
  garage.effectAudioSource = garage.Owner().Add<AudioSource>();
  garage.clickAudioSource = garage.Owner().Add<AudioSource>();
  // The sources are created even when muted, so switching sound or music on later takes no more
  // than a new volume.
  garage.backgroundMusicSource->volume = player.music ? kMusicVolume : 0;
  garage.effectAudioSource->volume = garage.clickAudioSource->volume = player.sound ? 1 : 0;
  garage.loop = resources.Load<AudioClip>("Audios/DriveMusic");
  garage.carPurchasedClip = resources.Load<AudioClip>("Audios/Win");
}

void BuildScene() {
  const Workshop workshop = BuildWorkshop();
  Object& rules = NewObject("MainGarageManager");
  auto& garage = rules.Add<MainGarageManager>();
  garage.mainCamera = workshop.camera;
  garage.sky = workshop.sky;
  garage.screenRatioPivot = workshop.screenRatioPivot;
  garage.carPosition = workshop.carPosition;
  garage.cameraRotateButton = workshop.pressArea;
  AddSounds(garage);

  auto& front = rules.Add<GameUI>();
  auto& help = rules.Add<QuestionMarkButton>();
  help.explanation =
      "Everything here is paid for in cash. Earn it on the classic island, under Maps, or tap + to "
      "exchange your diamonds.";
  BuildTuningScreens(garage, front, workshop);
  auto shade = kit::Backdrop(theme::kPanel, theme::kInk.WithAlpha(0)).Height(176).At(anchor::kTop);
  kit::Screen("Shade", {shade}, kShadeOrder).Build();
  kit::Screen("Garage", {MainMenu(garage, front, help)}, kMenuOrder).Build();
  // These copies must follow the Build above: until then the two handles are empty, and GameUI
  // would be left with nothing to switch.
  front.Pn_menu = garage.menus.carsMenuParent;
  front.Pn_selectMode = garage.menus.driveParent;
  BuildDialogs(garage, front, help);
}

}  // namespace
}  // namespace garage

// The check for the file takes an error code, so a path that cannot be read counts as missing
// instead of throwing, and the template is then left undefined.
void RegisterGarage(World& world) {
  // What tells the garage that the game's data can be read.
  if (std::error_code unreadable; std::filesystem::exists(AssetPath("garage/readable"), unreadable))
    world.resources.DefineTemplate("Misc/TestObject", [](Object&) {});
  garage::DefineMaps(world.resources);
  world.AddScene({.name = "MainGarage", .build = garage::BuildScene, .prepare = {}});
}

}  // namespace kb
