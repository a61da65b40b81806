// Browsing, buying and choosing one of the three cars.
#include <fmt/format.h>

#include "core/prefs/stored_numbers.h"
#include "engine/animation/animator.h"
#include "engine/storage/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "parking/menu/main_menu.h"
#include "parking/shop/modifications.h"

namespace kb::Parking {
namespace {

constexpr Color kHighlight{1, 0.92f, 0.016f, 1};

std::string CarKey(int car) { return fmt::format("car{}", car); }

// Relies on the button's first child carrying the label; another child placed before it would
// break this.
void Caption(Button& button, Color color) { button.Owner().Children().front()->Get<Label>()->color = color; }

}  // namespace

// The first car is free, so it counts as owned even before OpenShowroom has written its key.
bool MainMenu::OwnsCar(int car) { return car == 0 || Service<Prefs>().GetInt(CarKey(car)) == 1; }

void MainMenu::garage_open() {
  car_index = StoredNumber::Index("carmodels", 0, kShopCarCount);
  OpenShowroom();
  Modifications::modify->rimfunction();
  btn_sound();
}

void MainMenu::OpenShowroom() {
  Service<Prefs>().SetInt(CarKey(0), 1);
  Hide(menu_panel);
  Show(color_panel);
  ShowCar();
  top_bar->Play("in");
}

// Redraws everything that depends on car_index or on ownership, so it has to run after either
// changes. The price and the buy button appear for a car not yet owned, the start button for an
// owned one. The signal comes last, when the stand already shows the new car.
void MainMenu::ShowCar() {
  const bool owned = OwnsCar(car_index);
  for (int car = 0; car < kShopCarCount; ++car) {
    Show(car_models[car], car == car_index);
    Show(car_price[car], car == car_index && !owned);
  }
  Show(buy_btn, !owned);
  Show(start_btn, owned);
  sticker_btn_new->interactable = car_index == 0;
  carShown.Emit();
}

void MainMenu::Browse(int step) {
  // The stored paint stays: rewritten from what a car last tried on, it would go to the wrong car or be lost.
  Modifications::modify->CloseItemPanels();
  // Adding the count keeps the left operand from going negative: from car 0, a step of -1 gives (0
  // - 1 + 3) % 3 = 2, where a plain remainder would give -1 and index outside the arrays.
  car_index = (car_index + step + kShopCarCount) % kShopCarCount;
  // Only car 0 takes stickers, so that tab can't stay open while browsing; ShowCar then sets
  // whether its button can be pressed.
  if (stickers_panel->ActiveSelf()) ShowTab(ShopTab::kPaint);
  ShowCar();
}

void MainMenu::buy_car() {
  if (OwnsCar(car_index)) return;
  // Payment comes before ownership is written. If it is refused, the not-enough-coins panel opens
  // and the car stays locked.
  if (!Modifications::modify->Pay(kCarPrice)) return Show(ngc_car_panel);
  Service<Prefs>().SetInt(CarKey(car_index), 1);
  Service<Prefs>().SetInt("carmodels", car_index);
  ShowCar();
}

void MainMenu::garage_close() {
  LeaveShowroom();
  OpenModePanel();
  btn_sound();
}

// Both ways out of the showroom pass through here, and the caller opens the next page. The index
// goes to currnt_car for this run and to "carmodels", from which garage_open picks the car to show
// next time.
void MainMenu::LeaveShowroom() {
  Hide(color_panel);
  Modifications::modify->CloseItemPanels();
  Modifications::modify->WearStored();
  Hide(car_models[car_index]);
  currnt_car = car_index;
  Service<Prefs>().SetInt("carmodels", car_index);
  top_bar->Play("out");
}

void MainMenu::ShowTab(ShopTab tab) {
  // Panel and button change together for all three tabs, so exactly one tab is open whatever was
  // open before.
  const auto show = [this](const Ref<Object>& panel, Button& button, bool shown) {
    Show(panel, shown);
    shown ? buton_select(button) : buton_deselect(button);
  };
  show(pain_panel, *paint_btn, tab == ShopTab::kPaint);
  show(rim_panel, *rim_btn, tab == ShopTab::kRims);
  show(stickers_panel, *sticker_btn_new, tab == ShopTab::kStickers);
}

void MainMenu::buton_select(Button& button) {
  button.selected = true;
  Caption(button, kHighlight);
}

void MainMenu::buton_deselect(Button& button) {
  button.selected = false;
  Caption(button, kWhite);
}

}  // namespace kb::Parking
