// The half of the garage's controller that upgrades and restyles the car on show.
//
// A panel previews its change on the car. Leaving it puts the stored look back, so only what was bought
// stays.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/signal.h"
#include "garage/tuning/offers.h"
#include "garage/tuning/shop_widgets.h"

namespace kb {

class AudioSource;
class StockCarProperties;
struct AudioClip;

class TuningShop : public Component {
 public:
  // The showroom keeps these up to date.
  std::string currentMenu;  ///< "Garage", "Drive", "Maps", "LookCar", "Upgrade", "Visual" or "Parts".
  std::string currentCarID;
  Ref<StockCarProperties> scp;
  Ref<CarKeeper> carKeeper;
  Ref<PartKeeperSimple> currentPartKeeper;
  Ref<Object> selectCarParent, backButtonObject, cameraRotateButton;
  Ref<AudioSource> effectAudioSource, clickAudioSource;

  Ref<Object> shopScreen;  ///< Holds the next two.
  tuning::UpgradeWidgets upgrades;
  tuning::ShopWidgets shop;
  std::vector<std::shared_ptr<const AudioClip>> installPartClips;
  std::shared_ptr<const AudioClip> upgradeClip, visualPaintClip, bodyPartsSelectorClip, visualSelectorClip;
  int currentCustomizationPrice = 0;
  Signal<std::string_view, std::string_view> wheelShown;  ///< The ids of the rim and the tyre being tried on.

  // Performance upgrades.
  void OpenUpgrade();
  /// `kind` is an index of kUpgrades.
  void BuyUpgrade(size_t kind);
  void DisableUpgradeVisual() { Hide(upgrades.upgradeEffectParent); }

  // The shop's pages.
  void OpenVisual();
  void OpenParts();
  /// Lists the paints, the metals or the vinyls.
  void OpenList(tuning::Family family);
  void OpenPanel(const tuning::Offer* offer);
  const tuning::Offer* OpenOffer() const { return panel; }
  /// Goes back one level, if the shop or the upgrades are open.
  void StepBack();

  // What a panel's controls do.
  /// Shows the install button and the price, once there is something to buy.
  void OfferInstall();
  void ChooseMetal(int priceMultiplier);
  /// Steps through the rims, the vinyls or the parts.
  void SelectorArrow(int direction);
  /// Goes back to the car's stock size.
  void UpdateTireSizeButton();
  void LargerRimButton() { SetRimSizeLevel(currentRimSizeLevel + 1); }
  void SmallerRimButton() { SetRimSizeLevel(currentRimSizeLevel - 1); }

  // Buying.
  void ConfirmationAskCustomization();
  /// Pays for the open panel's change, stores it and steps back.
  void ApplyChanges();
  /// Gives the car on show, which is owned, its stored wheels, parts, vinyl and paint.
  void WearStoredBuild();

 protected:
  virtual void ChangeTitle(std::string title) = 0;
  virtual void NotEnoughCash() = 0;
  /// Opens the confirmation panel, whose yes leads to `ApplyChanges`.
  virtual void AskToBuy(int price) = 0;
  virtual void UpdateCarLeds() = 0;
  /// Stores the factory values of the car on show wherever it has none yet.
  virtual void StoreMissingDefaults() = 0;

 private:
  void EnterMenu(std::string menu, std::string title, const Ref<Object>& page);
  void LeaveMenu(const Ref<Object>& page);
  /// Takes the price from the wallet. If it is not there, opens the market instead.
  bool Pay(int price);
  std::string Key(std::string_view name) const;

  void ShowUpgrade(size_t kind);
  void UpgradePerformanceVisual(Object& card);

  void ShowOnly(const Ref<Object>& page);
  void SetPrice(int price);
  void ClosePanel();
  void StoreChange();

  void OpenPaint();
  void OpenMetal();
  void OpenLeds();
  void OpenWindowTint();
  void OpenVinyls();
  void LoadFinish();
  void OpenPicker();
  void UpdateShowingTexture();

  void OpenRims();
  void OpenBodyKit();
  void UpdateShowingPart();
  void OpenTuningStance();
  void SetRimSizeLevel(int level);
  void UpdateShowingRim();
  void InstantiateCurrentRims(std::string_view rimID, std::string_view tireSizeID);
  void OpenSelector(std::string folder, std::string_view first, bool dots);
  void ShowSelection();
  void DisableSelectorArrow();

  const tuning::Offer* panel = nullptr;  ///< The open one.
  std::string selectorFolder;
  std::vector<std::string> currentShowingArray;  ///< The names in that folder.
  int currentArrayNumber = 0;
  int currentRimSizeLevel = 0;
};

}  // namespace kb
