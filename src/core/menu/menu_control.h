// The hub of the game: it shows and sells the cars, opens the panels and starts the modes.
#pragma once

#include <string>
#include <vector>

#include "core/singleton.h"

namespace kb {

class Animator;
class Label;

/// The home state is `pn_menu` with `bar_top`; every other panel replaces it and returns to it.
class Menu_Control : public Singleton<Menu_Control> {
 public:
  enum Mode { kParking, kTrafficRace, kFreeRoam };

  Ref<Object> pn_menu, bar_top, pn_mode, pn_sellect, pn_shop, pn_daily, pnfreecoin, pn_settings, pn_rate,
      pn_Loading;
  Ref<Object> btn_rate, btn_backcustomize, btnBackupgrade;
  Ref<Object> lockcar, pricecar;         ///< Shown while the browsed car is not owned.
  Ref<Object> shopOffers, shopOwned;     ///< One or the other, for the car picked in the shop.
  std::vector<Ref<Object>> img_star;     ///< The lit rating stars.
  std::vector<Ref<Object>> List_ObjCar;  ///< What is shown of each car.
  Ref<Label> txt_coin, txt_diamond, txt_pricecar, txt_cash, txt_shopPrice, txt_shopVideos;
  Ref<Label> txt_dailyCoin;  ///< The daily panel's own wallet, since it hides `bar_top`.
  Ref<Animator> barmenu, barcustomize, barupgrade;

  int id_carselect = 0;   ///< The car picked in the shop.
  int count_Car = 0;      ///< The car being browsed.
  std::vector<int> cash;  ///< What each step of the free-cash ladder promises.

  Signal<int> carShown;
  Signal<> carUnlocked;
  Signal<> shopChanged;  ///< A car was picked or unlocked.

  // Browsing.
  void NextCar() { Browse(count_Car + 1); }
  void BackCar() { Browse(count_Car - 1); }
  void BTN_BuyCar();

  // The shop.
  void Btn_Shop();
  void Back_Shop();
  void GetID(int id) { id_carselect = id; }
  /// Shows the car picked in the shop, and what it costs.
  void Active_Car();
  void BTN_UnlockCarCoin();
  void BTN_UnlockCarAds();

  // The modes.
  void Play();
  void Back_Selectmode();
  void Tap_mode(int mode);
  void BTN_BackSelectParking();

  // Bars and panels.
  void BTN_Customize() { SwapBars(barcustomize, "barcustomize", btn_backcustomize, true); }
  void Back_Customize() { SwapBars(barcustomize, "barcustomize", btn_backcustomize, false); }
  void BTN_Upgrade() { SwapBars(barupgrade, "barupgrade", btnBackupgrade, true); }
  void Back_UPgrade() { SwapBars(barupgrade, "barupgrade", btnBackupgrade, false); }
  void DailyRW() { ShowPanel(pn_daily, true); }
  void Back_DailyRW() { ShowPanel(pn_daily, false); }
  void BTN_Settings() { ShowPanel(pn_settings, true); }
  void BTN_BackSetings() { ShowPanel(pn_settings, false); }
  void BTN_FreeGem();
  void Back_FreeCrash();
  void Btn_PopupRate() { ShowPanel(pn_rate, true); }
  /// `star` counts from 0.
  void BTN_rate(int star);
  void Back_Rate();

  void Load_BarCash();
  void Load_textCash();

  void OnCreate() override;
  void OnFirstFrame() override { Load_textCash(); }

 private:
  void Browse(int car);
  void ShowCar(int car);
  /// Takes the price and unlocks the car, unless it is owned or too dear.
  bool Buy(int car);
  void CountVideo(int car);
  void LeaveShop();
  void OpenFreeRoam();
  void ShowPanel(const Ref<Object>& panel, bool shown);
  void SwapBars(const Ref<Animator>& bar, const std::string& name, const Ref<Object>& backButton, bool open);
  void LightStars(int count);
  void Active_Rate();
};

}  // namespace kb
