/*
 * Takes a challenge from offer to running. EnterEvent copies the challenge and shows the offer;
 * StartEvent takes the stake, clears any earlier run and launches StartRun, which lays out the
 * course, fills the dashboard for that kind, puts the car on its start and hands over to
 * CountDownChallenge, which ends in Go. The gate is runPhase: StartEvent sets it to kStarting and
 * Go to kRunning, and an offer can be made or withdrawn only at kNone. A retry takes the same
 * path, so the steps reset or reuse what the last run left.
 */
#include "core/the_manager.h"
#include "engine/math/format.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/resources.h"
#include "freeroam/challenges/markers.h"
#include "freeroam/challenges/timer_object.h"
#include "freeroam/controller/freeroam_controller.h"
#include "freeroam/game_play_manager.h"
#include "freeroam/hud_scripts.h"
#include "freeroam/traffic/traffic_spawner.h"
#include "vehicle/controller/car_controller.h"
#include "vehicle/controls/touch_controls.h"

namespace kb {
namespace {

constexpr Seconds kFadeTime = 1;
constexpr Seconds kCountdownLead = 0.5f, kBeat = 1;
constexpr float kStartHeight = 0.5f;  // Metres from the ground to the origin of a car at rest.

// The offer panel and the dashboard may name one challenge differently. An empty dashboard title
// also tells StartEvent that there is nothing to run.
struct Titles {
  std::string_view offer, dashboard;
};

/// Empty for what is no challenge.
Titles TitlesOf(EventKind kind) {
  switch (kind) {
    case EventKind::kTimeTrial:
      return {"计时赛", "计时赛"};
    case EventKind::kParkour:
      return {"跑酷", "PARKOUR CHALLENGE"};
    case EventKind::kStreetShow:
      return {"街道-X", "SMASH-X"};
    case EventKind::kDriftExtreme:
      return {"漂移-X", "漂移-X"};
    default:
      return {};
  }
}

std::string GoalOf(const EventRecord& event) {
  const std::string points = Grouped(event.requiredPointsToComplete);
  switch (event.Kind()) {
    case EventKind::kTimeTrial:
      // With lap = 3 and time = 90 this reads "Drive 3 laps in 90 seconds"; with lap = 0 the goal
      // is the checkpoints alone.
      if (event.lap > 0) return fmt::format("Drive {} laps in {} seconds", event.lap, event.time);
      return fmt::format("Pass every checkpoint in {} seconds", event.time);
    case EventKind::kParkour:
      return "Cross the decks without falling off";
    case EventKind::kStreetShow:
      return fmt::format("Smash green boxes for {} points in {} seconds", points, event.time);
    case EventKind::kDriftExtreme:
      if (event.driftCheckpointMode) return fmt::format("Drift {} points by the last checkpoint", points);
      return fmt::format("Drift {} points in {} seconds", points, event.time);
    default:
      return {};
  }
}

}  // namespace

// The terms are copied, but eventObject still refers to the object in the world, whose position
// later serves as the start of a course with checkpoints.
void FreeroamController::EnterEvent(EventProperties& event) {
  if (runPhase != RunPhase::kNone) return;
  eventProperties = event;
  eventObject = event.Owner();
  ActivateEventTriggerParent();
}

void FreeroamController::ActivateEventTriggerParent() {
  SetText(acceptWinCashLabel, Grouped(eventProperties.winCash));
  SetText(eventGoalLabel, GoalOf(eventProperties));
  // A kind without an offer title leaves the label as it was.
  if (const Titles titles = TitlesOf(eventProperties.Kind()); !titles.offer.empty())
    SetText(eventTitleLabel, titles.offer);
  Show(eventTriggerParent);
  Show(firstParent);
  PlayEffect("Notice");
}

void FreeroamController::CancelEventTrigger() {
  if (runPhase != RunPhase::kNone) return;
  Hide(eventTriggerParent);
  Hide(topBarParent);
  // A waived stake belongs to the offer on show; if it were kept, the next challenge would be free
  // too.
  zeroLose = false;
}

void FreeroamController::StartEvent() {
  vexaController->SetEnabled(true);
  UseTPSCamera();
  // Comes before the new run is set up, so that on a retry the old countdown and timer can't act
  // on it.
  StopRun();
  if (!zeroLose) AddCash(-eventProperties.loseCash);
  SetActiveAllButtons(true);
  Hide(gpm->cashParent);
  Show(faderpanel);
  Replay(faderEvent);
  Show(leaveEventButton);
  // Counted on acceptance, before the outcome is known.
  AddToTally("TotalLose", 1);

  const Titles titles = TitlesOf(eventProperties.Kind());
  if (titles.dashboard.empty()) return;
  // From here on EnterEvent and CancelEventTrigger return at once, so the offer can't change under
  // the routine.
  runPhase = RunPhase::kStarting;
  SetText(currentDashboardTitleLabel, titles.dashboard);
  Show(eventShield);
  Show(eventLoadingParent, !eventProperties.HasCheckpoints());
  eventCo = StartRoutine(StartRun());
}

// Clears what acts on a run, but leaves runPhase, the course and the marker alone: the caller sets
// the phase, and a retry may reuse the other two.
void FreeroamController::StopRun() {
  for (RoutineHandle* routine : {&eventCo, &countdownCo, &resultsCo, &smashCo}) routine->Stop();
  // The member is emptied before the object goes, so it doesn't keep referring to a destroyed
  // timer.
  if (timerClass) std::exchange(timerClass, nullptr)->Owner().Destroy();
  Hide(starterWaitParent);
  Hide(eventShield);
  Hide(smashPointParent);
  HideBoosts();
}

Routine FreeroamController::StartRun() {
  // Measured in real time because the game's clock may still be stopped; its scale goes back to 1
  // only further down.
  co_await Wait(kFadeTime, Clock::kReal);
  Hide(eventShield);
  Hide(topBarParent);
  Hide(eventTriggerParent);
  DisableBlur();
  Time().scale = 1;
  TheManager::EnableCarSounds(true);
  TheManager::RefillNOSTank();
  ShowFreeRoam(false);
  // Has to precede the switch, since the starters read `checkpoints` for their totals and the
  // marker. If the course can't be created, the run is called off before the countdown.
  if (!LayOutCourse()) co_return CancelEvent();

  switch (eventProperties.Kind()) {
    case EventKind::kTimeTrial:
      StartTimeTrial();
      break;
    case EventKind::kParkour:
      StartParkour();
      break;
    case EventKind::kStreetShow:
      StartStreetShow();
      break;
    default:
      // Only drift is left here, because StartEvent turns away kinds without a dashboard title.
      StartDriftExtreme();
  }
  // Follows the switch because the timed dashboards first point currentTimerLabel at their own
  // label.
  if (eventProperties.IsTimed()) SetText(currentTimerLabel, ClockText(eventProperties.time));
  PutCarOnStart();
  Show(gamePlayParent);
  RunPrepared();
  countdownCo = StartRoutine(CountDownChallenge());
}

void FreeroamController::ShowTraffic(bool shown) {
  if (gpm->trafficSpawnerObject) Show(gpm->trafficSpawnerObject->Get<TrafficSpawner>()->carsParent, shown);
}

void FreeroamController::ShowFreeRoam(bool roaming) {
  ShowTraffic(roaming);
  Show(TheManager::currentEventParent, roaming);
  Show(freeroamParent, roaming);
  Show(pauseFreeroamParent, roaming);
  Show(pauseChallangeParent, !roaming);
  Show(dashboardParent, !roaming);
}

bool FreeroamController::LayOutCourse() {
  // Nothing on a parkour gets used up, so a retry keeps it.
  if (!courseParent || eventProperties.Kind() != EventKind::kParkour) {
    if (courseParent) courseParent->Destroy();
    courseParent = Instantiate(eventProperties.CoursePath(PlacedEventLevel()));
    if (!courseParent) return false;
    if (eventProperties.Kind() == EventKind::kParkour || !eventProperties.HasCheckpoints()) {
      for (MeshRenderer* renderer : courseParent->GetAllInChildren<MeshRenderer>())
        renderer->castsShadows = false;
    }
  }
  checkpoints = courseParent->Get<CheckPointKeeper>()->checkpoints;
  return true;
}

void FreeroamController::PlaceMarker(std::string_view markerPath, Color tint, const Ref<Label>& total) {
  // A marker that already exists is reused, and then markerPath has no effect. The tint is set
  // each time, and the marker goes back to the first checkpoint.
  if (!checkpointCollider) checkpointCollider = Instantiate(markerPath);
  Show(checkpointCollider);
  cr = checkpointCollider->Get<CheckpointRotator>();
  cr->mainSprite->tint = tint;
  SetText(total, fmt::to_string(checkpoints.size()));
  MoveMarkerTo(0);
}

void FreeroamController::StartTimeTrial() {
  SetText(extraTimeTimeLabel, fmt::format("+{} secs", ExtraSeconds()));
  currentLap = 0;
  Show(timeTrialLapParent, eventProperties.lap > 0);
  SetText(totalLapLabel, fmt::to_string(eventProperties.lap));
  SetText(currentLapLabel, "0");
  currentTimerLabel = timeTrialTimerLabel;
  Show(timeTrialDashboardParent);
  PlaceMarker("Events/CheckpointCollider", kTimeTrialTint, totalCheckpointLabel);
}

void FreeroamController::StartParkour() {
  TheManager::dontApplyDownforce = true;
  // Until a checkpoint is reached, a return leads to the challenge point itself.
  lastCheckpointPosition = eventObject;
  Hide(restartCarButton);
  Show(returnParkourButton);
  DisableReturnParkourAdvisor();
  Show(parkourDashboardParent);
  PlaceMarker("Events/CheckpointColliderParkour", kParkourTint, parkourTotal);
}

void FreeroamController::StartStreetShow() {
  SetText(extraTimeSmashLabel, fmt::format("+{} secs", ExtraSeconds()));
  smashPoints = tempSmashPoints = 0;
  SetStreetShowSliderValue();
  SetText(streetShowRequiredPointsLabel, Grouped(eventProperties.requiredPointsToComplete));
  currentTimerLabel = streetShowTimerLabel;
  Show(streetShowDashboardParent);
}

void FreeroamController::StartDriftExtreme() {
  Hide(gpm->detailAreasParent);
  FinishedScore();  // A slide from before the start is no part of the run.
  // Zeroed after the banking above, so that anything it added is dropped.
  currentDriftPoints = 0;
  SetDriftExtremeDashboard();
  SetText(driftExtremeRequiredPointsLabel, Grouped(eventProperties.requiredPointsToComplete));
  currentTimerLabel = driftExtremeTimerLabel;
  Show(driftExtremeDashboardParent);
  Show(driftExtremeTimeParent, eventProperties.IsTimed());
  Show(driftExtremeCheckpointParent, eventProperties.HasCheckpoints());
  if (eventProperties.HasCheckpoints())
    PlaceMarker("Events/DriftCheckpoint", kDriftTint, driftTotalCheckpointsLabel);
}

void FreeroamController::PutCarOnStart() {
  // With checkpoints the run starts at the challenge point; without them the course's first entry
  // is the start, so that list must not be empty. A start at height 12 puts the car's origin at
  // 12.5.
  const Ref<Object> start = eventProperties.HasCheckpoints() ? eventObject : checkpoints.front();
  AbortRespawn();
  if (Wired(start)) PlaceCar(start->Position() + kStartHeight * kUp, start->Rotation());
  StartRoutine(KeepCarSamePlace());
  ResetCarInputs();
}

// The counts come 0.5, 1.5 and 2.5 seconds in, Go at 3.5, and the panel leaves at 4.5. If the
// routine is stopped earlier, StopRun hides the panel.
Routine FreeroamController::CountDownChallenge() {
  constexpr std::pair<const char*, const char*> kCounts[] = {{"3", "Three"}, {"2", "Two"}, {"1", "One"}};
  const auto call = [this](std::string_view text, std::string_view clip) {
    PlayEffect(clip);
    SetText(starterWaitLabel, text);
    Replay(starterWaitParent);
  };

  vexaController->canControl = false;
  SetText(starterWaitLabel, "");
  Show(starterWaitParent);
  co_await Wait(kCountdownLead);
  for (const auto& [text, clip] : kCounts) {
    call(text, clip);
    co_await Wait(kBeat);
  }
  // Control is handed over before the word appears, so the player can drive as soon as "GO!"
  // shows.
  Go();
  call("GO!", "Go");
  co_await Wait(kBeat);
  Hide(starterWaitParent);
}

void FreeroamController::Go() {
  runPhase = RunPhase::kRunning;
  ShowBoost();
  if (eventProperties.IsTimed()) {
    // The clock is created only now, so the countdown uses up none of the time. StopRun destroys
    // it.
    timerClass = Instantiate("TimerObject")->Get<TimerObject>();
    timerClass->time = eventProperties.time;
    timerClass->mc = this;
  }
  if (eventProperties.Kind() == EventKind::kDriftExtreme) SetDriftHandling(true);
  vexaController->canControl = true;
  vexaController->handbrakeInput = 0;
  // The pedal was zeroed by ResetCarInputs on the start line, so it is triggered anew once the car
  // can be controlled.
  if (Wired(gasButton)) gasButton->Pressed();
}

// Sets both switches to one value, unlike DriftGripButton, which flips them. While
// driftExtremeMode is on, ReturnToGrip leaves driftMode alone, so resetting the inputs doesn't end
// the drift handling.
void FreeroamController::SetDriftHandling(bool drifting) {
  TheManager::driftExtremeMode = TheManager::driftMode = drifting;
  ApplyWheelFriction();
  ShowSwitches();
}

}  // namespace kb
