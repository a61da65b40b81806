// The menu's start, its modes and its panels. Its cars are in menu_cars.cpp.
#include "core/menu/menu_control.h"

#include "core/ads/ads_manager.h"
#include "core/audio/audio_control.h"
#include "core/record/data_manager.h"
#include "core/rewards/diamond_effect.h"
#include "core/rewards/free_cash.h"
#include "core/the_manager.h"
#include "engine/animation/animator.h"
#include "engine/services/links.h"
#include "engine/ui/handlers.h"
#include "engine/ui/label.h"

namespace kb {
namespace {

constexpr int kFirstGoodStar = 3;  // Four stars or more lead to the store.
constexpr Seconds kRatingShownTime = 1;

Data_User& Record() { return Data_Manager::Instance->data; }

// Undoes what the last place left behind. TheManager's flags are static and the audio object lives
// for the whole run, so a new scene alone would not reset them.
void EndLastPlace() {
  Data_Manager::Instance->stategame = StateGame::Menu;
  Time().scale = 1;
  TheManager::menu = false;
  TheManager::trafficMode = false;
  Audio_Control::Instance->ReturnToMenu();
}

}  // namespace

void Menu_Control::OnCreate() {
  // Registers the name by which Invoke and CancelInvoke refer to the method below.
  Expose("Active_Rate", [this] { Active_Rate(); });
  DiamondEffect::Instance().coinLanded.Connect(*this, [this] { Load_BarCash(); });
  EndLastPlace();
  Show(btn_rate, !Record().rate);
  // Both the shop and browsing start on the player's chosen car.
  id_carselect = Record().id_car;
  Browse(Record().id_car);
  Load_BarCash();
  // A due reward puts the daily panel in place of the home panel; just one of the two is shown.
  const bool rewardDue = Data_Manager::Instance->CheckNewDay();
  Show(pn_daily, rewardDue);
  Show(pn_menu, !rewardDue);
}

void Menu_Control::Load_BarCash() {
  SetText(txt_coin, std::to_string(Record().cash));
  SetText(txt_dailyCoin, std::to_string(Record().cash));
  SetText(txt_diamond, std::to_string(Record().diamond));
}

void Menu_Control::Load_textCash() {
  // The stored count picks the step of the ladder, and at() throws if `cash` has no entry for it.
  SetText(txt_cash, fmt::format("+{}", cash.at(Record().count_freecash)));
}

// The modes.

void Menu_Control::Play() {
  // Only an owned car becomes the chosen one. If the browsed car is locked, the earlier choice
  // stays and is the car shown with the modes.
  if (Record().list_unlock.items.at(count_Car).unlock) Record().id_car = count_Car;
  ShowPanel(pn_mode, true);
  ShowCar(Record().id_car);
}

void Menu_Control::Back_Selectmode() {
  ShowPanel(pn_mode, false);
  // Play may have switched to the chosen car, so the browsed one is brought back.
  ShowCar(count_Car);
}

// Parking leads to its own selection panel, while the other two modes go through an advertisement
// call first. Any other number does nothing.
void Menu_Control::Tap_mode(int mode) {
  if (mode == kParking) {
    Hide(pn_mode);
    Show(pn_sellect);
  } else if (mode == kTrafficRace) {
    AdsManager::instance->ShowAdUnit([] { World::Current().LoadScene("RacingGame"); }, "racing_mode");
  } else if (mode == kFreeRoam) {
    AdsManager::instance->ShowAdUnit(Calling(Ref(this), &Menu_Control::OpenFreeRoam), "free_mode");
  }
}

void Menu_Control::OpenFreeRoam() {
  // The loading panel is put up first because the scene is loaded in the background, with the menu
  // still on the screen.
  Show(pn_Loading);
  World::Current().LoadSceneInBackground("Freeroam");
}

void Menu_Control::BTN_BackSelectParking() {
  Show(pn_mode);
  Hide(pn_sellect);
}

// Bars and panels.

void Menu_Control::ShowPanel(const Ref<Object>& panel, bool shown) {
  Show(panel, shown);
  Show(pn_menu, !shown);
  Show(bar_top, !shown);
}

// The two bars move in opposite directions. State names are built from `name`, so opening
// "barcustomize" plays "barcustomize_up", and its animator needs a "_down" state as well.
void Menu_Control::SwapBars(const Ref<Animator>& bar, const std::string& name, const Ref<Object>& backButton,
                            bool open) {
  barmenu->Play(open ? "barmenu_down" : "barmenu_up");
  bar->Play(name + (open ? "_up" : "_down"));
  Show(pn_menu, !open);
  Show(backButton, open);
}

void Menu_Control::BTN_FreeGem() {
  Hide(pn_menu);
  Show(pnfreecoin);
  Pn_FreeCash::Instance().Btn_Cash();
}

void Menu_Control::Back_FreeCrash() {
  // The step on the ladder may have changed while the panel was open, so its text is read again.
  Load_textCash();
  Show(pn_menu);
  Hide(pnfreecoin);
}

// Lights the first `count` stars and darkens the rest, so 0 clears them all.
void Menu_Control::LightStars(int count) {
  for (int i = 0; i < std::ssize(img_star); ++i) Show(img_star[i], i < count);
}

void Menu_Control::BTN_rate(int star) {
  // `star` is an index, so 3 lights four stars and opens the store, while 2 lights three and only
  // closes the panel.
  LightStars(star + 1);
  if (star >= kFirstGoodStar) {
    Outside<Links>().Open("store");
    Record().rate = true;
  }
  // The stars stay lit for this delay, and then Active_Rate clears them and closes the panel.
  Invoke("Active_Rate", kRatingShownTime);
}

void Menu_Control::Back_Rate() { Active_Rate(); }

void Menu_Control::Active_Rate() {
  // A call that is still waiting would bring the home screen up over whichever panel is open by then.
  CancelInvoke("Active_Rate");
  LightStars(0);
  ShowPanel(pn_rate, false);
  // Read again here so that the button goes away as soon as a good rating has been recorded.
  Show(btn_rate, !Record().rate);
}

}  // namespace kb
