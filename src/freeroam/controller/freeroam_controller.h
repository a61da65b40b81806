// The rules of a visit to the open world, shared by both of its controllers: the HUD, the pause menu and its
// settings, drift and jump scores, pickups and respawns. Each topic has a file in this folder. A subclass
// supplies the wallet and the look of the switches, and extends whichever virtual operations it must.
#pragma once

#include <string>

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

 protected:
  /// Makes the HUD show the state of the head lamps, ABS, ESP and the drift switch.
  virtual void ShowSwitches() = 0;
  virtual void ShowLayout(SteeringLayout layout);
  /// The frame's drift and jump scoring.
  virtual void Score();
  /// Opens the score's popup.
  virtual void StartedScore();
  /// Banks the jump.
  virtual void FinishedJumpScore();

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
  void RunCashBonus();
  void EndCashBonus();
  Routine ExitCashBonus(int amount);
  Routine DoubleDriftPoints();

  Routine RestartZoneCar(Vec3 position, Quat rotation);
};

}  // namespace kb
