// The five modes and their level lists, and the page on which a level scene asks the menu to open.
#include <fmt/format.h>

#include "core/prefs/stored_numbers.h"
#include "engine/scene/world.h"
#include "engine/storage/prefs.h"
#include "engine/ui/button.h"
#include "parking/menu/house_ads.h"
#include "parking/menu/main_menu.h"

namespace kb::Parking {
namespace {

constexpr Seconds kAdIconDelay = 0.01f;
/// For modes 2 to 5.
constexpr std::string_view kOpenFlags[] = {"20wala", "10wala", "10wala4", "10wala5"};
// Both tables are indexed by mode - 2: mode 2 reads entry 0 and mode 5 entry 3. A new mode needs
// an entry in each.
constexpr std::string_view kJumpedFlags[] = {"onetime", "onetime3", "onetime4", "onetime5"};

bool IsSet(std::string_view key) { return Service<Prefs>().GetInt(key) == 1; }
bool IsMode(int mode) { return mode >= 1 && mode <= kModeCount; }
// Mode 1 is answered before the table is read, as its index would be -1. Callers must pass a mode
// from 1 to 5.
bool IsOpen(int mode) { return mode == 1 || IsSet(kOpenFlags[mode - 2]); }

/// A request of a level scene, which acts once.
bool Take(std::string_view key) {
  if (!IsSet(key)) return false;
  Service<Prefs>().SetInt(key, 0);
  return true;
}

}  // namespace

// A count at or past the mode's last level opens the whole list, and one below nothing, which no completion
// writes, opens only the first level.
int MainMenu::ProgressOf(int mode) {
  return std::clamp(StoredNumber::Int(fmt::format("level{}", mode), 0), 0, LevelCountOfMode(mode));
}

void MainMenu::UnlockLevels() {
  for (int mode = 1; mode <= kModeCount; ++mode) {
    const MenuMode& list = modes[mode - 1];
    // The comparison includes the progress itself, because the level after the last completed one
    // is open too: progress 3 frees indices 0 to 3, which are levels 1 to 4. The size check ends
    // the loop when the whole list is done.
    for (int i = 0; i < std::ssize(list.levels) && i <= ProgressOf(mode); ++i) {
      list.levels[i].button->interactable = true;
      Hide(list.levels[i].lock);
    }
    if (mode > 1 && IsOpen(mode)) Hide(list.lock);
  }
}

// A mode's flag causes a jump once, after which its done flag holds it back. The loop doesn't stop
// at the first hit: if modes 2 and 3 are both new, both are marked as done and mode 3 is opened.
void MainMenu::FollowHandOver() {
  bool jumped = false;
  for (int mode = 2; mode <= kModeCount; ++mode) {
    const std::string_view done = kJumpedFlags[mode - 2];
    if (!IsSet(fmt::format("mode{}", mode)) || Service<Prefs>().GetInt(done) != 0) continue;
    Service<Prefs>().SetInt(done, 1);
    current_mode = mode;
    jumped = true;
  }
  // The showroom wins over a level list. Returning here leaves a "selection" request stored, to be
  // taken at a later start of the menu.
  if (Take("showroom")) return OpenShowroom();
  // Take comes first in the condition so that the request is cleared even when a jump alone would
  // have opened the list.
  if ((Take("selection") || jumped) && IsMode(current_mode)) {
    Hide(menu_panel);
    OpenLevelList();
    Invoke("delay_ad_icon", kAdIconDelay);
  }
}

void MainMenu::OpenModePanel() {
  Show(mode_panel);
  ADS::ads->ad_icon_modes();
}

void MainMenu::mode_selection(int mode) {
  current_mode = mode;
  on_mode();
  btn_sound();
}

void MainMenu::on_mode() {
  btn_sound();
  if (!IsMode(current_mode)) return;
  if (IsOpen(current_mode)) {
    OpenLevelList();
    return ADS::ads->ad_icon_levels1();
  }
  current_mode == 2 ? share_check() : CheckLock(current_mode);
  // A locked mode must not stay selected, since level_loading picks the scene from current_mode.
  current_mode = 1;
}

void MainMenu::OpenLevelList() {
  Hide(mode_panel);
  HideLevelLists();
  // The index needs a mode from 1 to 5; both callers check this beforehand.
  Show(modes[current_mode - 1].level_panel);
}

void MainMenu::HideLevelLists() {
  for (const MenuMode& mode : modes) Hide(mode.level_panel);
}

void MainMenu::CheckLock(int mode) {
  IsOpen(mode) ? Hide(modes[mode - 1].lock) : Show(modes[mode - 1].notice);
  btn_sound();
}

void MainMenu::share_check() {
  Show(modes[1].notice);
  share_text_check();
  btn_sound();
}

void MainMenu::share_text_check() {
  if (IsOpen(2)) return;
  Hide(share_complete);
  Show(only_complete);
}

void MainMenu::share_mode() {
  if (IsSet("shareit")) {
    Hide(modes[1].lock);
    Service<Prefs>().SetInt("sharedone", 1);
  }
  Service<Prefs>().SetInt("shared_pressed", 1);
  share_text_check();
}

void MainMenu::level_selection(int levels) {
  currentlevel = levels;
  btn_sound();
  Show(loading);
  // The choice is already in the statics when the wait begins, and the loading panel keeps OnFrame
  // from acting on the back key meanwhile.
  Invoke("level_loading", kLoadingTime);
}

void MainMenu::level_loading() {
  // Mode 1 loads scene 3 and mode 5 scene 7.
  if (IsMode(current_mode)) World::Current().LoadScene(SceneOfMode(current_mode));
}

}  // namespace kb::Parking
