// Which levels of the parking menu's modes have which extras.
#pragma once

#include <algorithm>
#include <initializer_list>

#include "parking/menu/main_menu.h"

namespace kb::Parking {

struct LevelId {
  int mode = 1;
  int level = 1;

  // Reads the menu's statics on each call, so a stored copy doesn't follow a later change of
  // level.
  static LevelId Current() { return {MainMenu::current_mode, MainMenu::currentlevel}; }
  bool operator==(const LevelId&) const = default;
  bool In(int wantedMode, std::initializer_list<int> levels) const {
    return mode == wantedMode && std::ranges::count(levels, level) > 0;
  }

  bool HasReset() const { return In(1, {4, 9, 13, 15, 18, 19}) || In(4, {3}) || In(5, {1}); }
  bool HasRevival() const {
    return In(1, {9, 15, 16, 20}) || In(2, {9}) || In(3, {2, 8}) || In(4, {2, 5, 8}) || In(5, {2, 6});
  }
  // Mode 4 offers the skip on its first nine levels, the other modes on the listed ones.
  bool HasSkip() const { return In(1, {4, 9, 13, 15, 16, 18}) || In(2, {8, 9}) || (mode == 4 && level <= 9); }
  bool AsksForRating() const {
    return In(1, {4}) || In(2, {1, 9}) || In(3, {7}) || In(4, {6}) || In(5, {1, 8});
  }
  // SetUpScreen looks limits up by level number alone, which works because a single mode is timed.
  bool IsTimed() const { return mode == 4; }
  bool HasDayAndNight() const { return mode == 4 || mode == 5; }
  // Odd levels are dark: in mode 4, level 3 is night (3 % 2 == 1) and level 4 is day.
  bool IsNight() const { return HasDayAndNight() && level % 2 == 1; }
  bool HasTraffic() const { return mode == 2 || mode == 3; }
};

inline constexpr LevelId kReverseTutorial{1, 2}, kZoomTutorial{1, 5}, kMapTutorial{1, 7};
inline constexpr LevelId kPrizeCarLevel{1, 10};
inline constexpr LevelId kLastLevel{kModeCount, LevelCountOfMode(kModeCount)};

}  // namespace kb::Parking
