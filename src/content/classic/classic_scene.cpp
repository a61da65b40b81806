/*
 * Puts the classic map's scene together around one controller. RegisterClassic defines the effects
 * and adds the scene; when it is built, BuildScene makes the stage, then the controller, and then
 * the zones and screens that bind themselves to the controller's fields. The zones come from a
 * data file and reach the controller by the names of its methods, while the screens hold direct
 * calls to them.
 */
#include "content/classic/classic_scene.h"

#include "art/shapes.h"
#include "art/world/path.h"
#include "content/classic/classic_effects.h"
#include "content/classic/classic_screens.h"
#include "content/freeroam/challenge_screens.h"
#include "content/freeroam/freeroam_scene.h"
#include "content/freeroam/pause_screen.h"
#include "content/world/world_builder.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio_listener.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "freeroam/game_play_manager.h"
#include "freeroam/world/volumes.h"

namespace kb {
namespace classic {
namespace {

using Rules = MenuController;

/// An object, still without a shape, that calls these methods of the controller.
Object& AddZone(Object& parent, std::string enter, std::string exit) {
  // The name is used for the object first and moved into the trigger afterwards; after the move
  // the string can no longer be relied on.
  Object& zone = parent.AddChild(enter);
  zone.tag = "interactiveTrigger";
  auto& calls = zone.Add<InteractiveTrigger>();
  calls.voidEnterName = std::move(enter);
  calls.voidExitName = std::move(exit);
  return zone;
}

/// From under the sea to above any jump.
void CoverRect(Object& zone, const AssetValue& edges) {
  // The box is centred on height 0, so it reaches from -500 to 500. The rectangle's second axis
  // becomes the world's z: one of 40 by 30 gives a box of 40 by 1000 by 30.
  constexpr float kHeight = 1000;
  const Rect rect = outdoors::ReadRect(edges);
  zone.SetPosition({rect.Centre().x, 0, rect.Centre().y});
  zone.Add<BoxCollider>(Vec3{rect.Size().x, kHeight, rect.Size().y}).isTrigger = true;
}

/// A bubble of weightlessness. It hangs clear of the ground, so that a car can only fly through it.
void BuildBubble(Object& zone, const AssetValue& entry) {
  const float radius = entry["radius"].Float(1, 100);
  zone.SetPosition(entry["at"].AsVec3()).Add<SphereCollider>(radius).isTrigger = true;
  auto film = std::make_shared<Material>();
  film->color = theme::kCyan.WithAlpha(0.25f);
  film->blend = Blend::kAlpha;
  film->gloss = 1;
  // The film is a child, so its scale makes the sphere fit the collider's radius without scaling
  // the collider as well.
  zone.AddChild("Film")
      .SetLocalScale(Vec3(radius))
      .Add<MeshRenderer>(std::make_shared<Mesh>(shape::Sphere(24)), film)
      .castsShadows = false;
}

void BuildZones(Rules& controller) {
  const AssetValue file = AssetValue::Load("world/classic_zones.json");
  Object& zones = NewObject("Zones");
  for (const AssetValue& area : file["areas"].Items()) {
    const std::string name = area["name"].Text();
    // The method names are put together from the file: an area called Port would call EnablePort
    // and DisablePort. A new area therefore needs both methods under exactly those names.
    CoverRect(AddZone(zones, "Enable" + name, "Disable" + name), area["rect"]);
  }
  for (const AssetValue& echo : file["echoes"].Items())
    CoverRect(AddZone(zones, "AudioReverbZoneEnter", "AudioReverbZoneExit"), echo["rect"]);
  for (const AssetValue& bubble : file["bubbles"].Items())
    BuildBubble(AddZone(zones, "EnterNoGravityZone", "ExitNoGravityZone"), bubble);

  // While it is shown, it is heard from anywhere.
  constexpr float kEverywhere = 5000;
  // One echo serves the echo rectangles, whose triggers name the methods for entering and leaving.
  // It is placed once and starts inactive; its near distance of 5000 makes the car's position
  // irrelevant to its strength.
  controller.audioReverbZone = zones.AddChild("Echo");
  auto& echo = controller.audioReverbZone->Add<AudioReverbZone>();
  echo.minDistance = kEverywhere;
  echo.maxDistance = 2 * kEverywhere;
  controller.audioReverbZone->SetActive(false);
}

// Lets the shared challenge screens drive this controller without knowing its class: they get
// names and calls. The lambdas capture by reference, which is fine as they are used up before the
// function returns.
freeroam::ChallengeActions ActionsOf(const Ref<Rules>& controller) {
  using Actions = freeroam::ChallengeActions;
  const auto action = [&](const char* name, Binding::Method method) {
    return Actions::Action{Binding::NameOf(name), Calling(controller, method)};
  };
  // A boost is an action with the icon of its price beside it.
  const auto boost = [&](const char* name, Binding::Method method) {
    return Actions::Boost{action(name, method), icons::kDiamond};
  };
  return {
      .start = action("ActivateAcceptBetParent", &Rules::ActivateAcceptBetParent),
      .resume = action("PlayGame", &Rules::PlayGame),
      .restart = action("RestartEventButton", &Rules::RestartEventButton),
      .cancel = action("CancelEventButton", &Rules::CancelEventButton),
      .returnParkour = action("ReturnParkour", &Rules::ReturnParkour),
      .extraTime = boost("ExtraTime", &Rules::ExtraTime),
      .extraTimeSmash = boost("ExtraTimeSmash", &Rules::ExtraTimeSmash),
      .nextCheckpoint = boost("NextParkourCheckpoint", &Rules::NextParkourCheckpoint),
      .doubleDrift = boost("DoubleDrift", &Rules::DoubleDrift),
      .finishedContinue = action("FinishedContinue", &Rules::FinishedContinue),
      .retry = action("RetryButton", &Rules::RetryButton),
      .leave = action("LeaveButton", &Rules::LeaveButton),
      .closeCapture = action("DisableCapturedSpeed", &Rules::DisableCapturedSpeed),
  };
}

// The order matters at the start: the stage must exist before the controller can point to it, and
// the controller before the zones and screens, which write into its fields.
void BuildScene() {
  GamePlayManager& stage = freeroam::BuildStage();
  auto& controller = NewObject("MenuController").Add<Rules>();
  controller.gpm = stage;
  freeroam::AddSounds(controller);
  BuildZones(controller);
  BuildHud(controller);
  BuildMap(controller);
  BuildPanels(controller);
  freeroam::BuildPauseScreen(controller);
  freeroam::BuildChallengeScreens(controller, ActionsOf(controller));
}

}  // namespace
}  // namespace classic

// The effects are defined here, ahead of the scene, so their names are known before anything in
// the scene can ask for them.
void RegisterClassic(World& world) {
  classic::DefineEffects(world.resources);
  world.AddScene({.name = "FreeroamClassic", .build = classic::BuildScene, .prepare = PrepareOpenWorld});
}

}  // namespace kb
