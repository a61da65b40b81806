// The buttons of the level's panels, the back key, and the ways out of the level.
#include <fmt/format.h>

#include "core/prefs/stored_numbers.h"
#include "engine/storage/prefs.h"
#include "engine/ui/widget.h"
#include "parking/cameras/cameras.h"
#include "parking/manager/gmanager.h"

namespace kb::Parking {
namespace {

void Store(std::string_view key, int value = 1) { Service<Prefs>().SetInt(key, value); }
// Asks whether the key exists, not what it holds, so a key stored as 0 counts as set.
bool IsSet(std::string_view key) { return Service<Prefs>().HasKey(key); }
std::string ModeKey(int mode) { return fmt::format("mode{}", mode); }

void Load(int scene) {
  // Pause sets the scale to 0, so it is put back before the scene changes.
  Time().scale = 1;
  World::Current().LoadScene(scene);
}

enum class MenuPage { kShowroom, kLevelList };

// Writes both keys each time, so that one is 1 and the other 0, whatever was stored before.
void OpenMenuOn(MenuPage page) {
  Store("showroom", page == MenuPage::kShowroom);
  Store("selection", page == MenuPage::kLevelList);
}

void LeaveFor(MenuPage page) {
  OpenMenuOn(page);
  Load(kParkingMenuScene);
}

void StoreShared() {
  for (const char* key : {"shareit", "mode2", "sharedone"}) Store(key);
}

void LoadFollowingLevel() {
  ++MainMenu::currentlevel;
  Load(SceneOfMode(MainMenu::current_mode));
}

bool AnyShown(std::initializer_list<Ref<Object>> panels) { return std::ranges::any_of(panels, IsShown); }

}  // namespace

// Picks the action by the button's name, which has to match to the letter, "feedbacx" included. An
// unknown name does nothing.
void Gmanager::buttons_func(std::string_view nam) {
  if (nam == "pause") {
    Pause();
  } else if (nam == "resume") {
    Resume();
  } else if (nam == "restart") {
    // Leaves failcounter alone, unlike "next" and "home", so failures keep adding up over
    // restarts.
    Time().scale = 1;
    World::Current().LoadScene(World::Current().SceneName());
  } else if (nam == "next") {
    NextLevel();
  } else if (nam == "home") {
    failcounter = 0;
    Load(kMainMenuScene);
  } else if (nam == "switch") {
    result_mode2_rewarded_press();
  } else if (nam == "cancel") {
    Time().scale = 1;
    Hide(switch_mode);
    comp_level();
  } else if (nam == "now" || nam == "later" || nam == "feedbacx") {
    if (nam == "feedbacx") Store("feedback");
    // Stores 0 for "later" and 1 for the other two. IsSet would be true after any of them.
    Store("rates", nam != "later");
    Hide(rate_us_panel);
    comp_level();
  } else if (nam == "setting" || nam == "setting_close") {
    Show(setting_panel, nam == "setting");
    FreezeCar(nam == "setting");
  } else if (nam == "garage") {
    LeaveFor(MenuPage::kShowroom);
  } else if (nam == "levelselection") {
    LeaveFor(MenuPage::kLevelList);
  } else if (nam == "popclose") {
    comp_level();
    Hide(pop_up_panel);
  } else if (nam == "startnow") {
    Hide(camera_tutorial_panel);
    Store("cameradone");
  }
}

void Gmanager::Pause() {
  FreezeCar(true);
  // If the pause or tutorial panel is already up, no second button is picked and no ad is asked
  // for. The car, the sound and the clock are stopped either way.
  if (!AnyShown({pause_panel, tutorial_panel})) {
    Show(pause_panel);
    ShowAnimatedButton(std::ssize(animted_butns));
    houseAdWanted.Emit(HouseAd::kPause);
  }
  pause_sound();
  Time().scale = 0;
}

void Gmanager::Resume() {
  Time().scale = 1;
  HideAnimatedButton();
  Hide(pause_panel);
  FreezeCar(false);
  resume_sound();
}

void Gmanager::ShowAnimatedButton(int choices) {
  // Remembered so that HideAnimatedButton can hide the same one.
  tempx = animted_butns[World::Current().random.Int(0, choices)];
  Show(tempx);
  Show(animted_butns_panel);
}

void Gmanager::HideAnimatedButton() {
  if (tempx) Hide(tempx);
  Hide(animted_butns_panel);
}

// Goes on to the next level while the mode has one. After the last level, the last mode ends with
// the full-screen ad, a next mode that is already open leads to the level list, and otherwise the
// panel that offers the next mode is shown.
void Gmanager::NextLevel() {
  Time().scale = 1;
  failcounter = 0;
  const int mode = MainMenu::current_mode;
  if (MainMenu::currentlevel < LevelCountOfMode(mode)) return LoadFollowingLevel();

  HideAnimatedButton();
  if (mode == kModeCount) {
    ad_game_open();
    return Hide(level_complete);
  }
  // Mode 1 is followed up under "sharedone" and the others under the next mode's key, so finishing
  // mode 3 looks for "mode4".
  if (IsSet(mode == 1 ? "sharedone" : ModeKey(mode + 1))) {
    Store(mode == 1 ? "onetime" : fmt::format("onetime{}", mode + 1), 0);
    return LeaveFor(MenuPage::kLevelList);
  }
  if (mode == 1) {
    share_panel_open();
    // Set as soon as the panel has been shown, so finishing mode 1 again goes straight to the
    // level list.
    Store("sharedone");
  } else {
    mode_switch_on(mode + 1);
  }
  Hide(level_complete);
  // Chosen now because some ways out of the panels, such as ad_game_close, load the menu without
  // choosing a page.
  OpenMenuOn(MenuPage::kLevelList);
}

void Gmanager::level_skip() {
  Time().scale = 1;
  const LevelId id = LevelId::Current();
  if (id.IsTimed()) failcounter = 0;
  // For a level that is neither timed nor has a skip, only the time scale is reset.
  if (id.IsTimed() || id.HasSkip()) LoadFollowingLevel();
}

// Acts on the first match, so the order of the tests decides which panel answers when several are
// up. With no panel up the key pauses, but not before the intro is over.
void Gmanager::BackKey() {
  const bool anyPanel = AnyShown({pause_panel, tutorial_panel, level_complete, level_fail, extra_panel,
                                  ins_level, revers_wala, next_panel, switch_mode, mode3_switch_panel,
                                  mode4_switch_panel, mode5_switch_panel, setting_panel, rate_us_panel,
                                  revive_panel, pop_up_panel, animted_butns_panel, static_game_ad});
  // Without a Desi_vexa there is no intro to wait for. With one, main_2 must exist and be fully
  // opaque.
  const bool introIsOver =
      !Desi_vexa::desi || (Desi_vexa::desi->main_2 && Desi_vexa::desi->main_2->alpha == 1);
  if (!anyPanel && introIsOver) return Pause();

  // If the animated button is up too, the panels below get their turn first, and the last line
  // resumes.
  if (IsShown(pause_panel) && !IsShown(animted_butns_panel)) return Resume();
  if (AnyShown({level_complete, level_fail})) return buttons_func("home");
  // These panels swallow the key: the player has to use their own buttons.
  if (AnyShown({loading_panel, revers_wala, extra_panel, next_panel, switch_mode})) return;
  if (IsShown(static_game_ad)) return ad_game_close();
  for (int mode = 3; mode <= kModeCount; ++mode) {
    // Back on a mode panel opens that mode, just as mode_switch_of does.
    if (IsShown(ModePanel(mode))) return mode_switch_of(mode);
  }
  if (IsShown(setting_panel)) return buttons_func("setting_close");
  if (IsShown(pop_up_panel)) return buttons_func("popclose");
  if (IsShown(rate_us_panel)) return buttons_func("later");
  if (IsShown(animted_butns_panel)) Resume();
}

void Gmanager::for_car_level10_close() {
  Hide(car_rewarded_panel);
  comp3();
}

void Gmanager::for_car_level10_get() {
  MainMenu::car_index = StoredNumber::Index("car1", 1, kShopCarCount);
  LeaveFor(MenuPage::kShowroom);
}

// Shares switch_mode with the "cancel" button, which hides it again.
void Gmanager::share_panel_open() {
  Show(switch_mode);
  Show(only_complete);
}

// Opens mode 2 only if "shared_pressed" is 1, but goes to the level list in both cases.
void Gmanager::share_panel_close() {
  if (Service<Prefs>().GetInt("shared_pressed") == 1) {
    Store("mode2");
    Store("sharedone");
  }
  LeaveFor(MenuPage::kLevelList);
}

void Gmanager::next_new() {
  StoreShared();
  LeaveFor(MenuPage::kLevelList);
}

// Stores the same keys as next_new but leaves the menu page as it was last stored.
void Gmanager::result_mode2_rewarded_press() {
  StoreShared();
  Load(kParkingMenuScene);
}

// Gives the panel of mode 5 for any number other than 3 or 4, so callers must keep to the modes
// that have one.
Ref<Object> Gmanager::ModePanel(int mode) const {
  return mode == 3 ? mode3_switch_panel : mode == 4 ? mode4_switch_panel : mode5_switch_panel;
}

void Gmanager::mode_switch_of(int mode) {
  Store(ModeKey(mode));
  LeaveFor(MenuPage::kLevelList);
}

// Opens the mode like mode_switch_of, but shows the ad first; the menu loads once ad_game_close is
// called.
void Gmanager::next_mode(int mode) {
  Store(ModeKey(mode));
  ad_game_open();
}

void Gmanager::ad_game_open() {
  Show(static_game_ad);
  houseAdWanted.Emit(HouseAd::kFullScreen);
}

void Gmanager::ad_game_close() { Load(kParkingMenuScene); }

}  // namespace kb::Parking
