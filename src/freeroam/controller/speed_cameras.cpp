/*
 * Handles roadside speed cameras, from the info card to the reward for passing fast enough.
 * Entering one copies its data into the controller and compares the car's speed with the required
 * one. A fast enough pass is paid first and then shown with the game stopped and the view turned
 * on the car. Payment destroys the camera object, so the display works from the copies.
 */
#include "core/the_manager.h"
#include "engine/storage/prefs.h"
#include "freeroam/challenges/markers.h"
#include "freeroam/controller/freeroam_controller.h"
#include "freeroam/hud_scripts.h"
#include "vehicle/camera/follow_camera.h"
#include "vehicle/controller/car_controller.h"

namespace kb {
namespace {

constexpr float kLeastNoticedSpeed = 30;  // km/h
constexpr Seconds kInfoTime = 4;
constexpr float kCashPerLevelPoint = 10, kLevelPointsPerCup = 10;
constexpr Vec3 kShotPivot{0, -0.5f, 0.7f};
constexpr int kHighestEventLevel = 10;

}  // namespace

void FreeroamController::EventInfo(const Object& eventPropertiesObject) {
  const auto& event = *eventPropertiesObject.Get<EventProperties>();
  if (runPhase != RunPhase::kNone || event.eventName != "SpeedCamera") return;
  SetText(fastEventNameLabel, SpeedCameraKeeper::kTitle);
  SetText(fastEventPurposeLabel, eventPropertiesObject.Get<SpeedCameraKeeper>()->RequiredSpeedText());
  SetText(fastEventCashLabel, fmt::to_string(event.cashReward));
  Show(fastEventInfoParent);
  // Without this, the timer of an earlier card would hide the new one before its four seconds are
  // up.
  CancelInvoke("HideEventInfo");
  Invoke("HideEventInfo", kInfoTime);
}

// Ignored while an event run is in any phase. The camera must have an EventIconRotator among its
// children, as the first one found supplies the direction of the shot.
void FreeroamController::EnterSpeedCamera(Object& camera) {
  if (runPhase != RunPhase::kNone) return;
  eventProperties = *camera.Get<EventProperties>();
  eventObject = camera;
  speedCameraRot = camera.GetAllInChildren<EventIconRotator>().front()->Owner().Rotation();
  requiredSpeed = camera.Get<SpeedCameraKeeper>()->requiredSpeed;
  SpeedCamera();
}

// With 120 required, 120 is paid, 80 only plays the sound and 20 does nothing. The required speed
// is tested first, so a camera set below 30 can still pay.
void FreeroamController::SpeedCamera() {
  currentSpeed = vexaController->speed;
  if (currentSpeed >= requiredSpeed) {
    PayForCapture();
    ShowCapture();
  } else if (currentSpeed >= kLeastNoticedSpeed) {
    PassedTooSlowly();
  }
}

void FreeroamController::PassedTooSlowly() { PlayEffect("SpeedCaptured"); }

void FreeroamController::PayForCapture() {
  const EventRecord& camera = eventProperties;
  SaveEvent();
  Service<Prefs>().SetInt(TheManager::currentPlayerName + camera.DoneKey(PlacedEventLevel()), 1);
  AddCash(camera.winCash + camera.loseCash + TheManager::currentBonus());
  // A cash reward of 500 and a cup reward of 3 give 50 + 30 = 80 level points.
  TheManager::AddLevelPoints(camera.cashReward / kCashPerLevelPoint + camera.cupReward * kLevelPointsPerCup);
  CheckForNextLeague();
  AddToTally("TotalWin", 1);
  if (Wired(eventObject)) eventObject->Destroy();
}

void FreeroamController::ShowCapture() {
  Time().scale = 0;
  PlayEffect("SpeedCaptured");
  TheManager::EnableCarSounds(false);
  Hide(gamePlayParent);
  Hide(fastEventInfoParent);
  SetText(speedCamCapturedCashLabel, fmt::to_string(eventProperties.cashReward));
  // Converted for display only, as the test was made in km/h. Rounding goes up: 100 km/h is 62.1
  // mph and shows as 63.
  SetText(speedCapturedSpeedLabel, fmt::format("{:.0f}", std::ceil(currentSpeed * mileMultiplier)));
  Replay(speedCapturedParent);
  Replay(flash);
  ResetCarInputs();

  // The view swings round to see the car from the front, as the camera did.
  UseTPSCamera();
  Vexa_Camera30& view = *TheManager::vexa_camera;
  // The shake is turned off so that it does not disturb the pose set below.
  if (Wired(view.cameraShakeTween)) view.cameraShakeTween->SetEnabled(false);
  view.Owner().SetEuler({speedCameraRot.x, ToEuler(speedCameraRot).y - 180, speedCameraRot.z});
  view.pivot->SetLocalPosition(kShotPivot);
}

void FreeroamController::CheckForNextLeague() {
  Prefs& prefs = Service<Prefs>();
  const std::string key = TheManager::currentPlayerName + "CurrentEventLevel";
  const int earned = TheManager::currentEventLevel();
  // Nothing happens at the top level or when the stored level is already the earned one. With 3
  // stored and 4 earned, 4 is written before NextLeague runs, so the step is taken once.
  if (prefs.GetInt(key) == kHighestEventLevel || prefs.GetInt(key) == earned) return;
  prefs.SetInt(key, earned);
  NextLeague();
}

void FreeroamController::NextLeague() { SetEventLevel(TheManager::currentEventLevel()); }

void FreeroamController::SetEventLevel(int level) {
  eventLevel = level;
  // Kept within 1 to 10 for uses that cannot take a zero: 0 becomes 1, and 12 becomes 10. The
  // plain level is kept beside it.
  eventLevelNoZero = std::clamp(level, 1, kHighestEventLevel);
}

}  // namespace kb
