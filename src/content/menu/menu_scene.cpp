/*
 * Puts the menu scene together around one Menu_Control object, which the screen builders fill with
 * references to their widgets. The main screen comes first, then the free-cash panel, the wallet,
 * the daily panel and the settings. The showroom is built last, since its camera is given the shop
 * page that the main screen binds.
 */
#include "content/menu/menu_scene.h"

#include "content/common/settings_panel.h"
#include "content/menu/menu_screens.h"
#include "content/menu/showroom.h"
#include "core/audio/audio_control.h"
#include "core/rewards/free_cash.h"

namespace kb {

void BuildMenuScene() {
  PlayMenuMusic();  // Before the menu brings stopped music back.
  // One list serves shop and showroom, so a tile's id and a place in `List_ObjCar` mean the same
  // car.
  const menu::Cars cars = ReadCarCatalogue();
  auto& rules = NewObject("Menu_Control").Add<Menu_Control>();
  rules.cash.assign(Pn_FreeCash::kAmounts.begin(), Pn_FreeCash::kAmounts.end());

  const Ref<AudioSource> fanfare = AddFlatSound(rules.Owner(), "Purchase");
  rules.carUnlocked.Connect([fanfare] { Audio_Control::PlayEffect(fanfare); });

  kit::Screen("Menu",
              {menu::Home(rules, cars), menu::GarageBars(rules), menu::Shop(rules, cars), menu::Modes(rules),
               menu::ParkingLevels(rules), menu::Rating(rules), menu::Loading(rules)})
      .Build();
  // Later screens lie on top: the wallet stays bright over the free-cash panel.
  rules.pnfreecoin = menu::BuildFreeCashPanel(rules);
  kit::Screen("Wallet", {menu::Wallet(rules)}).Build();
  rules.pn_daily = menu::BuildDailyPanel(rules);
  rules.pn_settings = BuildSettingsPanel(
      "Menu_Control.BTN_BackSetings", Calling(Ref(&rules), &Menu_Control::BTN_BackSetings), {QuitButton()});

  menu::BuildShowroom(rules, cars);
}

}  // namespace kb
