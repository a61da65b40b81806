// The menu's cars: browsing, buying and the shop.
#include "core/ads/ads_manager.h"
#include "core/menu/menu_control.h"
#include "core/record/data_manager.h"
#include "engine/animation/animator.h"
#include "engine/ui/handlers.h"
#include "engine/ui/label.h"

namespace kb {
namespace {

Data_User& Record() { return Data_Manager::Instance->data; }
// One car number indexes the record, the price list and List_ObjCar, so all three must keep the
// same order.
Item& Progress(int car) { return Record().list_unlock.items.at(car); }
const List_Data& Price(int car) { return Data_Manager::Instance->Data_Car.list_Data.at(car); }

}  // namespace

// Leaves count_Car alone, so the shop and the mode panel can show another car without losing the
// place in browsing.
void Menu_Control::ShowCar(int car) {
  Data_Manager::Instance->Get_ColorCar(car);
  for (int i = 0; i < std::ssize(List_ObjCar); ++i) Show(List_ObjCar[i], i == car);
  carShown.Emit(car);
}

void Menu_Control::Browse(int car) {
  const int count = static_cast<int>(List_ObjCar.size());
  // Wraps at both ends: with 5 cars, -1 becomes 4 and 5 becomes 0. Adding the count first matters
  // because % keeps a negative sign. There must be at least one car.
  count_Car = (car + count) % count;
  ShowCar(count_Car);
  const bool owned = Progress(count_Car).unlock;
  SetText(txt_pricecar, std::to_string(Price(count_Car).priceCoin));
  Show(lockcar, !owned);
  Show(pricecar, !owned);
  barmenu->Play(owned ? "barmenu_up" : "barmenu_down");
}

// Exactly the price is enough. The signal comes last, so listeners find the cash and the record
// already changed.
bool Menu_Control::Buy(int car) {
  if (Progress(car).unlock || Record().cash < Price(car).priceCoin) return false;
  Record().cash -= Price(car).priceCoin;
  Progress(car).unlock = true;
  Load_BarCash();
  carUnlocked.Emit();
  return true;
}

void Menu_Control::BTN_BuyCar() {
  // Browsing to the same car again removes its lock and price and raises the bar.
  if (Buy(count_Car)) Browse(count_Car);
}

void Menu_Control::Btn_Shop() {
  Hide(pn_menu);
  Hide(pn_mode);
  Show(pn_shop);
  barmenu->Play("barmenu_down");
  Active_Car();  // The shop opens on the car last picked in it.
}

void Menu_Control::Active_Car() {
  ShowCar(id_carselect);
  const Item& progress = Progress(id_carselect);
  Show(shopOffers, !progress.unlock);
  Show(shopOwned, progress.unlock);
  SetText(txt_shopPrice, std::to_string(Price(id_carselect).priceCoin));
  SetText(txt_shopVideos, fmt::format("{}/{}", progress.count_ads, Price(id_carselect).priceAds));
  shopChanged.Emit();
}

void Menu_Control::BTN_UnlockCarCoin() {
  if (!Buy(id_carselect)) return;
  // A car bought in the shop also becomes the player's chosen car.
  Record().id_car = id_carselect;
  Active_Car();
}

void Menu_Control::BTN_UnlockCarAds() {
  if (Progress(id_carselect).unlock) return;
  AdsManager::instance->ShowRewardVideo(Calling(Ref(this), &Menu_Control::CountVideo, id_carselect),
                                        fmt::format("ads_unlockCar{}", id_carselect));
}

// Credits `car`, the number handed over with the video request, whereas the refresh at the end
// shows the car now picked in the shop.
void Menu_Control::CountVideo(int car) {
  // The video just watched is counted before the comparison: at a price of 3, a count of 2 becomes
  // 3 and unlocks the car.
  if (++Progress(car).count_ads >= Price(car).priceAds) {
    Progress(car).unlock = true;
    Record().id_car = car;
    carUnlocked.Emit();
  }
  Active_Car();
}

// The shop closes in LeaveShop, which is handed to the advertisement call and not run directly.
void Menu_Control::Back_Shop() {
  AdsManager::instance->ShowAdUnit(Calling(Ref(this), &Menu_Control::LeaveShop), "back_shop");
}

void Menu_Control::LeaveShop() {
  Hide(pn_shop);
  Hide(pn_mode);
  Show(pn_menu);
  // Browsing goes on from the car now on show, so that the menu's Buy and Play act on the car the player
  // sees.
  Browse(Record().id_car);
}

}  // namespace kb
