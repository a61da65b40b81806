// The stored numbers that reach a pose, a size, a speed, a count or an index, read so that damage cannot.
#pragma once

#include <string_view>

namespace kb {

/// Every reader of such a number comes here, so that the garage, the car's assembly, the showroom, the test
/// track and the parking menu agree on what counts as damage. A key is known by its ending, after the car's
/// or the player's name, and takes only what the game itself writes there. Anything else reads as the
/// caller's stock value: an absent key, another kind of value, a float that is not a number or is infinite,
/// and a number outside the key's range. Nothing is written back, and the stored formats stay as they are.
class StoredNumber {
 public:
  StoredNumber() = delete;

  /// The highest level of each of a car's six performance upgrades.
  static constexpr int kMostUpgradeLevel = 20;

  static float Float(std::string_view key, float stock);
  static int Int(std::string_view key, int stock);
  /// A place in a list of `count`; one outside it reads as `stock`.
  static int Index(std::string_view key, int stock, int count);

  /// Whether the game could have written `value` under `key`. A key with no range of its own takes any
  /// finite number.
  static bool Sound(std::string_view key, double value);
};

}  // namespace kb
