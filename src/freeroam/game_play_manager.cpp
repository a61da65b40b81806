/*
 * Sets up a scene for driving and keeps its look in step with the time of day. Both managers build
 * the car through StartDriving, which first clears shared state; the open-world one then adds
 * events, traffic and graphics settings. After each frame it switches between the day and night
 * looks when the sky changes over, and moves the sun's glare along with the camera.
 */
#include "freeroam/game_play_manager.h"

#include "core/audio/audio_control.h"
#include "core/the_manager.h"
#include "engine/render/camera.h"
#include "engine/render/lens_flare.h"
#include "engine/render/material.h"
#include "engine/render/sky.h"
#include "freeroam/challenges/markers.h"
#include "vehicle/camera/follow_camera.h"

namespace kb {
namespace {

constexpr std::array<float, 3> kViewDistances{200, 350, 500};  // Metres, by graphics level.
constexpr float kDayGlare = 0.5f, kNightGlare = 0.2f;
// Must stay under the smallest view distance, 200 m, or the glare would lie beyond the far clip
// plane.
constexpr float kGlareDistance = 180;  // Within the shortest view.

/// Builds the player's car, with nothing left over from the last drive.
void StartDriving(Object& start) {
  TheManager::currentScene = "Gameplay";
  TheManager::menu = TheManager::driftMode = TheManager::driftExtremeMode = false;
  TheManager::dontApplyDownforce = TheManager::burnedTires = TheManager::boosting = false;
  Time().scale = 1;
  TheManager::CreateCarForGamePlay(start);
  TheManager::vexa_camera->TPSHeight = GamePlayManager::kFollowHeight;
  TheManager::vexa_camera->SnapBehindCar();
}

}  // namespace

void GamePlayManager::OnCreate() {
  if (Audio_Control* audio = Wired(Audio_Control::Instance)) audio->audio_BG->volume = 0;
  StartDriving(*carStartPositionMain);
  TheManager::EnableCarSounds(true);
  TheManager::EventParentInstantiate();
  EventIconRotator::ct = TheManager::vexa_camera->Owner();
  cashParent = Instantiate("CashParents/0");
  // Has to be set before ApplyGraphicsLevel, which writes to this camera.
  TheManager::mainGamePlayCam = TheManager::vexa_camera->cam;
  ApplyGraphicsLevel();

  for (Object* lit : World::Current().FindTagged("no")) nightObjects.emplace_back(lit);
  if (TheManager::trafficMode) {
    trafficSpawnerObject = Instantiate("Misc/TrafficSpawner", {.parent = TheManager::carObject.Get()});
  } else if (Wired(trafficManager)) {
    trafficManager->Destroy();
  }
}

void GamePlayManager::ApplyGraphicsLevel() {
  const int level = TheManager::currentGraphicsLevel();
  // An unknown level leaves the camera's own settings. Level 0 gives 200 m without shadows, level
  // 2 gives 500 m with them.
  if (level < 0 || level >= std::ssize(kViewDistances)) return;
  TheManager::mainGamePlayCam->farClip = kViewDistances[level];
  TheManager::mainGamePlayCam->shadows = level > 0;
}

// Applied without comparing, so the first look is right whatever nightTime held before.
void GamePlayManager::OnFirstFrame() { ApplyLook(todSky->IsNight()); }

void GamePlayManager::OnAfterFrame() {
  if (todSky->IsNight() != nightTime) ApplyLook(!nightTime);
  if (!Wired(directinalLightLensFlare) || !TheManager::mainGamePlayCam) return;
  const Daylight light = todSky->Lighting();
  // Scales a bright sun down to a largest channel of 1, so (2, 1.5, 1) becomes (1, 0.75, 0.5). The
  // 1 in the list keeps a dim sun dim and prevents division by zero.
  const Vec3 hue = light.sun / std::max({light.sun.r, light.sun.g, light.sun.b, 1.0f});
  directinalLightLensFlare->color = {hue.r, hue.g, hue.b};
  directinalLightLensFlare->Owner().SetPosition(TheManager::mainGamePlayCam->Owner().Position() +
                                                kGlareDistance * light.toSun);
}

void GamePlayManager::ApplyLook(bool night) {
  nightTime = night;
  // By day the emission is black, which hides the texture, so it needs loading only for the night.
  if (night)
    mainBuildingMaterial->emissionTexture =
        World::Current().resources.Load<Texture>("Misc/MainBuildingAtlasNight");
  mainBuildingMaterial->emission = night ? kWhite : kBlack;
  if (directinalLightLensFlare) directinalLightLensFlare->brightness = night ? kNightGlare : kDayGlare;
  for (const Ref<Object>& lit : nightObjects) {
    if (lit) lit->SetActive(night);
  }
}

void GamePlayManager::SetActiveAllDetailAreas(bool active) {
  // Each area needs at least one child. Only the first child is switched; the area object itself
  // stays as it is.
  for (const Ref<Object>& area : detailAreas) area->Children().front()->SetActive(active);
}

// Limits the cash to between 10 and ten times the desired bet, then rounds to tens, or to hundreds
// from 1,000 up. With a bet of 200, 3 gives 10, 347 gives 350, 1,234 gives 1,200 and 5,000 gives
// 2,000. The bet must be at least 1, or the limits would cross.
int GamePlayManager::roundInt(float cash) {
  const float bounded = std::clamp<float>(cash, 10, 10.0f * TheManager::desiredCashBet());
  const int step = bounded >= 1000 ? 100 : 10;
  return step * static_cast<int>(std::lrint(bounded / step));
}

void ArenaManager::OnCreate() {
  TheManager::trafficMode = false;
  StartDriving(*carPosition);
}

}  // namespace kb
