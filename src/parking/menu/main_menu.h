// The parking mode's own menu. Its statics carry the player's choices to the level scenes; they last for the
// run and are never stored.
//
// main_menu.cpp holds its start, commands and settings; modes.cpp, showroom.cpp and social.cpp the rest.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"
#include "engine/scene/signal.h"
#include "engine/scene/wall_clock.h"

namespace kb {
class Animator;
class AudioSource;
class Button;
class Slider;
}  // namespace kb

namespace kb::Parking {

inline constexpr int kMainMenuScene = 1;
inline constexpr int kParkingMenuScene = 2;
inline constexpr int kModeCount = 5;
inline constexpr int kShopCarCount = 3;

constexpr int SceneOfMode(int mode) { return kParkingMenuScene + mode; }
constexpr int LevelCountOfMode(int mode) { return mode == 1 ? 20 : 10; }

/// The values of `car_control`.
inline constexpr int kSteerByWheel = 1, kSteerByButtons = 2;

enum class ShopTab { kPaint, kRims, kStickers };

struct MenuMode {
  struct Level {
    Ref<Button> button;
    Ref<Object> lock;
  };

  Ref<Object> level_panel;
  std::vector<Level> levels;
  // The first mode is always open, and has neither of these.
  Ref<Object> lock;    ///< Lies over its tile.
  Ref<Object> notice;  ///< Says how to open it. The second mode's is the share panel.
};

struct MenuPanels {
  Ref<Object> menu_panel, quit_panel, setting_panel, mode_panel, loading, free_coins_panel, about_us_panel;
  Ref<Object> color_panel;       ///< The showroom.
  Ref<Object> ngc_car_panel;     ///< Not enough coins.
  Ref<Object> pop_panel_levels;  ///< Offers the showroom over a level list.
  Ref<Object> wheel_panel;
  Ref<Object> share_complete, only_complete;
  std::array<MenuMode, kModeCount> modes;
  Ref<Button> right_arrow;  ///< Turns the first mode's list to its second page.
};

struct MenuSettings {
  Ref<Button> left_side, right_side, steerint_btns, l_r_btns;
  Ref<Slider> sound_slider, music_slider;
  Ref<AudioSource> cans;       ///< The music.
  Ref<AudioSource> my_canvas;  ///< The fanfare of a prize.
  Ref<AudioSource> btn_click;
};

struct MenuShowroom {
  std::array<Ref<Object>, kShopCarCount> car_models, car_price;
  Ref<Object> buy_btn, start_btn;
  Ref<Object> pain_panel, rim_panel, stickers_panel;
  Ref<Button> paint_btn, rim_btn, sticker_btn_new;  ///< Of those three tabs.
  Ref<Animator> top_bar;
};

struct MenuSocialButtons {
  Ref<Button> twitter_btn, fb_btn, fb_btn2, yt_btn, yt_btn_2, share_btn, free_btn;
  Ref<Object> visit_reminder;  ///< Closes by itself, and offers the unpaid networks again.
};

class MainMenu : public Component,
                 public MenuPanels,
                 public MenuSettings,
                 public MenuShowroom,
                 public MenuSocialButtons {
 public:
  static constexpr Seconds kLoadingTime = 5;
  static constexpr int kCarPrice = 500;
  static constexpr int kSocialReward = 100;

  static inline Ref<MainMenu> menu;
  static inline int current_mode = 1;
  static inline int currentlevel = 1;  ///< Within the mode, from 1.
  static inline int driveside = 1;     ///< 1 is left and 2 right.
  static inline int car_control = kSteerByWheel;
  static inline int car_index = 0;   ///< The car in the showroom.
  static inline int currnt_car = 0;  ///< The car that is driven.
  /// Which network's reward is waiting for the player to come back.
  static inline bool istwitter = false, isfacebook = false, ishare = false, isyoutube = false;

  // Known as soon as it is built, so that a resume or a delayed call before its first frame finds it.
  MainMenu() { menu = this; }

  /// The main menu's own levels count as level 1 of mode 1.
  static void ForgetLevel() { current_mode = currentlevel = 1; }
  /// As at launch.
  static void ForgetAll() {
    ForgetLevel();
    driveside = car_control = 1;
    car_index = currnt_car = 0;
    istwitter = isfacebook = ishare = isyoutube = false;
  }

  Signal<> carShown;  ///< Car `car_index` has come onto the stand.

  // main_menu.cpp
  /// Changes the stored balance, which stays between nothing and the most it can hold, and returns it.
  static int AddCoins(int coins);
  void Buttons(std::string_view command);
  void btn_sound();
  void drive_side(int dside);
  void car_control_side(int cside);
  void sound();  ///< The music slider has moved.
  void sound_slider_bar();
  /// Plays a sound of the wheel, which the music slider silences.
  void PlayWithMusic(const Ref<AudioSource>& source) const;
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;

  // modes.cpp
  /// The highest level that has been completed.
  static int ProgressOf(int mode);
  void mode_selection(int mode);
  void level_selection(int levels);
  void share_check();
  void mode_3_check() { CheckLock(3); }
  void mode4_check() { CheckLock(4); }
  void mode5_check() { CheckLock(5); }
  void share_mode();

  // showroom.cpp
  static bool OwnsCar(int car);
  void garage_open();
  void garage_close();
  void next_car() { Browse(1); }
  void pervs_car() { Browse(-1); }
  void buy_car();
  /// With car `car_index` on the stand.
  void OpenShowroom();
  void ShowTab(ShopTab tab);
  void buton_select(Button& button);
  void buton_deselect(Button& button);

  // social.cpp
  void OfferUnpaidNetworks();
  void InitilizeTwitterTimer();
  void FinalTwitterTimer();
  void OnPause() override;
  void OnResume() override;

 private:
  // main_menu.cpp
  void LeaveMainPanelFor(const Ref<Object>& panel);
  void StepBack();
  void LoadVolumes();
  void drive_side_check();
  void car_control_check();

  // modes.cpp
  void UnlockLevels();
  void FollowHandOver();
  void on_mode();
  void OpenLevelList();
  void HideLevelLists();
  void OpenModePanel();
  void CheckLock(int mode);
  void share_text_check();
  void level_loading();

  // showroom.cpp
  void Browse(int step);
  void ShowCar();
  void LeaveShowroom();

  // social.cpp
  void SocialCommand(std::string_view command);

  DateTime startTime;  ///< When the player left for a social page.
  bool away = false;   ///< With a reward pending.
};

}  // namespace kb::Parking
