/*
 * Runs one race from its first frame: it draws a map, makes the road and the car, ties them to the
 * screens with callbacks, and then moves between running, paused and crashed. Two flags carry that
 * state: isGameRunning decides the traffic's time step, and crashed keeps the pause screen shut.
 * PauseGame and ResumeGame switch the flag, the physics and the car together, so a change to one
 * needs its mirror in the other. A crash leads to the revival offer, which ends in Revive or in
 * the crash view and a new run.
 */
#include "race/game_play_flow.h"

#include "core/ads/ads_manager.h"
#include "core/audio/audio_control.h"
#include "core/record/data_manager.h"
#include "engine/log/log.h"
#include "engine/physics2d/physics_2d.h"
#include "engine/render/camera.h"
#include "engine/ui/handlers.h"
#include "race/road/floating_origin.h"
#include "race/tools/parameter_scrollbar.h"

namespace kb::race {
namespace {

constexpr int kMapsInDraw = 2;
constexpr int kRevivalSeconds = 5;

}  // namespace

void GamePlayFlow::OnFirstFrame() {
  Audio_Control::Instance->audio_BG->Stop();
  Data_Manager::Instance->stategame = StateGame::Racing;
  ParameterScrollbar::Initialize();
  // On failure playerController is still null, and OnFrame reads it, so the flow is switched off
  // before it leaves for the menu.
  if (!CreateRoadAndCar()) {
    SetEnabled(false);
    return BackToMenu();
  }
  BindCar();
  BindViews();
  currentScore = 0;
  OnScoreChange();
}

bool GamePlayFlow::CreateRoadAndCar() {
  // The draw leaves out its upper bound: 0 or 1 here, which gives "map_1" or "map_2".
  const std::string mapKey = fmt::format("map_{}", 1 + World::Current().random.Int(0, kMapsInDraw));
  const std::string map = assetDataCache.GetMap(mapKey);
  const std::string car = assetDataCache.GetPlayerCar(carName);
  // Both assets are checked before either is instantiated, so a failure leaves no half-made race
  // behind.
  if (map.empty() || car.empty()) {
    log::Error("The race has no \"{}\"", map.empty() ? mapKey : carName);
    return false;
  }
  levelGenerator = Instantiate(map)->Get<LevelGenerator>();
  playerController = Instantiate(car)->Get<PlayerController>();
  return true;
}

void GamePlayFlow::BindCar() {
  const Ref self(this);
  playerController->SetRoadBound(*levelGenerator->boundLeftPoint, *levelGenerator->boundRightPoint);
  playerController->OnScore = Calling(self, &GamePlayFlow::OnScore);
  fogSkylineMovement->cameraTransform = playerController->camera->Owner();
  crashDrop = playerController->Owner().Get<PlayerDeadCrash>();
  crashDrop->OnActive = Calling(self, &GamePlayFlow::OnCrash);
  crashDrop->OnFinish = Calling(self, &GamePlayFlow::PauseGame);

  auto& origin = Owner().Add<FloatingOrigin>();
  origin.car = playerController;
  origin.road = levelGenerator;
}

void GamePlayFlow::BindViews() {
  const Ref self(this);
  playView->GasAction = Calling(playerController, &PlayerController::SetGasActive);
  playView->BrakeAction = Calling(playerController, &PlayerController::SetBrakeActive);
  playView->HornAction = Calling(playerController, &PlayerController::PlayHornSFX);
  playView->PauseGameAction = Calling(self, &GamePlayFlow::OpenPauseScreen);
  pauseView->BackToMenuAction = Calling(self, &GamePlayFlow::BackToMenu);
  pauseView->RestartAction = Calling(self, &GamePlayFlow::RestartGame);
  pauseView->ContinueAction = Calling(self, &GamePlayFlow::Continue);
  crashView->RestartAction = Calling(self, &GamePlayFlow::RestartGameFromCrash);
}

void GamePlayFlow::OnFrame() {
  // Traffic cars multiply their speed by this step, so 0 holds them where they stand.
  Vehicle::timeStep = isGameRunning ? Time().delta : 0;
  // A forward speed of 400 units a second is shown as 100.
  playView->SetSpeed(playerController->currentForwardSpeed * kShownSpeedScale);
}

// The race is only ever left while it is paused.
void GamePlayFlow::OnDestroy() { Service<Physics2D>().autoSimulation = true; }

void GamePlayFlow::OnScore(Vec3 /*position*/, int score) {
  currentScore += score;
  OnScoreChange();
}

void GamePlayFlow::OnScoreChange() { playView->SetScore(currentScore); }

void GamePlayFlow::PauseGame() {
  // A countdown left running would end in ResumeGame and undo this pause.
  CancelCountdown();
  isGameRunning = false;
  Service<Physics2D>().autoSimulation = false;
  playerController->SetEnabled(false);
}

void GamePlayFlow::ResumeGame() {
  isGameRunning = true;
  Service<Physics2D>().autoSimulation = true;
  playerController->SetEnabled(true);
}

// The request comes after an advertisement, by when the car may have crashed.
void GamePlayFlow::OpenPauseScreen() {
  if (crashed) return;
  PauseGame();
  pauseView->Show();
}

void GamePlayFlow::Continue() {
  pauseView->Hide();
  // The race stays paused until the countdown ends. The handle is kept so that a new pause or a
  // crash can stop it.
  resumeCountdown = StartRoutine(ResumeGameCountdown());
}

Routine GamePlayFlow::ResumeGameCountdown() {
  co_await playView->Coutdown();
  ResumeGame();
}

void GamePlayFlow::CancelCountdown() {
  resumeCountdown.Stop();
  Hide(playView->textCountdown);
}

// A contact is reported a step after the move that made it, so it can arrive just after a pause.
void GamePlayFlow::OnCrash() {
  crashed = true;
  CancelCountdown();
  pauseView->Hide();
  playView->Hide();
  Show_Revival();
}

void GamePlayFlow::Show_Revival() {
  Show(Pn_Revival);
  Hide(btn_nothank);
  // Two countdowns at once would both write count_revival, so an earlier one is stopped first.
  revivalCountdown.Stop();
  revivalCountdown = StartRoutine(Time_revival());
}

Routine GamePlayFlow::Time_revival() {
  // Shows 5, 4, 3, 2, 1 and 0 a second apart, so the button to decline appears after five seconds.
  // The test for 0 comes before the wait, so the last figure adds no sixth second.
  for (count_revival = kRevivalSeconds;; --count_revival) {
    SetText(txt_revival, fmt::to_string(count_revival));
    if (count_revival == 0) break;
    co_await Wait(1);
  }
  Show(btn_nothank);
}

void GamePlayFlow::BTN_revival() {
  AdsManager::instance->ShowRewardVideo(Calling(Ref(this), &GamePlayFlow::Revive), "racingmode_revival");
}

void GamePlayFlow::Revive() {
  // The exchange clears the flag as it reads it, so a repeated reward, or one that arrives after a
  // restart, does nothing.
  if (!std::exchange(crashed, false)) return;
  crashDrop->SetEnabled(false);
  crashView->Hide();  // The offer can still be declined between the video and its reward.
  playView->Show();
  Hide(Pn_Revival);
  Hide(btn_nothank);
  ResumeGame();
  playerController->Rivival();
}

void GamePlayFlow::BTN_nothank() {
  Hide(Pn_Revival);
  crashView->Show();
}

void GamePlayFlow::RestartGame() {
  pauseView->Hide();
  StartNewRun();
}

// The car goes back first, so that the new road is measured from the start.
void GamePlayFlow::RestartGameFromCrash() {
  playerController->ResetState();
  crashView->Hide();
  StartNewRun();
}

// The common end of both restarts. It clears the crash and the score, undoes the pause, and then
// resets the road, the car and the traffic lanes.
void GamePlayFlow::StartNewRun() {
  crashed = false;
  currentScore = 0;
  OnScoreChange();
  ResumeGame();
  levelGenerator->ResetState();
  playerController->ResetState();
  for (const Ref<Route>& route : levelGenerator->routes) route->ResetState();
  playView->Show();
}

void GamePlayFlow::BackToMenu() { World::Current().LoadScene("Menu"); }

}  // namespace kb::race
