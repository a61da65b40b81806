// Buying a car, the confirmation that every purchase shares, and the two ways to more cash.
#include "core/ads/ads_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/math/format.h"
#include "engine/storage/prefs.h"
#include "garage/main_garage_manager.h"
#include "garage/manager/owned_cars.h"
#include "garage/panels/rewarded_ad_timer.h"
#include "vehicle/assembly/stock_car_properties.h"

namespace kb {
namespace {

constexpr int kVideoReward = 500;
constexpr Seconds kLoadingTime = 0.4f;

int Cash() { return Service<Prefs>().GetInt("Cash"); }

}  // namespace

void MainGarageManager::BuyCar() { Offer(scp->price); }

// Only asks or refuses. The cash is taken later, by Charge, once the player confirms.
void MainGarageManager::Offer(int price) { Cash() < price ? NotEnoughCash() : AskToBuy(price); }

void MainGarageManager::NotEnoughCash() {
  OpenMarket();
  Hide(dialogs.buyConfirmationParent);
}

void MainGarageManager::AskToBuy(int price) {
  SetText(dialogs.buyPriceLabel, Grouped(price));
  SetText(dialogs.buyBankLabel, Grouped(Cash()));
  offered.Emit();
  Show(dialogs.buyConfirmationParent);
}

void MainGarageManager::ConfirmYes() {
  // The menu that is open decides what was bought, so currentMenu must not change while the
  // confirmation shows.
  if (currentMenu == "Visual" || currentMenu == "Parts") return BuyCustomizationYes();
  Hide(dialogs.buyConfirmationParent);
  if (currentMenu == "Garage") BuyCarYes();
  if (currentMenu == "Maps") UnlockMapYes();
}

void MainGarageManager::BuyCustomizationYes() {
  Hide(dialogs.buyConfirmationParent);
  ApplyChanges();
}

bool MainGarageManager::Charge(int price) {
  // Checked again here, so the balance cannot go below zero whatever happened since the offer. On
  // false nothing has been taken.
  if (Cash() < price) return false;
  Service<Prefs>().SetInt("Cash", Cash() - price);
  return true;
}

void MainGarageManager::BuyCarYes() {
  // Ownership is tested before Charge, so confirming twice does not pay twice.
  if (garage::Owns(currentCarID) || !Charge(scp->price)) return;
  Service<Prefs>().SetInt(currentCarID, 1);
  Service<Prefs>().SetString("CurrentCarID", currentCarID);
  garage::SetCarPrefs(*scp);
  // Comes after the car's flag is stored, since it copies that flag into the record's unlock list.
  garage::ShareOwnership();
  PutOnShow();
  ShowPrize(dialogs.purchasedCarParent, dialogs.purchasedCar);
  effectAudioSource->PlayOneShot(carPurchasedClip);
}

// Static, so that the reward of a video can call it without the manager.
void MainGarageManager::ShowPrize(const Ref<Object>& panel, const garage::PrizeWidgets& prize) {
  Show(panel);
  TheManager::AlphaTweener(panel);
  TheManager::ScaleTweener(prize.pivot);
  TheManager::ColorTweener(prize.background);
  TheManager::AlphaTweener(prize.vortex);
  TheManager::ScaleTweener(prize.vortex);
  TheManager::RotationTweener(prize.vortex);
}

void MainGarageManager::ClosePurchased() { Hide(dialogs.purchasedCarParent); }

void MainGarageManager::OpenMarket() {
  FreezeFrame();
  ShowMarket(currentMenu == "Maps");
  Hide(menus.mainMenuParent);
  Hide(shopScreen);
}

void MainGarageManager::CloseMarket() {
  HideMarket();
  // The map picker has a frozen picture of its own behind it, set by SwitchMenus, which must stay
  // when the market closes.
  if (currentMenu != "Maps") DisableBlur();
  Show(menus.mainMenuParent);
  Show(shopScreen);
}

Routine MainGarageManager::PlayRewardedVideo() {
  Show(dialogs.adLoadingParent);
  // On the real clock, so a changed or stopped game time does not hold up the video.
  co_await Wait(kLoadingTime, Clock::kReal);
  Hide(dialogs.adLoadingParent);
  // Captures copies of the references and not the manager, so it can run after the garage has
  // gone. The cash is paid and the timer restarted in either case; only the panel depends on still
  // being there.
  const auto reward = [panel = dialogs.rewardAdSuccesParent, prize = dialogs.videoReward] {
    Service<Prefs>().AddToInt("Cash", kVideoReward);
    RewardedAdTimer::Restart();
    if (panel) ShowPrize(panel, prize);
  };
  if (Wired(AdsManager::instance)) AdsManager::instance->ShowRewardVideo(reward, "garage_cash");
}

}  // namespace kb
