// The end of a drive on the classic map and the ways out of it; the market and the video that pays.
#include "core/ads/ads_manager.h"
#include "core/loading/scene_loader_manager.h"
#include "core/the_manager.h"
#include "engine/math/format.h"
#include "engine/storage/prefs.h"
#include "engine/ui/handlers.h"
#include "freeroam/classic/menu_controller.h"
#include "freeroam/hud_scripts.h"

namespace kb {
namespace {

constexpr Seconds kLastDriftTime = 3;
constexpr Seconds kSummaryReadingTime = 1.5f;  // Longer than a last bonus takes to reach the wallet.
constexpr Seconds kExitFadeTime = 0.3f;
constexpr float kDriftPointsPerLevelPoint = 100;

std::string MapKeys() { return "Map" + TheManager::currentMapID; }

}  // namespace

void MenuController::EndDriveButton() {
  PlayGame();
  if (!std::exchange(finished, true)) StartRoutine(FinishGame());
}

Routine MenuController::FinishGame() {
  runPhase = RunPhase::kClosing;  // No challenge or speed camera may begin now.
  Hide(freeroamParent);
  OpenMessage("One last drift!");
  co_await Wait(kLastDriftTime);

  Hide(gamePlayParent);
  RemoveNavArrow();
  StopCarForVisual();
  const int best = Service<Prefs>().GetInt(MapKeys() + "BestScore");
  EndVisit();

  SetText(summaryDriftLabel, Grouped(totalDriftScore));
  SetText(summaryBestLabel, Grouped(std::max(best, totalDriftScore)));
  SetText(summaryJumpLabel, Grouped(std::lround(totalJumpScore)) + " m");
  Show(newBestMark, totalDriftScore > best);
  Replay(flashEvent);
  Show(summaryParent);
  UseCinematicCamera();
  PlayEffect("Win");
  co_await Wait(kSummaryReadingTime);

  Show(summaryButtonsParent);
  Hide(openMarketButton);
  Show(topBarParent);
  UpdateTopBar();
}

void MenuController::EndVisit() {
  if (stopScore) return;
  FinishedScore();
  UpdateDriveKM();
  SaveCurrentValues();
  SaveGame();
  stopScore = true;
}

void MenuController::SaveGame() {
  Prefs& prefs = Service<Prefs>();
  for (const std::string& owner : {MapKeys(), "Car" + TheManager::currentCarID}) {
    if (prefs.GetInt(owner + "BestScore") < totalDriftScore)
      prefs.SetInt(owner + "BestScore", totalDriftScore);
    prefs.SetFloat(owner + "TotalDrift", prefs.GetFloat(owner + "TotalDrift") + driftKM);
  }
  TheManager::AddLevelPoints(static_cast<float>(totalDriftScore) / kDriftPointsPerLevelPoint);
}

void MenuController::RestartGameButton() { StartRoutine(LeaveFor(World::Current().SceneName())); }

void MenuController::BackToGarageButton() {
  EndVisit();  // The drive's score, distances and best scores are kept, not lost with the scene.
  StartRoutine(LeaveFor("MainGarage"));
}

Routine MenuController::LeaveFor(std::string sceneName) {
  Replay(sceneLoadFade);  // It takes every touch from here on.
  co_await Wait(kExitFadeTime, Clock::kReal);
  while (!bonusesToPay.empty()) PayOldestBonus();
  SceneLoaderManager::Open(sceneName);
}

void MenuController::OpenMarket() {
  HoldDriving();
  ShowMarket(map);
  Hide(topBarParent);
  Hide(pauseParent);
  Hide(acceptBetParent);
}

void MenuController::CloseMarket() {
  HideMarket();
  if (!paused && !eventMenu && !map) {
    SetActiveAllButtons(true);
    return ReleaseDriving();
  }
  DisableBlur();
  Show(pauseParent, paused);
  Show(acceptBetParent, eventMenu);
  if (eventMenu) ShowStakeOffer();  // The stake may be within reach now.
  Show(topBarParent);
  UpdateTopBar();
}

void MenuController::WatchGameplayVideo() {
  AdsManager::instance->ShowRewardVideo(Calling(Ref<MenuController>(this), &MenuController::HandleShowResult),
                                        "GameplayCash");
}

void MenuController::HandleShowResult() {
  AddCash(kVideoCash);
  PlayEffect("Cash");
  Replay(rewardAdSuccessParent);
  Hide(rewardedVideoGameplayButtonObject);
  TheManager::rewardedGameplayWatched = true;
}

}  // namespace kb
