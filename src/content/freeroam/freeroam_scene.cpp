#include "content/freeroam/freeroam_scene.h"

#include "content/freeroam/drive_screen.h"
#include "content/freeroam/effects.h"
#include "content/freeroam/pause_screen.h"
#include "content/world/world_builder.h"
#include "core/record/data_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/render/lens_flare.h"
#include "freeroam/challenges/records.h"
#include "freeroam/game_play_manager.h"
#include "freeroam/game_ui_game_play.h"

namespace kb {
namespace freeroam {
namespace {

constexpr float kMusicVolume = 0.45f;
constexpr float kGlareSize = 110;  // Metres.

void BuildScene() {
  GamePlayManager& stage = BuildStage();
  Object& rules = NewObject("Menu_GamePlay");
  auto& controller = rules.Add<Menu_GamePlay>();
  auto& buttons = rules.Add<GameUI_GamePlay>();
  controller.gpm = stage;
  AddSounds(controller);
  BuildDriveScreen(controller, buttons);
  BuildPauseScreen(controller, buttons);
}

}  // namespace

GamePlayManager& BuildStage() {
  const OpenWorld world = BuildOpenWorld();
  auto& stage = NewObject("GamePlayManager").Add<GamePlayManager>();
  static_cast<WorldAreas&>(stage) = {
      .cityParent = world.cityParent,
      .offroadParent = world.offroadParent,
      .airportParent = world.airportParent,
      .portParent = world.portParent,
      .cityAirportConnection = world.cityAirportConnection,
      .cityOffroadConnection = world.cityOffroadConnection,
      .airportOffroadConnection = world.airportOffroadConnection,
      .portCityConnection = world.portCityConnection,
      .cityDetailsParent = world.cityDetailsParent,
      .detailAreasParent = world.detailAreasParent,
      .detailAreas = world.detailAreas,
  };
  stage.carStartPositionMain = world.start;
  stage.todSky = world.sky;
  stage.mainBuildingMaterial = world.mainBuildingMaterial;
  stage.trafficManager = world.trafficManager;

  auto& glare = NewObject("SunGlare").Add<LensFlare>();
  glare.directional = false;
  glare.size = kGlareSize;
  stage.directinalLightLensFlare = glare;
  return stage;
}

void AddSounds(FreeroamController& controller) {
  Object& object = controller.Owner();
  controller.musicAudioSource = object.Add<AudioSource>();
  controller.clickAudioSource = object.Add<AudioSource>();
  controller.effectAudioSource = object.Add<AudioSource>();
  controller.musicClip = World::Current().resources.Load<AudioClip>("Audios/DriveMusic");

  const Data_User& player = Data_Manager::Instance->data;
  controller.musicVolume = player.music ? kMusicVolume : 0;
  controller.clickAudioSource->volume = controller.effectAudioSource->volume = player.sound ? 1 : 0;
}

}  // namespace freeroam

void RegisterFreeroam(World& world) {
  DefineWorldResources(world.resources);
  freeroam::DefineEffects(world.resources);
  world.resources.DefineTemplate("Events/EventsParent", [](Object& events) { events.Add<EventKeeper>(); });
  world.AddScene({.name = "Freeroam", .build = freeroam::BuildScene, .prepare = PrepareOpenWorld});
}

}  // namespace kb
