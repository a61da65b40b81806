// What the parking menu hands to its level scenes. It lasts for the run and is never stored.
#pragma once

namespace kb::Parking {

inline constexpr int kMainMenuScene = 1;
inline constexpr int kParkingMenuScene = 2;
inline constexpr int kModeCount = 5;

constexpr int SceneOfMode(int mode) { return kParkingMenuScene + mode; }
constexpr int LevelCountOfMode(int mode) { return mode == 1 ? 20 : 10; }

/// The values of `car_control`.
inline constexpr int kSteerByWheel = 1, kSteerByButtons = 2;

struct MainMenu {
  static inline int current_mode = 1;
  static inline int currentlevel = 1;  ///< Within the mode, from 1.
  static inline int driveside = 1;     ///< 1 or 2.
  static inline int car_control = kSteerByWheel;
  static inline int car_index = 0;   ///< The car in the showroom.
  static inline int currnt_car = 0;  ///< The car that is driven.

  /// The main menu's own levels count as level 1 of mode 1.
  static void ForgetLevel() { current_mode = currentlevel = 1; }
  /// As at launch.
  static void ForgetAll() {
    ForgetLevel();
    driveside = car_control = 1;
    car_index = currnt_car = 0;
  }
};

}  // namespace kb::Parking
