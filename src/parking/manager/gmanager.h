// The controller of a parking level scene. In every level it creates and places the car and applies the
// steering mode. In the parking menu's levels it also runs the screen: tutorials, the clock, pausing,
// failure, completion and the way on. The main menu's levels leave those unwired, and GameUI runs the screen.
//
// gmanager.cpp sets the level up; commands.cpp, results.cpp and driving.cpp hold the rest, by topic.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/singleton.h"
#include "parking/manager/level_table.h"

namespace kb {
class Animator;
class AudioSource;
class Image;
class Label;
class RigidBody;
class Sky;
class Slider;
}  // namespace kb

namespace kb::Parking {

class Vexa_CarControllerV3;

/// False for an empty handle too.
inline bool IsShown(const Ref<Object>& object) { return object && object->ActiveSelf(); }

struct LevelHud {
  Ref<Object> vexa_R_hud;  ///< All the driving controls.
  Ref<Object> map_btn, pause_btn, levels_text, col_base, reset_btn, skip_btn, head_light_button, for_press;
  Ref<Label> level_number, levels_times, total_coins;

  // The two-way lever.
  Ref<Object> gear_btn, blac_spot_D, blac_spot_R;
  Ref<Slider> gearscrollbar;
  Ref<Object> D_image, R_image;  ///< The faces of its grip.
};

struct LevelPanels {
  Ref<Object> pause_panel, setting_panel, loading_panel, ins_level, next_panel;
  Ref<Object> level_complete, level_fail, revive_panel, pop_up_panel, rate_us_panel, car_rewarded_panel;
  Ref<Object> extra_panel;                ///< The celebration before the completion panel.
  std::vector<Ref<Object>> celebrations;  ///< It shows one of these.
  Ref<Object> tutorial_panel, map_tutorial, zoom_tutorial, camera_tutorial_panel;
  Ref<Object> revers_wala, left_reverse_wala, right_reverse_wala;  ///< The reverse tutorial and its arrows.
  Ref<Object> switch_mode, only_complete;                          ///< The share panel.
  Ref<Object> mode3_switch_panel, mode4_switch_panel, mode5_switch_panel;
  Ref<Object> fall_banner;  ///< Announces a fall into the water, and then fails the level.
  Ref<Object> static_game_ad;
  Ref<Object> animted_butns_panel;
  std::array<Ref<Object>, 6> animted_butns;
  Ref<Object> tempx;  ///< The animated button picked last.
};

struct LevelStage {
  std::string carTemplate;   ///< Empty for the car of the player's record.
  Vec3 pos{0}, rotation{0};  ///< Of the car, until it is put on its spawn point.
  /// For each mode, an object with a child for each level, whose own first child is the spawn point.
  std::array<Ref<Object>, kModeCount> levels;
  std::vector<Seconds> time_;  ///< The limit of each timed level.
  Ref<Sky> sky;
  float nightHour = 21;
  Ref<Object> dark_light;
  Ref<Object> border_camera;  ///< The mirror.

  Ref<AudioSource> cans;  ///< The level's music.
  Ref<AudioSource> traffice_sound, reverse_beep, gear_sound, blast_sound;
  std::string blast_smoke;  ///< The path of the explosion's template.

  Ref<Animator> timer_barrier, level9_hurdl1, level9_hurdl2, level_15_hurdl;
  Ref<Image> clock_for_barrier;
  Ref<RigidBody> rb;
};

class Gmanager : public Singleton<Gmanager>, public LevelHud, public LevelPanels, public LevelStage {
 public:
  enum class HouseAd { kPause, kComplete, kFail, kFullScreen };

  static constexpr float kCarScale = 0.87f;
  static constexpr int kFailuresBeforeSkip = 2;
  static constexpr int kCompletionCoins = 50;

