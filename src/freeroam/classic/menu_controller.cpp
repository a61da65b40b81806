/*
 * Adds the classic map's scoring, booster, switches and camera views to the shared controller,
 * mostly by doing its own part around a call to the base method. A drift's length gathers in
 * scoreToShow; FinishedScore turns it into points and booster, while CollidedCar discards it and
 * blocks scoring for a moment. The other views that can be chosen here first leave the cinematic
 * one, which has the camera rig mounted on a point of its own.
 */
#include "freeroam/classic/menu_controller.h"

#include "core/the_manager.h"
#include "engine/math/format.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/storage/prefs.h"
#include "freeroam/hud_scripts.h"
#include "freeroam/world/nav_arrow.h"
#include "vehicle/assembly/car_keeper.h"
#include "vehicle/camera/follow_camera.h"
#include "vehicle/controller/car_controller.h"

namespace kb {
namespace {

constexpr float kBoosterPerDriftMetre = 0.5f;
constexpr Seconds kLostDriftTime = 1;
constexpr Seconds kWelcomeDelay = 1;
constexpr Color kLost{1, 0, 0};
// Indexed by the numeric value of SteeringLayout, so the entries must follow that enum's order and
// cover all its values.
constexpr float kBoosterLifts[] = {0, 40, -100};  // By steering layout.

}  // namespace

// Read from storage on each call, so there is no cached balance to keep in step.
int MenuController::Cash() const { return Service<Prefs>().GetInt(TheManager::currentPlayerName + "Cash"); }
void MenuController::AddCash(int amount) { AddToTally("Cash", amount); }

void MenuController::OnCreate() {
  FreeroamController::OnCreate();
  remainingTireTime = TheManager::tireTime;
  remainingDurability = TheManager::durability;
  ExposeZones();
  Show(rewardedVideoGameplayButtonObject, !TheManager::rewardedGameplayWatched);
}

void MenuController::OnFirstFrame() {
  // Both values are saved before any area is switched. EnableCity restores them, and DisableCity
  // multiplies the view distance, so a later reading could take the doubled view for the town's.
  defaultRange = TheManager::headLight->range;
  defaultCameraFar = TheManager::mainGamePlayCam->farClip;
  FreeroamController::OnFirstFrame();
  // The areas' volumes bring back those that the car is near.
  DisablePort();
  DisableOffroad();
  DisableAirport();
  StartRoutine(OpenMessageYield(kWelcomeDelay, "Drift to score!"));
}

void MenuController::OnFrame() {
  FreeroamController::OnFrame();
  RunWear();
  if (navArrow && !navArrow->Get<NavArrow>()->target) RemoveNavArrow();  // A speed camera, now captured.
}

void MenuController::ShowSwitches() {
  const auto show = [](const Marks& marks, bool on) {
    Show(marks.on, on);
    Show(marks.off, !on);
  };
  show(headLightMarks, headLightsOn);
  show(absMarks, vexaController->ABS);
  show(espMarks, vexaController->ESP);
  show(driftMarks, TheManager::driftExtremeMode);
  if (Wired(headLightIcon)) headLightIcon->color = headLightsOn ? kWhite : theme::kMuted;
}

void MenuController::ShowLayout(SteeringLayout layout) {
  FreeroamController::ShowLayout(layout);
  if (Wired(nosPivot)) nosPivot->offset = {0, kBoosterLifts[static_cast<int>(layout)]};
}

void MenuController::Score() {
  if (!collidedDrifting) FreeroamController::Score();
}

void MenuController::FinishedJumpScore() {
  // Each jump is rounded before it is added, which keeps the total whole: 12.6 m and 7.4 m give 13
  // + 7 = 20.
  totalJumpScore += std::rint(jumpScore);
  FreeroamController::FinishedJumpScore();
}

void MenuController::FinishedScore() {
  if (stopScore) return;
  // At ten points a metre, 23.46 m adds 235. This and ExtraNos read scoreToShow before the base
  // method finishes the drift.
  totalDriftScore += static_cast<int>(std::lrint(scoreToShow * kPointsPerDriftMetre));
  SetText(totalDriftLabel, Grouped(totalDriftScore));
  ExtraNos();
  FreeroamController::FinishedScore();
}

void MenuController::ExtraNos() {
  // The gain is capped by the room left in the tank: a 30 m drift earns 15, but only 8 go in if 8
  // are missing. A full tank ends the method below.
  const float extraNos =
      std::min(scoreToShow * kBoosterPerDriftMetre, TheManager::maxNosTank - vexaController->NoS);
  if (extraNos <= 0) return;
  vexaController->NoS += extraNos;
  const long shown = std::lrint(extraNos);
  // A gain that rounds to 0, such as 0.4, stays in the tank but isn't announced.
  if (shown == 0 || !Wired(extraNosLabel)) return;
  extraNosLabel->text = "+" + Grouped(shown);
  Replay(extraNosLabel->Owner());
}

void MenuController::CollidedCar() {
  PlayEffect("Bump", 0.5f);
  SetText(scoreTypeLabel, "LOST!");
  for (const Ref<Label>& label : {scoreTypeLabel, scoreLabel}) {
    if (Wired(label)) label->color = kLost;
  }
  StartRoutine(LostDrift());
}

Routine MenuController::LostDrift() {
  // With the length at zero, a drift that finishes during the pause banks no points and no
  // booster.
  scoreToShow = 0;
  collidedDrifting = true;
  co_await Wait(kLostDriftTime);
  collidedDrifting = false;
  prevDriftPoint = vexaController->Owner().Position();  // A slide that goes on counts from here.
  Hide(scorePopupParent);
}

void MenuController::UseTPSCamera() {
  EndCinematicView();
  FreeroamController::UseTPSCamera();
}

void MenuController::UseHoodCamera() {
  EndCinematicView();
  FreeroamController::UseHoodCamera();
}

void MenuController::UseInsideCamera() {
  EndCinematicView();
  UseMountedCamera(CameraView::Inside, TheManager::carKeeper->insideCameraTransform);
}

void MenuController::UseCinematicCamera() {
  Object* points = Wired(TheManager::cinematicCameraPositionsParent);
  if (!points || points->Children().size() < 2) return;
  // The camera button's place is kept across the switch to the chase view and put back, so this
  // view doesn't disturb the button's cycle. That switch also ends a cinematic view already
  // running, so it must come before the mode is set.
  const int buttonPlace = currentCameraModeNumber;
  UseTPSCamera();  // It brings the wheels back, and hides the other anchors.
  currentCameraModeNumber = buttonPlace;
  currentCameraMode = CameraView::Cinematic;
  usingCinematicCamera = true;
  timeCinematicCamera = 0;
  points->SetActive(true);
  previousCinematicRandom = World::Current().random.Int(0, static_cast<int>(points->Children().size()) - 1);
  Object& point = *points->Children()[previousCinematicRandom];
  MountCamera(point);
  Replay(point);
}

void MenuController::EndCinematicView() {
  if (currentCameraMode != CameraView::Cinematic) return;
  usingCinematicCamera = false;
  cinematicCo.Stop();
  Hide(finishedEventCinematicFade);
  Object& rig = TheManager::vexa_camera->Owner();
  // The parent is read before the rig is detached, since it can't be found afterwards. Detaching
  // comes before the point is hidden, so the camera isn't switched off along with it.
  Object* point = rig.Parent();
  rig.SetParent(nullptr);
  if (point) point->SetActive(false);
}

void MenuController::StopCarForVisual() {
  ResetCarInputs();
  // Set after the reset, so that the handbrake holds whatever the reset does to the inputs.
  vexaController->handbrakeInput = 1;
}

}  // namespace kb
