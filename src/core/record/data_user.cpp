/*
 * Turns the player record into JSON text and back, and repairs a record that has been read.
 * `Write` and `Read` walk the same member lists through `ForEachMember`, going down until they
 * reach a number, a bool or a string, so one `visit` line both saves and loads a member. Reading
 * starts from a default record and overwrites what the text holds. `Repair` is a separate step
 * that `RecordFromJson` does not run, so until it has been called the car and free-cash indices
 * may be out of range.
 */
#include "core/record/data_user.h"

#include <fmt/format.h>

#include <limits>
#include <nlohmann/json.hpp>

#include "core/prefs/stored_numbers.h"

namespace kb {
namespace {

// Members stay in the order written, and floats are not widened to seventeen digits.
using Json = nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool, std::int64_t,
                                  std::uint64_t, float>;

// Ignoring const lets one member list serve both ways: `Write` passes a const record and `Read` a
// mutable one.
template <class T, class Record>
concept Is = std::same_as<std::remove_const_t<T>, Record>;

// Each record lists its members once, for writing and for reading.

void ForEachMember(Is<Color> auto& color, auto visit) {
  visit("r", color.r);
  visit("g", color.g);
  visit("b", color.b);
  visit("a", color.a);
}

void ForEachMember(Is<Item> auto& item, auto visit) {
  visit("unlock", item.unlock);
  visit("count_ads", item.count_ads);
}

void ForEachMember(Is<UnlockCar> auto& unlocks, auto visit) { visit("items", unlocks.items); }

void ForEachMember(Is<DataCar> auto& car, auto visit) { visit("color", car.color); }

// A member left out of this list is neither saved nor loaded, and comes back as its default. The
// order here is the order in the text.
void ForEachMember(Is<Data_User> auto& record, auto visit) {
  visit("level", record.level);
  visit("level_game", record.level_game);
  visit("cash", record.cash);
  visit("diamond", record.diamond);
  visit("id_car", record.id_car);
  visit("rate", record.rate);
  visit("session", record.session);
  visit("lastActiveTime", record.lastActiveTime);
  visit("tut_UIParkingcar", record.tut_UIParkingcar);
  visit("music", record.music);
  visit("sound", record.sound);
  visit("control", record.control);
  visit("list_unlock", record.list_unlock);
  visit("count_day", record.count_day);
  visit("timedailybonus", record.timedailybonus);
  visit("count_freecash", record.count_freecash);
  visit("claimD7", record.claimD7);
  visit("data_car", record.data_car);
}

template <class T>
concept Scalar = std::is_arithmetic_v<T> || std::same_as<T, std::string>;

template <class T>
Json Write(const T& value) {
  // Scalars must be tested first: a `std::string` is also a range, and would otherwise be taken
  // for an array of characters.
  if constexpr (Scalar<T>) {
    return value;
  } else if constexpr (std::ranges::range<T>) {
    Json array = Json::array();
    for (const auto& element : value) array.push_back(Write(element));
    return array;
  } else {
    Json object = Json::object();
    ForEachMember(value, [&](const char* name, const auto& member) { object[name] = Write(member); });
    return object;
  }
}

// The integer may be held as signed or unsigned 64-bit, so it is compared as a double, which holds
// both limits of int exactly: 2147483647 passes and 2147483648 fails. A number written with a
// fraction, even 1.0, is not an integer here and fails too.
bool FitsAnInt(const Json& json) {
  return json.is_number_integer() && json.get<double>() >= std::numeric_limits<int>::min() &&
         json.get<double>() <= std::numeric_limits<int>::max();
}

template <class T>
void Read(const Json& json, std::string_view name, T& value) {
  const auto require = [&](bool holds, std::string_view kind) {
    if (!holds) throw UnreadableRecord(fmt::format("{} is not {}", name, kind));
  };
  if constexpr (Scalar<T>) {
    // Without this check `get_to` would narrow a larger number without a word. The other scalar
    // kinds rely on the exception that `get_to` throws for a wrong type.
    if constexpr (std::same_as<T, int>) require(FitsAnInt(json), "an int");
    json.get_to(value);
  } else if constexpr (std::ranges::range<T>) {
    require(json.is_array(), "an array");
    // Elements are appended, so the list has to be empty on entry, as it is in a default record.
    // Null is not skipped here as it is for a member: a null element fails the object check and
    // the whole text is refused.
    for (const Json& element : json) Read(element, name, value.emplace_back());
  } else {
    require(json.is_object(), "an object");
    ForEachMember(value, [&](const char* memberName, auto& member) {
      const auto found = json.find(memberName);
      // Null is how a float that is not a number is written; that must not cost the whole record.
      if (found != json.end() && !found->is_null()) Read(*found, memberName, member);
    });
  }
}

// With 3 stored entries and 5 in `full`, entries 3 and 4 are copied across. What is stored stays
// as it is, and a longer list is not cut.
template <class T>
void FillUp(std::vector<T>& list, const std::vector<T>& full) {
  while (list.size() < full.size()) list.push_back(full[list.size()]);
}

void ResetUnlessBelow(int& index, std::ptrdiff_t count) {
  if (index < 0 || index >= count) index = 0;
}

}  // namespace

std::string ToJson(const Data_User& record) { return Write(record).dump(); }

Data_User RecordFromJson(std::string_view text) {
  // A failed `require` is already an `UnreadableRecord` and passes the handler by. Parse and type
  // errors from the library are converted, so a caller has one type to catch.
  try {
    Data_User record;
    Read(Json::parse(text), "the record", record);
    return record;
  } catch (const Json::exception& error) {
    throw UnreadableRecord(error.what());
  }
}

void Repair(Data_User& record, const Data_User& fresh) {
  const auto bound = [](std::string_view name, int& count, int stock) {
    if (!StoredNumber::Sound(fmt::format("Data_User.{}", name), count)) count = stock;
  };
  bound("level", record.level, fresh.level);
  bound("level_game", record.level_game, fresh.level_game);
  bound("cash", record.cash, fresh.cash);
  bound("diamond", record.diamond, fresh.diamond);
  bound("session", record.session, fresh.session);
  for (Item& item : record.list_unlock.items) bound("count_ads", item.count_ads, 0);
  FillUp(record.list_unlock.items, fresh.list_unlock.items);
  FillUp(record.data_car, fresh.data_car);
  // The lists were filled up first, so an index below the fresh count also exists in the stored
  // record's own list.
  ResetUnlessBelow(record.id_car, std::ssize(fresh.list_unlock.items));
  ResetUnlessBelow(record.count_freecash, Data_User::kFreeCashSteps);
}

}  // namespace kb
