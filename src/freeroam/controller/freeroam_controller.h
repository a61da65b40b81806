// The rules of a visit to the open world, shared by both of its controllers: the HUD, the pause menu and its
// settings, drift and jump scores, pickups, respawns and challenges. Each topic has a file in this folder. A
// subclass supplies the wallet and the look of the switches, and extends whichever virtual operations it
// must.
#pragma once

#include <string>

#include "freeroam/controller/challenge_screens.h"
#include "freeroam/controller/challenge_state.h"
#include "freeroam/controller/scoring.h"
#include "freeroam/controller/screens.h"

namespace kb {

class GamePlayManager;
class Vexa_CarControllerV30;

/// Kilometres, in this visit and as they were stored when it began.
struct Odometers {
  float driveKM = 0, driftKM = 0, jumpKM = 0;
  float startedDriveKM = 0;                                            ///< With every car.
  float startedCarDriveKM = 0, startedDriftKM = 0, startedJumpKM = 0;  ///< With this one.
  Vec3 lastCarPosition{0};                                             ///< At the last sample.
};

struct ViewState {
  enum class CameraView { TPS, Hood, Inside, Cinematic };

  CameraView currentCameraMode = CameraView::TPS;
  int currentCameraModeNumber = 0;  ///< The camera button's place in its cycle: 1 is the hood view.
  bool headLightsOn = false;
  bool usingCinematicCamera = false;
  Seconds timeCinematicCamera = 0;  ///< Real time since the last cut.
  int previousCinematicRandom = 0;
  RoutineHandle cinematicCo, freezeFrameCo;
};

/// The values are stored.
enum class SteeringLayout { kArrows = 0, kWheel = 1, kTilt = 2 };

class FreeroamController : public Component,
                           public HudWidgets,
                           public PauseWidgets,
                           public ScoreWidgets,
                           public PopupWidgets,
                           public FreeroamSounds,
                           public Odometers,
                           public ScoreState,
                           public ChallengeWidgets,
                           public ChallengeState,
                           public ViewState {
 public:
  static constexpr float kDropHeight = 3;  ///< Metres above the ground at which a car is put back.

  Ref<GamePlayManager> gpm;
  Ref<Vexa_CarControllerV30> vexaController;  ///< The player's car, from the first frame on.
  int eventLevel = 0;
  int eventLevelNoZero = 1;  ///< The same, kept within 1..10.
  float mileMultiplier = 1;  ///< From kilometres to the unit on show.
  bool paused = false;

  // The wallet that this controller pays into and shows.
  virtual int Cash() const = 0;
  virtual void AddCash(int amount) = 0;
  virtual int Diamonds() const = 0;

  // freeroam_controller.cpp
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void UpdateDriveKM();
  void SaveCurrentValues();
  void SetActiveAllButtons(bool activated);
  /// Plays the clip at that path under "Audios/" once.
  void PlayEffect(std::string_view clip, float volume = 1);

  // pause.cpp
  virtual void PauseGame();
  virtual void PlayGame();
  /// Stops time and the car without opening the menu.
  void PauseButton();
  void OpenPauseGeneral();
  void OpenPauseSettings();
  void UpdateTopBar();
  /// Holds the picture still and blurred behind a menu, until DisableBlur.
  Routine FreezeFrame();
  void DisableBlur();

  // settings.cpp. Each slider's handler reads its own slider.
  void UseKM();
  void UseMile();
  void ActivateArrowsController() { ChooseLayout(SteeringLayout::kArrows); }
  void ActivateSteeringController() { ChooseLayout(SteeringLayout::kWheel); }
  void ActivateTiltController() { ChooseLayout(SteeringLayout::kTilt); }
  void ManualShiftingButton() { ChooseShifting(true); }
  void AutomaticShiftingButton() { ChooseShifting(false); }
  void SetArrowSensitivity();
  void SetSteeringWheelSensitivity();
  void SetTiltSensitivity();
  void SetGuiSizeValue();
  void SetAudioVolume();
  void SetCameraViewDistance();

  // driving.cpp
  void GearUp();
  void GearDown();
  void AbsButton();
  void EspButton();
  void DriftGripButton();
  void HeadLightsButton() { SwitchHeadLights(!headLightsOn); }
  void EnableHeadLights() { SwitchHeadLights(true); }
  void DisableHeadLights() { SwitchHeadLights(false); }
  void ResetCarButton();
  void ResetCarInputs();
  /// Puts the car there at rest.
  void PlaceCar(Vec3 position, Quat rotation);
  void StopCar();
  Routine KeepCarSamePlace();

  // cameras.cpp
  void CamViewButton();
  virtual void UseTPSCamera();
  virtual void UseHoodCamera();
  Routine ChangeCinematicCameraPosition();

  // scoring.cpp
  /// Banks the drift.
  virtual void FinishedScore();
  void CashBonusAreaEnter();
  void CashBonusAreaExit();
  virtual void DoubleDrift();
  void EndDoubleDrift();

  // pickups.cpp: what the car's CarCollision reports.
  void GeneralCash(int cash);
  void DiamondCollect(std::string_view diamondID);
  void Active_Fale();  ///< Takes the diamond's popup away.
  void GeneralItem(std::string_view itemType, std::string_view itemID);
  void LockedMapInfo(std::string_view mapName);
  void DisableLockedMapInfo();
  void ShopTrigger(std::string_view shopName, bool stayingInside);
  void RestartZone(const Object& restartTransform);
  virtual void TireTrigger(Object& trigger);
  virtual void RepairCarTrigger(Object& trigger);
  void DoubleScoreTrigger(Object& trigger);
  void CrashedCar(float intensity);
  void ExitNoGravityZone();
  /// Every solid contact of the car's body.
  virtual void CarHit(const Collision& /*collision*/) {}
  /// Stores what the visit has earned and opens the garage.
  virtual void LeaveForGarage();

  // challenge_start.cpp
  /// The car is at a challenge point. Like every other event's volume, it is ignored during a run.
  void EnterEvent(EventProperties& event);
  virtual void ActivateEventTriggerParent();
  virtual void CancelEventTrigger();
  /// Takes the stake and starts the challenge on offer, or the current one again.
  virtual void StartEvent();

  // challenge_run.cpp. None of these does anything outside a run of its kind.
  void MoveCheckpointCollider();
  virtual void ReturnParkour();
  void FalledFromParkour();
  void ActivateReturnParkourAdvisor();
  void DisableReturnParkourAdvisor();
  void StreetShowPointUp(int point);
  void StreetShowPointDown(int point) { StreetShowPointUp(-point); }
  void ExtraTime();
  void ExtraTimeSmash() { ExtraTime(); }
  void NextParkourCheckpoint();
  void False_extraTimeParent();
  static int eventBoostDiamond() { return 1; }

  // challenge_results.cpp
  void FinishedEvent();
  void FailedEvent();
  void FinishedContinue();
  void LeaveButton();
  void RetryButton();
  /// Clears the run away, however far it has got.
  virtual void CancelEvent();

  // speed_cameras.cpp
  void EventInfo(const Object& eventPropertiesObject);
  void EnterSpeedCamera(Object& camera);

 protected:
  // Where the controllers' challenges differ.
  /// What one boost adds to the clock.
  virtual int ExtraSeconds() const = 0;
  /// Asked before extra time or a double drift is granted. The parkour's skip always costs a diamond.
  virtual bool PayForBoost() { return true; }
  virtual void LackDiamonds() {}
  /// The stored diamonds have changed, or the boosts that take them are offered.
  virtual void DiamondsChanged() {}
  /// The course is laid out and the car is on its start; the countdown comes next.
  virtual void RunPrepared() {}
  virtual void RemoveWonEvent();
  virtual void ResultsOpened() {}
  virtual void CountUpBegan() {}
  virtual void ShowResultButtons(bool finished);
  /// Continue (after a win) or leave has been pressed, and then, a moment later, the player roams again.
  virtual void ResultsClosing(bool /*finished*/) {}
  virtual void ResultsClosed(bool /*finished*/) {}
  virtual void PassedTooSlowly();

  /// The results screen. A win counts up `prize`, which the wallet already holds.
  Routine FinishedGameCoroutine(bool finished, int prize);
  bool IsRunning(EventKind kind) const;
  int StoredDiamonds() const;
  /// Adds to the player's stored count of that name.
  void AddToTally(std::string_view name, int amount);

  /// Stops the game and the picture under a panel, and sets them going again.
  void HoldDriving();
  void ReleaseDriving();
  void ShowTraffic(bool shown);

  /// Makes the HUD show the state of the head lamps, ABS, ESP and the drift switch.
  virtual void ShowSwitches() = 0;
  virtual void ShowLayout(SteeringLayout layout);
  /// The frame's drift and jump scoring.
  virtual void Score();
  /// Opens the score's popup.
  virtual void StartedScore();
  /// Banks the jump.
  virtual void FinishedJumpScore();
  void PayOldestBonus();

  /// Seats the follow camera on an anchor, with the wheels and the lamps' glow out of sight.
  void UseMountedCamera(CameraView view, const Ref<Object>& anchor);
  void MountCamera(Object& anchor);
  /// Fades the tint of weightlessness.
  void FadeGravityEffect(float from, float to);

  RoutineHandle gravityCo;  ///< Stopped when gravity returns.

 private:
  void TakeOverCar();
  void ShowInstruments();
  Routine PlayLoop();

  void ShowPausePage(bool settings);
  void ShowDistances();
  void UseUnits(bool miles);
  void ChooseLayout(SteeringLayout layout);
  void ChooseShifting(bool manual);
  void EnableShifting(bool manual);
  void ApplyStoredLayout();
  void ApplyStoredSettings();
  void ApplySensitivities();
  void SetGuiSizes();
  void ApplyViewDistance();
  void LoadSliders();

  void SwitchHeadLights(bool on);
  void ReturnToGrip();
  void ApplyWheelFriction();
  void RunCinematicCamera();

  void ScoreJump();
  void ScoreDrift();
  void JumpedScore();
  void DriftingScore();
  void ShowScore(float metres, const Rank* rank);
  Routine FinalizeDrifting();
  void CashBonusArea();
  void EndCashBonus();
  Routine ExitCashBonus(int amount);
  Routine DoubleDriftPoints();

  Routine RestartZoneCar(Vec3 position, Quat rotation);
  /// For when the car is put somewhere else in the middle of a respawn.
  void AbortRespawn();

  Routine StartRun();
  void StopRun();
  /// Switches what a run does without: traffic, the other challenges and parts of the screens.
  void ShowFreeRoam(bool roaming);
  bool LayOutCourse();
  void PlaceMarker(std::string_view markerPath, Color tint, const Ref<Label>& total);
  void StartTimeTrial();
  void StartParkour();
  void StartStreetShow();
  void StartDriftExtreme();
  void PutCarOnStart();
  Routine CountDownChallenge();
  void Go();
  void SetDriftHandling(bool drifting);

  void MoveMarkerTo(int checkpoint);
  void DropCarOn(const Ref<Object>& place);
  Routine SmashPointsCoroutine();
  void SetStreetShowSliderValue();
  void SetDriftExtremeDashboard();
  void DriftPointsBanked();
  void ShowBoost();
  void HideBoosts();
  void ConfirmBoost(std::string_view text);

  /// The level of the challenges in the world, which `eventLevel` leaves behind at a promotion.
  int PlacedEventLevel() const;
  void SaveEvent();
  Routine ShowPrize(int prize);
  Routine CloseResults(bool finished);
  void HideResults();
  void EndRunRules();

  void SpeedCamera();
  void PayForCapture();
  void ShowCapture();
  void CheckForNextLeague();
  void NextLeague();
  void SetEventLevel(int level);

  RoutineHandle respawnCo;
};

}  // namespace kb
