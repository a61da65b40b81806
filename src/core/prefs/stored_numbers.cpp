#include "core/prefs/stored_numbers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/scene/system.h"
#include "engine/storage/prefs.h"

namespace kb {
namespace {

/// What the game writes under the keys that end so. Each bound is a value that a writer stores, worked out
/// as the writer works it out, so that the number at either end is in.
struct Range {
  std::string_view ending;
  float low, high;
};

/// All that a control writes, from its place 0 to its place 1.
constexpr Range Reach(std::string_view ending, StoredLaw law) {
  return {ending, law.Stored(0), law.Stored(1)};
}

constexpr bool Within(const Range& range, float value) { return value >= range.low && value <= range.high; }

constexpr float kMostUpgrade = StoredNumber::kMostUpgradeLevel;
constexpr float kMostCount = StoredNumber::kMostCount;

using namespace stored_law;

constexpr std::array kRanges{
    // The garage's stance panel, and the cars' stock stance, which it starts from.
    Reach("CurrentCamberValue", kCamber),
    Reach("CurrentSuspensionHeightValue", kRideHeight),
    // A car's whole set-up, as the test track stores it: what its sliders and fields set, and whatever the
    // car came with, the garage's stance included. These reach further than all of that.
    Range{"_FrontCamber", -45, 45},
    Range{"_RearCamber", -45, 45},
    Range{"SuspensionsDistance", 0, 1},
    Range{"SuspensionsSpring", 1000, 500'000},
    Range{"SuspensionsDamper", 100, 50'000},
    Range{"_MaximumSpeed", 0, 1'000'000},
    Range{"_MaximumBrake", 0, 1'000'000},
    Range{"_MaximumTorque", 0, 1'000'000},
    Range{"_GearShiftingThreshold", 0, 1},
    Range{"_ClutchingThreshold", 0, 1},
    // The performance upgrades, bought a level at a time up to the top one.
    Range{"CurrentEngineLevel", 0, kMostUpgrade},
    Range{"CurrentTurboLevel", 0, kMostUpgrade},
    Range{"CurrentTireLevel", 0, kMostUpgrade},
    Range{"CurrentTransmissionLevel", 0, kMostUpgrade},
    Range{"CurrentChassisLevel", 0, kMostUpgrade},
    Range{"CurrentSuspensionLevel", 0, kMostUpgrade},
    // The settings' sliders. The open world's view reaches past the garage's and the first run's 1.
    Reach("CarViewDistanceMultiplier", kOpenWorldView),
    Reach("GuiSizeMultiplier", kHudSize),
    Reach("ArrowSensitivity", kSensitivity),
    Reach("SteeringWheelSensitivity", kSensitivity),
    Reach("TiltSensitivity", kSensitivity),
    Reach("AudioVolume", kVolume),
    // The counts of the player record, which the game adds to. A challenge's stake is taken whatever the
    // wallet holds, so the wallet may owe as much as it may hold.
    Range{"Data_User.level", 1, kMostCount},
    Range{"Data_User.level_game", 1, kMostCount},
    Range{"Data_User.cash", -kMostCount, kMostCount},
    Range{"Data_User.diamond", 0, kMostCount},
    Range{"Data_User.session", 0, kMostCount},
    Range{"Data_User.count_ads", 0, kMostCount},
};

constexpr const Range* RangeOf(std::string_view key) {
  for (const Range& range : kRanges) {
    if (key.ends_with(range.ending)) return &range;
  }
  return nullptr;
}

constexpr const Range& kView = *RangeOf("CarViewDistanceMultiplier");
static_assert(Within(kView, kGarageView.Stored(0)) && Within(kView, kGarageView.Stored(1)) &&
                  Within(kView, 1),
              "The garage's view and the first run's lie within the open world's.");

}  // namespace

bool StoredNumber::Sound(std::string_view key, float value) {
  if (!std::isfinite(value)) return false;
  const Range* range = RangeOf(key);
  return !range || Within(*range, value);
}

bool StoredNumber::Sound(std::string_view key, int value) {
  const Range* range = RangeOf(key);
  // The bounds of counts are whole numbers that a float holds exactly, so the comparison is exact.
  return !range ||
         (value >= static_cast<std::int64_t>(range->low) && value <= static_cast<std::int64_t>(range->high));
}

float StoredNumber::Float(std::string_view key, float stock) {
  const std::optional<PrefValue> stored = Service<Prefs>().Find(key);
  const float* value = stored ? std::get_if<float>(&*stored) : nullptr;
  return value && Sound(key, *value) ? *value : stock;
}

int StoredNumber::Int(std::string_view key, int stock) {
  const std::optional<PrefValue> stored = Service<Prefs>().Find(key);
  const int* value = stored ? std::get_if<int>(&*stored) : nullptr;
  return value && Sound(key, *value) ? *value : stock;
}

int StoredNumber::Index(std::string_view key, int stock, int count) {
  const int index = Int(key, stock);
  return index >= 0 && index < count ? index : stock;
}

int StoredNumber::Added(std::string_view key, int count, int amount) {
  const Range* range = RangeOf(key);
  const std::int64_t low = range ? static_cast<std::int64_t>(range->low) : std::numeric_limits<int>::min();
  const std::int64_t high = range ? static_cast<std::int64_t>(range->high) : std::numeric_limits<int>::max();
  return static_cast<int>(std::clamp(std::int64_t{count} + amount, low, high));
}

}  // namespace kb
