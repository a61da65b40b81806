/*
 * Takes a challenge from its decision to the return to free driving. A win is saved and paid at
 * once; a coroutine then shows the banner, the prize and the buttons, and the player either closes
 * the results or retries. The run phase guards each step: only a running challenge can be decided,
 * and only a decided one can be closed or retried. CancelEvent brings the phase back to none and
 * clears away what the run made. Calls such as ResultsOpened, CountUpBegan and ResultsClosing let
 * a derived controller add its own effects.
 */
#include "core/the_manager.h"
#include "engine/math/format.h"
#include "engine/storage/prefs.h"
#include "freeroam/challenges/timer_object.h"
#include "freeroam/controller/freeroam_controller.h"
#include "freeroam/game_play_manager.h"
#include "freeroam/hud_scripts.h"
#include "vehicle/controller/car_controller.h"

namespace kb {
namespace {

// All in real time.
constexpr Seconds kFlashTime = 0.1f, kBannerTime = 3;
constexpr Seconds kPageTime = 0.2f, kSlideTime = 1, kCountUpTime = 2;
constexpr Seconds kClosingTime = 0.2f;

}  // namespace

int FreeroamController::PlacedEventLevel() const {
  return TheManager::currentEventParent->Get<EventKeeper>()->eventLevel;
}

// Pays before the results are shown, which is why ShowPrize has to subtract the prize again to
// count up to it.
void FreeroamController::SaveEvent() {
  Service<Prefs>().SetInt(eventProperties.DoneKey(PlacedEventLevel()), 1);
  AddCash(eventProperties.winCash);
}

void FreeroamController::FinishedEvent() {
  if (runPhase != RunPhase::kRunning) return;
  // Set before anything is paid, so a second finish or a late failure in the same run returns at
  // the check above.
  runPhase = RunPhase::kDecided;
  SaveEvent();
  RemoveWonEvent();
  AddToTally(fmt::format("CurrentCompletedEventCount{}", PlacedEventLevel()), 1);
  AddToTally("TotalLose", -1);
  AddToTally("TotalWin", 1);

  StopRun();
  EndRunRules();
  SetActiveAllButtons(false);
  // Only hidden here; CancelEvent destroys it.
  if (checkpointCollider) Hide(checkpointCollider);
  if (eventProperties.Kind() == EventKind::kTimeTrial) Hide(courseParent);
  resultsCo = StartRoutine(FinishedGameCoroutine(true, eventProperties.winCash));
}

void FreeroamController::RemoveWonEvent() {
  if (Wired(eventObject)) eventObject->Get<EventProperties>()->DestroyEvent();
}

void FreeroamController::FailedEvent() {
  // The slide that the clock cuts short still counts, and may win.
  if (IsRunning(EventKind::kDriftExtreme)) FinishedScore();
  // Checked after the slide is banked, because banking may itself have won the run.
  if (runPhase != RunPhase::kRunning) return;
  runPhase = RunPhase::kDecided;
  StopRun();
  resultsCo = StartRoutine(FinishedGameCoroutine(false, 0));
}

// Runs on real time throughout, so the time scale cannot hold it up. It first hides the parts that
// earlier results may have left on show, then reveals them page by page.
Routine FreeroamController::FinishedGameCoroutine(bool finished, int prize) {
  for (const Ref<Object>& part : {finishedTopLeftText, finishedCashPivot, finishedTotalParent,
                                  continueButtonWidgetObject, finalButtonsParent, gamePlayParent})
    Hide(part);
  SetText(finishedCashLabel, "0");
  ResultsOpened();
  Replay(flashEvent);
  co_await Wait(kFlashTime, Clock::kReal);

  ResetCarInputs();
  // Set after the inputs are reset, so that the car is held by the handbrake behind the results.
  vexaController->handbrakeInput = 1;
  Show(finishedParent);
  Show(finishedTextParent, finished);
  Show(eventFailedParent, !finished);
  TheManager::ScaleTweener(eventFinishedScalePivot);
  PlayEffect(finished ? "Win" : "Lose");
  co_await Wait(kBannerTime, Clock::kReal);

  if (finished) co_await ShowPrize(prize);
  ShowResultButtons(finished);
}

// Counts the prize and the wallet together. With 1,500 in the wallet after a prize of 500, the
// wallet label starts at 1,000, passes 1,250 halfway and ends at 1,500.
Routine FreeroamController::ShowPrize(int prize) {
  // The wallet already holds the prize.
  const auto count = [this, prize](int counted) {
    SetText(finishedCashLabel, Grouped(counted));
    SetText(cashLabel, Grouped(Cash() - prize + counted));
  };

  Replay(flashEvent);
  co_await Wait(kFlashTime, Clock::kReal);
  Hide(finishedTextParent);
  for (const Ref<Object>& part : {finishedTotalParent, finishedTopLeftText, topBarParent}) Show(part);
  TheManager::ScaleTweener(eventFinishedScalePivot);
  SetText(diamondLabel, Grouped(StoredDiamonds()));
  count(0);
  co_await Wait(kPageTime, Clock::kReal);
  Show(finishedCashPivot);
  co_await Wait(kSlideTime, Clock::kReal);
  // Nothing to count, so the effects and the sound are skipped too.
  if (prize == 0) co_return;

  CountUpBegan();
  for (float share = 0; share < 1; share += Time().realDelta / kCountUpTime) {
    count(static_cast<int>(std::lround(share * prize)));
    co_await NextFrame();
  }
  // The loop ends once the share reaches 1 without showing it, so the exact total is written here.
  count(prize);
  PlayEffect("Cash");
}

void FreeroamController::ShowResultButtons(bool finished) {
  Show(finished ? continueButtonWidgetObject : finalButtonsParent);
}

void FreeroamController::FinishedContinue() {
  if (runPhase == RunPhase::kDecided) resultsCo = StartRoutine(CloseResults(true));
}

void FreeroamController::LeaveButton() {
  if (runPhase == RunPhase::kDecided) resultsCo = StartRoutine(CloseResults(false));
}

Routine FreeroamController::CloseResults(bool finished) {
  // From here on, Continue, Leave and Retry are ignored.
  runPhase = RunPhase::kClosing;
  Show(faderpanel);
  Hide(faderEvent);
  ResultsClosing(finished);
  co_await Wait(kClosingTime, Clock::kReal);
  HideResults();
  CancelEvent();
  ResultsClosed(finished);
}

// Goes straight into StartEvent without CancelEvent. The offer's parent is shown again, but
// without its first page.
void FreeroamController::RetryButton() {
  if (runPhase != RunPhase::kDecided) return;
  Time().scale = 0;
  HideResults();
  Hide(firstParent);
  Show(eventTriggerParent);
  StartEvent();
}

void FreeroamController::HideResults() {
  Hide(finishedParent);
  Hide(eventFailedParent);
  Hide(topBarParent);
  // Stopped before the chase view is set; a cut still waiting for its fade would otherwise mount
  // the camera on a cinematic point again.
  cinematicCo.Stop();
  usingCinematicCamera = false;
  TheManager::EnableCarSounds(true);
  UseTPSCamera();
}

// On a win this runs twice, from FinishedEvent and again from CancelEvent, so each step must bear
// repeating. After a loss it waits for CancelEvent.
void FreeroamController::EndRunRules() {
  TheManager::dontApplyDownforce = false;
  if (eventProperties.Kind() == EventKind::kDriftExtreme) SetDriftHandling(false);
  Show(gpm->cashParent);
  Show(restartCarButton);
  for (const Ref<Object>& part :
       {timeTrialDashboardParent, parkourDashboardParent, streetShowDashboardParent,
        driftExtremeDashboardParent, returnParkourButton, returnParkourAdvisorParent, leaveEventButton})
    Hide(part);
}

void FreeroamController::CancelEvent() {
  runPhase = RunPhase::kNone;
  zeroLose = false;
  StopRun();
  EndRunRules();
  for (Ref<Object>* made : {&courseParent, &checkpointCollider}) {
    // Emptying the references lets a later cancel pass over them.
    if (*made) std::exchange(*made, nullptr)->Destroy();
  }
  if (eventProperties.Kind() == EventKind::kParkour && !restartingCar) ExitNoGravityZone();

  Time().scale = 1;
  Hide(finishedParent);
  Show(gamePlayParent);
  ShowFreeRoam(true);
  SetActiveAllButtons(true);
  vexaController->SetEnabled(true);
  vexaController->canControl = true;
  ResetCarInputs();
}

}  // namespace kb
