// The stored numbers that reach a pose, a size, a speed, a count or an index, read so that damage cannot.
#pragma once

#include <string_view>

namespace kb {

/// How a control's place, from 0 to 1, becomes the number that is stored for it, and back. The controls
/// store through it, and the reader's ranges are made of its two ends, so that whatever a control writes,
/// to the last bit of a float, is read back.
struct StoredLaw {
  float low;
  float span = 1;

  constexpr float Stored(float place) const { return place * span + low; }
  constexpr float Place(float stored) const { return (stored - low) / span; }
};

namespace stored_law {

/// The open world's sliders for the arrows, the steering wheel and tilt.
inline constexpr StoredLaw kSensitivity{-0.5f};
/// The open world's slider for the size of its controls.
inline constexpr StoredLaw kHudSize{-0.6f};
/// The open world's and the garage's volume sliders.
inline constexpr StoredLaw kVolume{0};
/// The camera's distance from the car: the open world's slider reaches further than the garage's.
inline constexpr StoredLaw kOpenWorldView{0.87f, 0.5f};
inline constexpr StoredLaw kGarageView{0.9f, 0.25f};
/// The garage's stance panel: camber in degrees and ride height in metres.
inline constexpr StoredLaw kCamber{0, 15};
inline constexpr StoredLaw kRideHeight{0.02f, 0.2f};

}  // namespace stored_law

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
  /// The most that the player record's counts and the wallet hold, either way. Adding stops there.
  static constexpr int kMostCount = 1'000'000'000;

  static float Float(std::string_view key, float stock);
  static int Int(std::string_view key, int stock);
  /// A place in a list of `count`; one outside it reads as `stock`.
  static int Index(std::string_view key, int stock, int count);

  /// Whether the game could have written `value` under `key`, compared as the store holds it. A key with no
  /// range of its own takes any finite number.
  static bool Sound(std::string_view key, float value);
  static bool Sound(std::string_view key, int value);

  /// `count` + `amount`, stopped at the ends of the key's range, so that the game never writes a count that
  /// it would not read back.
  static int Added(std::string_view key, int count, int amount);
};

}  // namespace kb