  static inline Ref<Gmanager> gm;
  // These outlive a scene.
  static inline int failcounter = 0;
  static inline int completecounter = 0;
  static inline Seconds time_limit = 0;
  static inline int new_drive_side = 0, new_car_control = 0;
  /// As at launch.
  static void ForgetAll();

  Signal<HouseAd> houseAdWanted;  ///< A panel has opened that has room for one.
  Ref<Object> player;
  bool forcam = false;     ///< The completion is in its first stage.
  bool istouched = false;  ///< A finger is on the view.

  // gmanager.cpp
  RigidBody* CarBody() const;
  void PutCar(Vec3 position, Quat facing);
  void FreezeCar(bool frozen);
  void OnCreate() override;
  void OnEnable() override;
  void OnFrame() override;

  // commands.cpp
  void buttons_func(std::string_view nam);
  void level_skip();
  void rates() { Show(rate_us_panel); }
  void for_car_level10() { Show(car_rewarded_panel); }
  void for_car_level10_close();
  void for_car_level10_get();
  void share_panel_open();
  void share_panel_close();
  void next_new();
  void result_mode2_rewarded_press();
  // The announcement of mode 3, 4 or 5: shown, closed towards the menu, or closed towards a house ad.
  void mode_switch_on(int mode) { Show(ModePanel(mode)); }
  void mode_switch_of(int mode);
  void next_mode(int mode);
  void ad_game_open();
  void ad_game_close();
  void ad_game_link() { ad_game_close(); }

  // results.cpp
  /// Whether the level has been won or lost.
  bool Ended() const { return ended; }
  void fail_levl();
  void new_fail();
  void comp_level();
  /// Ends the driving, pays the coins and stores the progress.
  void RecordCompletion();

  // driving.cpp
  void gear_value();
  void all_on_level2();
  void map_on();
  void map_of();
  void zoom_on();
  void zoom_of();
  void camera_trainning() { Show(camera_tutorial_panel); }
  void Head_lights_on_of();
  void brake_on();
  void brake_of();
  void Reset_car();
  void drive_side_again(int dside);
  void car_control_side_again(int cside);
  void car_control_check_again();
  void on_down() { istouched = true; }
  void on_up() { istouched = false; }
  void timer_barrier_cube_1();
  void timer_barrier_cube_2();
  void level_9_start_animations();
  void Inovessss();
  void _to_stop_car() { LockCar(true); }
  void _to_move_car() { LockCar(false); }
  void _level_start_15() { LockCar(true); }
  void _level_end_15() { LockCar(false); }
  void _level_start_18() { LockCar(true); }
  void _level_end_18() { LockCar(false); }

 private:
  bool RunsScreen() const { return static_cast<bool>(pause_panel); }

  // gmanager.cpp
  void Init_Car();
  void GetData();
  void SetUpScreen();
  void PlaceCar();
  void RunClock();

  // commands.cpp
  void Pause();
  void Resume();
  void NextLevel();
  void BackKey();
  Ref<Object> ModePanel(int mode) const;
  void ShowAnimatedButton(int choices);
  void HideAnimatedButton();

  // results.cpp
  void fail_2();
  void skip_show();
  void comp2();
  void comp3();
  void compads();
  void Silence();

  // driving.cpp
  void StartTutorials();
  void ShowDrivingControls(bool shown);
  void ShowTutorial(const Ref<Object>& page, bool shown);
  void LockCar(bool locked);
  bool MusicIsAudible() const;
  void pause_sound();
  void resume_sound();

  Ref<Vexa_CarControllerV3> car;
  Ref<Object> gas_button, steering, hand_brake, left_butn, right_btn;
  std::vector<Ref<AudioSource>> pausedSounds;
  int head_light_counter = 1;
  bool islevel2 = false;        ///< The reverse tutorial has been ended in this scene.
  bool controlsHidden = false;  ///< By a tutorial.
  bool ended = false;
  bool paid = false;  ///< For the completion, which a closing panel may run again.
};

}  // namespace kb::Parking
