#include "core/prefs/stored_numbers.h"

#include <array>
#include <cmath>

#include "engine/scene/system.h"
#include "engine/storage/prefs.h"

namespace kb {
namespace {

/// What the game writes under the keys that end so: its sliders' reach, and every car's stock value.
struct Range {
  std::string_view ending;
  double low, high;
};

constexpr double kMostUpgrade = StoredNumber::kMostUpgradeLevel;
/// More than any player earns or plays, with room for the game to add a reward or one more session.
constexpr double kMostCount = 1'000'000'000;

constexpr std::array kRanges{
    // The garage's stance, in degrees and metres.
    Range{"CurrentCamberValue", 0, 15},
    Range{"CurrentSuspensionHeightValue", 0.02, 0.5},
    // A car's whole set-up, as the test track stores it.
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
    // The performance upgrades, which add to a car's torque and speed.
    Range{"CurrentEngineLevel", 0, kMostUpgrade},
    Range{"CurrentTurboLevel", 0, kMostUpgrade},
    Range{"CurrentTireLevel", 0, kMostUpgrade},
    Range{"CurrentTransmissionLevel", 0, kMostUpgrade},
    Range{"CurrentChassisLevel", 0, kMostUpgrade},
    Range{"CurrentSuspensionLevel", 0, kMostUpgrade},
    // The settings' sliders: the camera's distance, the size of the controls and the steering.
    Range{"CarViewDistanceMultiplier", 0.87, 1.37},
    Range{"GuiSizeMultiplier", -0.6, 0.4},
    Range{"ArrowSensitivity", -0.5, 0.5},
    Range{"SteeringWheelSensitivity", -0.5, 0.5},
    Range{"TiltSensitivity", -0.5, 0.5},
    Range{"AudioVolume", 0, 1},
    // The counts of the player record, which the game adds to.
    Range{"Data_User.level", 1, kMostCount},
    Range{"Data_User.level_game", 1, kMostCount},
    Range{"Data_User.cash", 0, kMostCount},
    Range{"Data_User.diamond", 0, kMostCount},
    Range{"Data_User.session", 0, kMostCount},
    Range{"Data_User.count_ads", 0, kMostCount},
};

const Range* RangeOf(std::string_view key) {
  for (const Range& range : kRanges) {
    if (key.ends_with(range.ending)) return &range;
  }
  return nullptr;
}

}  // namespace

bool StoredNumber::Sound(std::string_view key, double value) {
  if (!std::isfinite(value)) return false;
  const Range* range = RangeOf(key);
  return !range || (value >= range->low && value <= range->high);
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

}  // namespace kb
