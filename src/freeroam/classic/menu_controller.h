// The controller of the scene "FreeroamClassic". It pays into the garage's stored "Cash", and adds to the
// shared rules a score for the whole drive, wear, stakes, more views, a map and the market. The scene's
// buttons call it directly.
#pragma once

#include "core/market/shop_manager.h"
#include "core/singleton.h"
#include "freeroam/classic/classic_screens.h"
#include "freeroam/controller/freeroam_controller.h"

namespace kb {

struct CarWear {
  Seconds remainingTireTime = 0;  ///< Of drifting.
  float remainingDurability = 0;
  float carLife = 0;  ///< The sum of what hits have cost, below 0.
  bool burnedTires = false, crashedCar = false;

  std::vector<Ref<Object>> bareRimParts;  ///< The sparks and rim covers that stand in for the rear tyres.
  float defaultForwardFriction = 1, defaultSidewaysFriction = 1;
  Ref<Object> crashSmoke, crashFinishedSmoke;  ///< Of a battered car, and of a wreck.
};

class MenuController : public Singleton<MenuController, FreeroamController>,
                       public ClassicWidgets,
                       public CarWear,
                       public MarketHost {
 public:
  static constexpr int kVideoCash = 500;

  int totalDriftScore = 0;              ///< Ten points a metre, over the whole drive.
  float totalJumpScore = 0;             ///< Whole metres.
  bool collidedDrifting = false;        ///< Nothing is scored for a moment after a drift is lost.
  bool stopScore = false;               ///< The drive's scores have been stored.
  bool finished = false;                ///< The player has asked to end the drive.
  bool map = false, eventMenu = false;  ///< The map is open; the stake panel is.
  Ref<Object> audioReverbZone, navArrow;

  int Cash() const override;
  void AddCash(int amount) override;
  int Diamonds() const override { return StoredDiamonds(); }

  // menu_controller.cpp
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void FinishedScore() override;
  void CollidedCar();
  void ChangeCamera() { CamViewButton(); }
  void UseTPSCamera() override;
  void UseHoodCamera() override;
  void UseInsideCamera();
  void UseCinematicCamera();
  void ResetCar() { ResetCarButton(); }
  void StopCarForVisual();

  // areas.cpp: what interactive triggers call by name.
  void EnablePort();
  void DisablePort();
  void EnableCity();
  void DisableCity();
  void EnableOffroad();
  void DisableOffroad();
  void EnableAirport();
  void DisableAirport();
  void EnterNoGravityZone();
  void AudioReverbZoneEnter() { Show(audioReverbZone); }
  void AudioReverbZoneExit() { Hide(audioReverbZone); }

  // guidance.cpp
  void OpenMessage(std::string_view messageText);
  Routine OpenMessageYield(Seconds waitTime, std::string messageTextYield);
  void OpenMap();
  void CloseMap();
  /// Closes the map, and points the way to the challenge whose card is open on it.
  void GuideToChallenge();
  void InstantiateNavArrow(Object& lookTarget, Object& carPosition);

  // wear.cpp
  void CarHit(const Collision& collision) override;
  void TireTrigger(Object& trigger) override;
  void RepairCarTrigger(Object& trigger) override;
  void BurnedTires();
  void CrashedCarFinished();
  void SetCarLife(int life) { carLife += static_cast<float>(life); }
  void RepairCar();

  // visit.cpp
  void EndDriveButton();
  void SaveGame();
  void RestartGameButton();
  void BackToGarageButton();
  void LeaveForGarage() override { BackToGarageButton(); }
  void OpenMarket();
  void CloseMarket() override;
  void WatchGameplayVideo();
  void HandleShowResult();

  // stakes.cpp
  void ActivateEventTriggerParent() override;
  void ActivateAcceptBetParent();
  void DisableAcceptBetParent();
  void WatchStakeVideo();
  void WaiveStake();  ///< The reward for that video.
  void StartEvent() override;
  void CancelEvent() override;
  void RestartEventButton();
  void CancelEventButton();
  void DisableCapturedSpeed();

 private:
  void ShowSwitches() override;
  void ShowLayout(SteeringLayout layout) override;
  void Score() override;
  void FinishedJumpScore() override;
  void ExtraNos();
  Routine LostDrift();
  void EndCinematicView();

  void ExposeZones();
  Routine GravityEffect();
  void UiCenterMap();
  void RemoveNavArrow();

  void RunWear();
  void SetRearStiffness(float forward, float sideways);

  Routine FinishGame();
  Routine LeaveFor(std::string sceneName);
  /// Banks the last drift and stores the drive, once.
  void EndVisit();

  int ExtraSeconds() const override { return 5 * eventLevelNoZero; }
  bool PayForBoost() override;
  void LackDiamonds() override { OpenMarket(); }
  void RemoveWonEvent() override {}  // It can be won again until the map is next loaded.
  void ResultsOpened() override;
  void CountUpBegan() override;
  void ResultsClosing(bool won) override;
  void PassedTooSlowly() override;
  void ShowStakeOffer();
  Routine ReduceLoseText();
  void CloseStakePanel();
  void EnableResultButtons(bool enabled);

  float defaultCameraFar = 0, defaultRange = 0;  ///< Metres that the view and the head lamps reach in town.
  RoutineHandle reduceLoseCo;
};

}  // namespace kb
