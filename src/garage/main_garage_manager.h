// The garage's controller: the showroom and its car shop, driving off, maps, settings and prompts. Its base
// is the tuning shop. Each topic has a file in manager/.
#pragma once

#include "core/market/shop_manager.h"
#include "core/singleton.h"
#include "engine/render/camera.h"
#include "engine/render/sky.h"
#include "garage/manager/garage_widgets.h"
#include "garage/tuning/tuning_shop.h"

namespace kb {

class MapKeeper;
class MapParentSizeSetter;

class MainGarageManager : public Singleton<MainGarageManager, TuningShop>, public MarketHost {
 public:
  Ref<Camera> mainCamera;
  Ref<Sky> sky;
  Ref<Object> screenRatioPivot, carPosition;
  Ref<AudioSource> backgroundMusicSource;
  std::shared_ptr<const AudioClip> intro, loop, carPurchasedClip;
  bool deletePrefs = false;  ///< For development: every opening is a first one.

  garage::MenuWidgets menus;
  garage::ShowroomWidgets showroom;
  garage::DialogWidgets dialogs;
  garage::MapWidgets maps;
  garage::SettingsWidgets settings;
  garage::PromptWidgets prompts;

  std::vector<Ref<Object>> cars;  ///< In the menu's order.
  int currentCarNumber = 0;
  int currentDirection = 0;  ///< The step of the next change of car.
  int currentMapArrayNo = 0;
  float mileMultiplier = 1;    ///< Turns stored kilometres into the chosen unit.
  std::string currentAltMenu;  ///< "SettingsMenu" while that lies over the current menu.

  Signal<int> carShown;
  Signal<>
      offered;  ///< The confirmation is about to ask for the car on show, the current map or the open panel.

  void OnCreate() override;
  void OnFirstFrame() override { StartRoutine(PlayLoop()); }
  void OnFrame() override;

  // Moving about.
  void BackButton();
  void Home();
  void LookButton() { LookAround(true); }
  void CloseLook() { LookAround(false); }
  void SelectCarButton();
  void OpenFirstMenu() { ShowMenu(menus.firstMenuParent); }
  void OpenCars();
  void DriveButton();
  void FreeModeButton() { DriveOff(false); }
  void TrafficModeButton() { DriveOff(true); }
  void ExitGameButton() { Show(dialogs.exitGameConfirmation); }
  void ExitGame();

  // The showroom, and buying.
  void UpdateShowingCar();
  void BuyCar();
  void ConfirmYes();
  void BuyCustomizationYes();
  void BuyNo() { Hide(dialogs.buyConfirmationParent); }
  void ClosePurchased();
  void OpenMarket();
  void CloseMarket() override;
  void ShowRewardedVideo() { StartRoutine(PlayRewardedVideo()); }
  void CloseRewardedAdSucces() { Hide(dialogs.rewardAdSuccesParent); }

  // Maps.
  void OpenMaps();
  void BackToCarsButton();
  void ClickedMapArrowRight() { CentreMap(currentMapArrayNo + 1); }
  void ClickedMapArrowLeft() { CentreMap(currentMapArrayNo - 1); }
  /// The card in the middle of the strip, if there is any.
  MapKeeper* CurrentMap() const;
  void ShowMapActions();
  void UnlockMap();
  void SelectMap();
  void OpenMapsButton();

  // Settings.
  void OpenSettings();
  void UseKM() { UseUnit(false); }
  void UseMile() { UseUnit(true); }
  void ActivateArrowsController() { ChooseController(0); }
  void ActivateSteeringController() { ChooseController(1); }
  void ActivateTiltController() { ChooseController(2); }
  void SetAudioVolume(float value);
  void SetCameraViewDistance(float value);
  void LowGraphics() { ChooseGraphics(0); }
  void MediumGraphics() { ChooseGraphics(1); }
  void HighGraphics() { ChooseGraphics(2); }

  // Messages, prompts and links.
  void OpenMessage(std::string_view message);
  void CloseMessage() { StartRoutine(FadeMessage()); }
  void DisableMessage() { Hide(prompts.messageParent); }
  void MainWarning(std::string_view warningMessage);
  void CloseCareerCreatedParent();
  void DisableCareerCreatedParent() { Hide(prompts.newCareerCreatedParent); }
  void EnyingButton() { Reveal(prompts.enyingPivot, prompts.askForEnyingPivot); }
  void NotEnyingButton() { Reveal(prompts.notEnyingPivot, prompts.askForEnyingPivot); }
  void ReviewButton();
  void NoReviewButton() { Reveal(prompts.enyingFollowPivot, prompts.enyingPivot); }
  void OpenFacebookFromWindow();
  void OpenTwitterFromWindow();
  void DisableEnyingAsk() { Hide(prompts.askForEnyingParent); }
  void AskForFollowing();
  void OpenFacebookFromWindowAsk();
  void OpenTwitterFromWindowAsk();
  void DisableFollowAsk() { Hide(prompts.askForFollowingParent); }
  void OpenFacebook();
  void OpenTwitter();
  void OpenStore();
  void OpenPrivacyPolicy();

 private:
  void ChangeTitle(std::string title) override;
  void AskToBuy(int price) override;
  void NotEnoughCash() override;
  void UpdateCarLeds() override;
  void StoreMissingDefaults() override;

  void SetFirstTimeSettings();
  Routine PlayLoop();
  Routine SwapTitle(std::string title);
  /// A still, blurred picture stands in for the workshop.
  void FreezeFrame();
  void DisableBlur();

  void InstantiateCars();
  void InstantiateCurrentCar();
  Object& PrepareCar(const std::string& path);
  void PutOnShow();
  void UpdateMaterials();
  void ShowDistance();
  /// The kilometres stored under that key, as a figure in the chosen unit.
  std::string Distance(const std::string& key) const;
  void SetActiveArrows();
  Routine KeepCarSamePlace();

  void Offer(int price);
  bool Charge(int price);
  void BuyCarYes();
  static void ShowPrize(const Ref<Object>& panel, const garage::PrizeWidgets& prize);
  Routine PlayRewardedVideo();

  /// Makes the car on show the one that is driven everywhere.
  void ChooseCar();
  void ShowMenu(const Ref<Object>& menu);
  void LookAround(bool looking);
  void DriveOff(bool withTraffic);
  Routine DriveCo() { return LeaveFor("Freeroam"); }
  Routine LeaveFor(std::string scene);

  void CentreMap(int index);
  void ShowMapCard(MapKeeper& card) const;
  void UnlockMapYes();
  Routine BackCars();
  Routine SwitchMenus(bool toMaps, Seconds delay);

  void ApplyStoredSettings();
  void CloseSettings();
  void UseUnit(bool miles);
  void UpdateKMLabels();
  void ChooseController(int kind);
  void ChooseGraphics(int level);
  void SetGraphicsQuality();

  Routine FadeMessage();
  static void Reveal(const Ref<Object>& step, const Ref<Object>& before);

  RoutineHandle titleChange;
  bool mapsOpened = false;
};

}  // namespace kb
