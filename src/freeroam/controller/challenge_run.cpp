/*
 * Holds the rules of a running challenge: checkpoints and laps, smash points, drift points,
 * parkour returns and the boosts bought with diamonds. Progress comes in through the checkpoint,
 * smash and drift methods, which update the dashboard and then call FinishedEvent or FailedEvent
 * when the target settles the run. Nearly all of them first check that a run of the right kind is
 * on, so late triggers and presses do nothing. Tallies and diamonds are stored per player in the
 * preferences.
 */
#include "core/the_manager.h"
#include "engine/math/format.h"
#include "engine/render/mesh_renderer.h"
#include "engine/storage/prefs.h"
#include "freeroam/challenges/markers.h"
#include "freeroam/challenges/timer_object.h"
#include "freeroam/controller/freeroam_controller.h"
#include "freeroam/hud_scripts.h"

namespace kb {
namespace {

constexpr Color kGain{0, 1, 0}, kLoss{1, 0, 0};
constexpr Seconds kSmashSeriesTime = 2;
constexpr Seconds kConfirmationTime = 2;

// Fill for a progress bar: 30 of 120 gives 0.25, and negative points give 0. A target of 0 counts
// as reached, which also avoids dividing by zero.
float Share(float points, int required) { return required > 0 ? Clamp01(points / required) : 1; }

}  // namespace

bool FreeroamController::IsRunning(EventKind kind) const {
  return runPhase == RunPhase::kRunning && eventProperties.Kind() == kind;
}

void FreeroamController::MoveCheckpointCollider() {
  if (runPhase != RunPhase::kRunning || !eventProperties.HasCheckpoints()) return;
  // Remembered before the marker moves on, because parkour returns drop the car on the checkpoint
  // last passed.
  lastCheckpointPosition = checkpoints[currentCheckpointNumber];
  Replay(cr->panelObject);
  PlayEffect("Checkpoint");

  const int next = currentCheckpointNumber + 1;
  // With 5 checkpoints, passing index 3 makes next 4, so the marker takes the last checkpoint's
  // tint and moves there. Passing index 4 makes next 5 and falls through to the end-of-course
  // rules.
  if (next + 1 == std::ssize(checkpoints)) cr->mainSprite->tint = kLastCheckpointTint;
  if (next < std::ssize(checkpoints)) return MoveMarkerTo(next);

  if (IsRunning(EventKind::kTimeTrial) && eventProperties.lap > 0) {
    cr->mainSprite->tint = kTimeTrialTint;
    // The lap is counted as it ends. With lap = 3, a count that rises to 2 sends the marker back
    // to checkpoint 0, and one that rises to 3 ends the run.
    SetText(currentLapLabel, fmt::to_string(++currentLap));
    if (currentLap < eventProperties.lap) return MoveMarkerTo(0);
  }
  if (IsRunning(EventKind::kDriftExtreme)) {
    // The open slide is banked before the comparison, so that its points count at the last
    // checkpoint.
    FinishedScore();
    if (currentDriftPoints < eventProperties.requiredPointsToComplete) return FailedEvent();
  }
  FinishedEvent();
}

// Indexes start at 0, so the index of the next checkpoint is also the number already passed, and
// it goes back to 0 on a new lap.
void FreeroamController::MoveMarkerTo(int checkpoint) {
  currentCheckpointNumber = checkpoint;
  checkpointCollider->SetPosition(checkpoints[checkpoint]->Position());
  // Only the running kind's dashboard is on show.
  for (const Ref<Label>& passed : {completedCheckpointLabel, parkourCompleted, driftCurrentCheckpointLabel})
    SetText(passed, fmt::to_string(checkpoint));
}

void FreeroamController::ReturnParkour() {
  if (IsRunning(EventKind::kParkour)) DropCarOn(lastCheckpointPosition);
}

// Any respawn under way is aborted first. The car is placed above the spot and falls onto it; with
// no place recorded it is not moved.
void FreeroamController::DropCarOn(const Ref<Object>& place) {
  AbortRespawn();
  resetingCar = true;
  if (Wired(place)) PlaceCar(place->Position() + kDropHeight * kUp, place->Rotation());
  DisableReturnParkourAdvisor();
}

void FreeroamController::ActivateReturnParkourAdvisor() {
  if (IsRunning(EventKind::kParkour)) Show(returnParkourAdvisorParent);
}

void FreeroamController::FalledFromParkour() {
  if (!IsRunning(EventKind::kParkour)) return;
  TheManager::ScaleTweener(returnParkourButton);
  ActivateReturnParkourAdvisor();
}

void FreeroamController::DisableReturnParkourAdvisor() { Hide(returnParkourAdvisorParent); }

// Keeps a running total and a short series for the pop-up. Points may be negative: +10 and then -4
// within two seconds shows +6. Each hit restarts the coroutine that ends the series, so the series
// lasts until two seconds pass without a hit.
void FreeroamController::StreetShowPointUp(int point) {
  if (!IsRunning(EventKind::kStreetShow)) return;
  smashPoints += point;
  tempSmashPoints += point;
  SetText(smashPointLabel, fmt::format("Smash:  {}{}", tempSmashPoints > 0 ? "+" : "", tempSmashPoints));
  if (smashPointLabel) smashPointLabel->color = tempSmashPoints > 0 ? kGain : kLoss;
  Replay(smashPointParent);
  smashCo.Stop();
  smashCo = StartRoutine(SmashPointsCoroutine());
  // Comes last because it may finish the event.
  SetStreetShowSliderValue();
}

Routine FreeroamController::SmashPointsCoroutine() {
  co_await Wait(kSmashSeriesTime);
  Hide(smashPointParent);
  tempSmashPoints = 0;
}

// The bar stops at empty, but the label shows a total below zero, in red.
void FreeroamController::SetStreetShowSliderValue() {
  SetFill(streetShowSlider, Share(smashPoints, eventProperties.requiredPointsToComplete));
  SetText(streetShowCurrentPointsLabel, Grouped(smashPoints));
  if (streetShowCurrentPointsLabel) streetShowCurrentPointsLabel->color = smashPoints < 0 ? kLoss : kGain;
  if (smashPoints >= eventProperties.requiredPointsToComplete) FinishedEvent();
}

void FreeroamController::SetDriftExtremeDashboard() {
  SetFill(driftExtremeSlider, Share(currentDriftPoints, eventProperties.requiredPointsToComplete));
  // Rounded down, so that it never shows a target that has not been reached.
  SetText(driftExtremeCurrentPointsLabel, Grouped(static_cast<int>(currentDriftPoints)));
}

void FreeroamController::DriftPointsBanked() {
  if (!IsRunning(EventKind::kDriftExtreme)) return;
  SetDriftExtremeDashboard();
  // Only a timed drift is won the moment the target is reached; otherwise the points are judged at
  // the last checkpoint.
  if (eventProperties.IsTimed() && currentDriftPoints >= eventProperties.requiredPointsToComplete)
    FinishedEvent();
}

void FreeroamController::ShowBoost() {
  const auto offer = [](const Ref<Button>& button, const Ref<Label>& price) {
    Show(button);
    SetText(price, fmt::to_string(eventBoostDiamond()));
  };
  if (IsRunning(EventKind::kTimeTrial)) offer(extraTimeTrialButton, extraTimeTrialDiamondLabel);
  if (IsRunning(EventKind::kParkour)) offer(nextCheckpointParkourButton, nextCheckpointDiamondLabel);
  if (IsRunning(EventKind::kStreetShow)) offer(extraTimeSmashButton, extraTimeSmashDiamondLabel);
  if (IsRunning(EventKind::kDriftExtreme)) offer(doubleDriftButton, doubleDriftDiamondLabel);
  DiamondsChanged();
}

void FreeroamController::HideBoosts() {
  EndDoubleDrift();
  for (const Ref<Button>& button :
       {extraTimeTrialButton, extraTimeSmashButton, nextCheckpointParkourButton, doubleDriftButton})
    Hide(button);
  False_extraTimeParent();
}

void FreeroamController::ExtraTime() {
  // PayForBoost stands last because it takes the diamonds; with no run or no timer it is not
  // reached and nothing is charged.
  if (runPhase != RunPhase::kRunning || !timerClass || !PayForBoost()) return;
  timerClass->time += static_cast<Seconds>(ExtraSeconds());
  ConfirmBoost(fmt::format("额外时间： +{} 秒！", ExtraSeconds()));
}

void FreeroamController::NextParkourCheckpoint() {
  if (!IsRunning(EventKind::kParkour)) return;
  if (StoredDiamonds() <= 0) return LackDiamonds();
  // Must come before the drop, since it records the checkpoint that the car is then put on.
  // Skipping the last one goes through FinishedEvent and wins the run.
  MoveCheckpointCollider();
  DropCarOn(lastCheckpointPosition);
  AddToTally("Diamond", -eventBoostDiamond());
  DiamondsChanged();
  ConfirmBoost("已移动到下一个检查点!");
}

void FreeroamController::ConfirmBoost(std::string_view text) {
  SetText(extraTimeLabel, text);
  Replay(extraTimeParent);
  PlayEffect("Reward");
  // Scheduled by name, so the string has to follow if the method is renamed.
  Invoke("False_extraTimeParent", kConfirmationTime);
}

void FreeroamController::False_extraTimeParent() { Hide(extraTimeParent); }

// Reads the same key that AddToTally writes for "Diamond", so the two must go on building it
// alike.
int FreeroamController::StoredDiamonds() const {
  return Service<Prefs>().GetInt(TheManager::currentPlayerName + "Diamond");
}

// A negative amount takes away from the tally, which is how boosts are charged.
void FreeroamController::AddToTally(std::string_view name, int amount) {
  Service<Prefs>().AddToInt(fmt::format("{}{}", TheManager::currentPlayerName, name), amount);
}

}  // namespace kb
