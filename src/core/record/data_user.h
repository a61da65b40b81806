// The player record, and the JSON text in which it is saved.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"

namespace kb {

/// How near the player is to owning one car.
struct Item {
  bool unlock = false;  ///< The car is owned.
  int count_ads = 0;    ///< Rewarded videos watched towards it.

  bool operator==(const Item&) const = default;
};

struct UnlockCar {
  std::vector<Item> items;

  bool operator==(const UnlockCar&) const = default;
};

/// One car's paint.
struct DataCar {
  Color color;

  bool operator==(const DataCar&) const = default;
};

/// The field names are the members of the saved text, so renaming one loses players' progress.
struct Data_User {
  static constexpr int kFreeCashSteps = 5;

  int level = 1;       ///< Parking levels won, plus one.
  int level_game = 1;  ///< The parking level that is played: `level` wrapped into the cycle.
  int cash = 0;        ///< Coins.
  int diamond = 0;
  int id_car = 0;                 ///< The chosen car's place in the menu's list.
  bool rate = false;              ///< The player has rated the game.
  int session = 0;                ///< Play sessions counted.
  std::string lastActiveTime;     ///< UTC time of the previous save.
  bool tut_UIParkingcar = false;  ///< Only carried along.
  bool music = true;
  bool sound = true;
  bool control = false;           ///< Parking is steered by two buttons instead of the wheel.
  UnlockCar list_unlock;          ///< Indexed like `id_car`.
  int count_day = 0;              ///< Daily rewards claimed in this seven-day cycle.
  std::string timedailybonus;     ///< UTC time at which the next one is due; empty means now.
  int count_freecash = 0;         ///< The step of the free-cash ladder.
  bool claimD7 = false;           ///< Only carried along.
  std::vector<DataCar> data_car;  ///< Indexed like `id_car`.

  bool operator==(const Data_User&) const = default;
};

class UnreadableRecord : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

std::string ToJson(const Data_User& record);

/// A member that is missing or null keeps its default. Throws `UnreadableRecord` for text that is not
/// JSON or has a member of the wrong kind.
Data_User RecordFromJson(std::string_view text);

/// Makes a stored record safe to index: cars that it does not know yet are taken from `fresh`, a new
/// player's record, and a car or free-cash step that does not exist becomes the first. A count beyond what
/// play could reach takes the new player's.
void Repair(Data_User& record, const Data_User& fresh);

}  // namespace kb
