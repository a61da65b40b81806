// The menu's start, its commands, the way back and its settings.
#include "parking/menu/main_menu.h"

#include "core/audio/audio_control.h"
#include "engine/scene/world.h"
#include "engine/services/device.h"
#include "engine/services/links.h"
#include "engine/storage/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/interface.h"
#include "engine/ui/slider.h"
#include "parking/menu/house_ads.h"
#include "parking/shop/modifications.h"
#include "parking/wheel/spinner.h"

namespace kb::Parking {
namespace {

constexpr float kFirstVolume = 0.25f;
constexpr float kUnchosenAlpha = 0.5f;
constexpr int kLevelsOnAPage = 10;

// Any choice other than 1 or 2 leaves both buttons as they were. Choice 2, for example, gives the
// first button alpha 0.5 and the second alpha 1.
void Highlight(int choice, Button& first, Button& second) {
  if (choice != 1 && choice != 2) return;
  first.selected = choice == 1;
  second.selected = choice == 2;
  for (Button* option : {&first, &second}) option->alpha = option->selected ? 1 : kUnchosenAlpha;
}

/// Hides the panel, and says whether it was open.
bool Close(const Ref<Object>& panel) {
  if (!panel || !panel->Active()) return false;
  Hide(panel);
  return true;
}

}  // namespace

int MainMenu::AddCoins(int coins) {
  // The sum is taken in 64 bits, so a large balance can't overflow before the clamp, and a
  // negative stored balance counts as 0. With 300 stored, adding -500 gives -200, which is stored
  // and returned as 0.
  const int64_t sum = int64_t{std::max(Service<Prefs>().GetInt("coins"), 0)} + coins;
  const int balance = std::clamp<int64_t>(sum, 0, std::numeric_limits<int>::max());
  Service<Prefs>().SetInt("coins", balance);
  return balance;
}

// Invoke finds these functions by name, so each string must match the one used by its caller;
// level_selection, for instance, asks for "level_loading".
void MainMenu::OnCreate() {
  Expose("level_loading", [this] { level_loading(); });
  Expose("drive_side_check", [this] { drive_side_check(); });
  Expose("car_control_check", [this] { car_control_check(); });
  Expose("delay_ad_icon", [] { ADS::ads->ad_icon_levels1(); });
  Audio_Control::Instance->audio_BG->Stop();  // This menu has a tune and a volume of its own.
}

void MainMenu::OnFirstFrame() {
  // The order matters further down: the paint tab is set before FollowHandOver, which may open the
  // showroom straight away and doesn't choose a tab itself.
  drive_side_check();
  car_control_check();
  UnlockLevels();
  LoadVolumes();
  ShowTab(ShopTab::kPaint);
  FollowHandOver();
  OfferUnpaidNetworks();
  // With ten levels completed the next one is level 11, which lies on the second page, so the list
  // is turned by the arrow's own handler.
  if (ProgressOf(1) >= kLevelsOnAPage) right_arrow->onClick();
}

void MainMenu::OnFrame() {
  // Once the loading panel is up a level has been chosen, and the back key must not change the
  // page beneath it.
  if (!ReleasedUntaken(KeyRole::kBack) || loading->Active()) return;
  // On the main panel the key opens the quit question, and a second press withdraws it. Going
  // through Buttons gives the key the same click as the buttons.
  if (menu_panel->Active()) return Buttons(quit_panel->Active() ? "no" : "quit");
  Buttons("back");
}

// Commands are compared as text, and whatever isn't matched here goes to SocialCommand, which
// ignores words it doesn't know. Every branch falls through to the click at the end, so none of
// them may return early.
void MainMenu::Buttons(std::string_view command) {
  if (command == "play") {
    Hide(menu_panel);
    OpenModePanel();
  } else if (command == "custom") {
    OpenShowroom();
  } else if (command == "setting") {
    LeaveMainPanelFor(setting_panel);
    ADS::ads->ad_icon_settings();
  } else if (command == "quit") {
    Show(quit_panel);
    ADS::ads->ad_icon();
  } else if (command == "no") {
    Hide(quit_panel);
  } else if (command == "yes") {
    Service<Device>().RequestQuit();
  } else if (command == "back") {
    StepBack();
  } else if (command == "color" || command == "rims" || command == "stickers") {
    ShowTab(command == "color" ? ShopTab::kPaint : command == "rims" ? ShopTab::kRims : ShopTab::kStickers);
    Modifications::modify->CloseItemPanels();
  } else if (command == "policy" || command == "more") {
    Outside<Links>().Open(command == "more" ? "publisher" : "privacy");
  } else if (command == "rates") {
    Service<Prefs>().SetInt("rates", 1);
    Outside<Links>().Open("store");
  } else if (command == "about") {
    LeaveMainPanelFor(about_us_panel);
  } else if (command == "free") {
    LeaveMainPanelFor(free_coins_panel);
    OfferUnpaidNetworks();  // The links of the about page switch them off too.
  } else if (command == "directshowoorm") {
    // OpenShowroom hides only the main panel, so the pop-up and the level list under it have to be
    // closed here first.
    Hide(pop_panel_levels);
    HideLevelLists();
    OpenShowroom();
  } else {
    SocialCommand(command);
  }
  btn_sound();
}

void MainMenu::LeaveMainPanelFor(const Ref<Object>& panel) {
  Hide(menu_panel);
  Show(panel);
}

// One press undoes one layer: the first open panel that Close finds is hidden and the search ends.
// Moving a page ahead of something that lies over it would close the page and leave the overlay
// standing.
void MainMenu::StepBack() {
  if (wheel_panel->Active()) return Spinner::spiner->StepBack();
  // First whatever lies over a page, then the page.
  if (Close(ngc_car_panel) || Close(pop_panel_levels)) return;
  for (const MenuMode& mode : modes) {
    if (Close(mode.notice)) return;
    // Level lists are reached from the mode panel, so closing one brings that panel back.
    if (Close(mode.level_panel)) return OpenModePanel();
  }
  // This retraces garage_close, which leads from the showroom to the modes; going back from the
  // modes therefore reopens the showroom, not the main panel.
  if (Close(mode_panel)) {
    ShowTab(ShopTab::kPaint);
    OpenShowroom();
  } else if (color_panel->Active()) {
    LeaveShowroom();
    ShowTab(ShopTab::kPaint);
    Show(menu_panel);
  } else if (Close(setting_panel) || Close(about_us_panel) || Close(free_coins_panel)) {
    Show(menu_panel);
  }
}

// Sound.

void MainMenu::LoadVolumes() {
  Prefs& prefs = Service<Prefs>();
  // "ms" marks that the first volumes have been written. Without it, a volume that the player has
  // turned down to 0 would look the same as one never set.
  if (prefs.GetInt("ms") == 0) {
    prefs.SetInt("ms", 1);
    prefs.SetFloat("sound", kFirstVolume);
    prefs.SetFloat("music", kFirstVolume);
  }
  sound_slider->SetValue(prefs.GetFloat("sound"));
  music_slider->SetValue(prefs.GetFloat("music"));
  cans->volume = music_slider->Value();
}

void MainMenu::btn_sound() {
  if (sound_slider->Value() > 0) btn_click->Play();
}

void MainMenu::PlayWithMusic(const Ref<AudioSource>& source) const {
  if (music_slider->Value() > 0 && Wired(source)) source->Play();
}

void MainMenu::sound() {
  cans->volume = music_slider->Value();
  Service<Prefs>().SetFloat("music", cans->volume);
}

void MainMenu::sound_slider_bar() {
  btn_click->volume = sound_slider->Value();
  Service<Prefs>().SetFloat("sound", btn_click->volume);
}

// Driving.

void MainMenu::drive_side(int dside) {
  driveside = dside;
  // The highlight is redrawn through the name registered in OnCreate, not by a direct call;
  // renaming it in one place alone breaks the link.
  Invoke("drive_side_check", 0);
  btn_sound();
}

void MainMenu::car_control_side(int cside) {
  car_control = cside;
  Invoke("car_control_check", 0);
  btn_sound();
}

void MainMenu::drive_side_check() { Highlight(driveside, *left_side, *right_side); }

// The first button stands for kSteerByWheel (1) and the second for kSteerByButtons (2), so the
// order of the arguments matters.
void MainMenu::car_control_check() { Highlight(car_control, *steerint_btns, *l_r_btns); }

}  // namespace kb::Parking
