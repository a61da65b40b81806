// What the buttons and sliders of the scene "Freeroam" call. Each passes on to the controller, some of them
// by way of an advertisement.
#pragma once

#include "freeroam/menu_game_play.h"

namespace kb {

// The handlers defined in the .cpp go by way of AdsManager, while the inline ones call the
// controller at once. The inline ones use the reference without a test, so they need a controller
// that exists for as long as the buttons can be pressed.
class GameUI_GamePlay : public Component {
 public:
  // The reference is taken once and not refreshed, so every handler works with what Instance()
  // gives at this moment.
  void OnCreate() override { controller = Menu_GamePlay::Instance(); }

  // After an interstitial.
  void Pause();
  void Back_Garage();  ///< Opens the main menu.
  // Differs from RetryPause_Event only in the placement name. Both resume the game, hide the
  // event's trigger and start the event.
  void Start_Event() { StartEventAfter("start_challenges"); }
  void RetryPause_Event() { StartEventAfter("retrypause_challenges"); }
  void CancelEvent();
  void BTN_ReturnParkour();
  void FinishedContinue();
  void LeaveButton();
  void RetryButton();
  // After a rewarded video.
  void DoubleDrift();
  void ExtraTime();
  void BTN_NextParkourCheckpoint();

  // Goes straight to the controller, whereas ExtraTime waits on a rewarded video.
  void ExtraTimeSmash() { controller->ExtraTimeSmash(); }
  void BTN_RestartCar() { controller->ResetCarButton(); }
  void BTN_ChangleCam() { controller->CamViewButton(); }
  void BTN_Light() { controller->HeadLightsButton(); }
  void BTN_Drift() { controller->DriftGripButton(); }
  void BTN_ABS() { controller->AbsButton(); }
  void BTN_ESp() { controller->EspButton(); }
  void GearUp() { controller->GearUp(); }
  void GearDown() { controller->GearDown(); }

  void PlayGame() { controller->PlayGame(); }
  void OpenPauseGeneral() { controller->OpenPauseGeneral(); }
  void OpenPauseSettings() { controller->OpenPauseSettings(); }
  void ActivateArrowsController() { controller->ActivateArrowsController(); }
  void ActivateSteeringController() { controller->ActivateSteeringController(); }
  void ActivateTiltController() { controller->ActivateTiltController(); }
  void UseKM() { controller->UseKM(); }
  void UseMile() { controller->UseMile(); }
  void AutomaticShiftingButton() { controller->AutomaticShiftingButton(); }
  void ManualShiftingButton() { controller->ManualShiftingButton(); }
  // No value is passed on by this or the other setters below, so the controller has to find the
  // new setting for itself.
  void SetArrowSensitivity() { controller->SetArrowSensitivity(); }
  void SetSteeringWheelSensitivity() { controller->SetSteeringWheelSensitivity(); }
  void SetTiltSensitivity() { controller->SetTiltSensitivity(); }
  void SetAudioVolume() { controller->SetAudioVolume(); }
  void SetCameraViewDistance() { controller->SetCameraViewDistance(); }
  void SetGuiSizeValue() { controller->SetGuiSizeValue(); }

 private:
  // The placement only names the button to AdsManager. It has no effect on which event starts.
  void StartEventAfter(const std::string& placement);

  Ref<Menu_GamePlay> controller;
};

}  // namespace kb
