/*
 * Registers the open-world scene with its resources, and builds it when asked. Building goes from
 * the stage to the rules object, which carries both the controller and the button handlers, and
 * then to sounds and screens. The handlers reach the challenge screens as named actions.
 * BuildStage and AddSounds work without this scene's own controller class, so another scene can
 * start from them.
 */
#include "content/freeroam/freeroam_scene.h"

#include "content/challenges/challenge_templates.h"
#include "content/freeroam/challenge_screens.h"
#include "content/freeroam/drive_screen.h"
#include "content/freeroam/effects.h"
#include "content/freeroam/pause_screen.h"
#include "content/world/world_builder.h"
#include "core/record/data_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/render/lens_flare.h"
#include "engine/text/icons.h"
#include "engine/ui/handlers.h"
#include "freeroam/game_play_manager.h"
#include "freeroam/game_ui_game_play.h"

namespace kb {
namespace freeroam {
namespace {

constexpr float kMusicVolume = 0.25f;  // Under the engine, which tells the driver more.
constexpr float kGlareSize = 110;      // Metres.

// Takes the Ref by value because the callbacks made from it live on in the buttons.
ChallengeActions ActionsOf(Ref<GameUI_GamePlay> front) {
  using Front = GameUI_GamePlay;
  const auto action = [front](const std::string& name, void (Front::*method)()) {
    return ChallengeActions::Action{"GameUI_GamePlay." + name, Calling(front, method)};
  };
  // Resume and closeCapture share PlayGame, so leaving a capture runs the same handler as leaving
  // the pause menu. The checkpoint's price joins two icons into one string, and needs the
  // std::string because two character pointers cannot be added.
  return {
      .start = action("Start_Event", &Front::Start_Event),
      .resume = action("PlayGame", &Front::PlayGame),
      .restart = action("RetryPause_Event", &Front::RetryPause_Event),
      .cancel = action("CancelEvent", &Front::CancelEvent),
      .returnParkour = action("BTN_ReturnParkour", &Front::BTN_ReturnParkour),
      .extraTime = {action("ExtraTime", &Front::ExtraTime), icons::kVideo},
      .extraTimeSmash = {action("ExtraTimeSmash", &Front::ExtraTimeSmash), icons::kGift},
      .nextCheckpoint = {action("BTN_NextParkourCheckpoint", &Front::BTN_NextParkourCheckpoint),
                         std::string(icons::kVideo) + icons::kDiamond},
      .doubleDrift = {action("DoubleDrift", &Front::DoubleDrift), icons::kVideo},
      .finishedContinue = action("FinishedContinue", &Front::FinishedContinue),
      .retry = action("RetryButton", &Front::RetryButton),
      .leave = action("LeaveButton", &Front::LeaveButton),
      .closeCapture = action("PlayGame", &Front::PlayGame),
  };
}

// The order counts. The stage comes before any controller, and the challenge screens come last
// because they attach to widgets that the drive and pause screens have bound.
void BuildScene() {
  GamePlayManager& stage = BuildStage();
  Object& rules = NewObject("Menu_GamePlay");
  auto& controller = rules.Add<Menu_GamePlay>();
  auto& buttons = rules.Add<GameUI_GamePlay>();
  controller.gpm = stage;
  AddSounds(controller);
  BuildDriveScreen(controller, buttons);
  BuildPauseScreen(controller, buttons);
  BuildChallengeScreens(controller, ActionsOf(buttons));
}

}  // namespace

GamePlayManager& BuildStage() {
  const OpenWorld world = BuildOpenWorld();
  auto& stage = NewObject("GamePlayManager").Add<GamePlayManager>();
  // The cast assigns just the WorldAreas base of the stage, and leaves the rest of the manager as
  // it was. The remaining fields are set one by one below.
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

// Music, clicks and effects get a source each, so that each has its own volume.
// Data_Manager::Instance must exist by now, as it is read without a check.
void AddSounds(FreeroamController& controller) {
  Object& object = controller.Owner();
  controller.musicAudioSource = object.Add<AudioSource>();
  controller.clickAudioSource = object.Add<AudioSource>();
  controller.effectAudioSource = object.Add<AudioSource>();
  controller.musicClip = World::Current().resources.Load<AudioClip>("Audios/DriveMusic");

  const Data_User& player = Data_Manager::Instance->data;
  // The music level is stored in the controller and not put on its source, unlike the other two,
  // which are set at once to 1 or 0. The player's choices are read here once; a later change has
  // to be applied separately.
  controller.musicVolume = player.music ? kMusicVolume : 0;
  controller.clickAudioSource->volume = controller.effectAudioSource->volume = player.sound ? 1 : 0;
}

}  // namespace freeroam

void RegisterFreeroam(World& world) {
  // Resources are defined before the scene is added, so their names are known by the time it is
  // built.
  DefineWorldResources(world.resources);
  freeroam::DefineEffects(world.resources);
  challenges::DefineChallenges(world.resources);
  world.AddScene({.name = "Freeroam", .build = freeroam::BuildScene, .prepare = PrepareOpenWorld});
}

}  // namespace kb
