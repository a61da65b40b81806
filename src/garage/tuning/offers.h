// What the tuning shop sells: a row for each panel, and a row for each upgrade.
#pragma once

#include <algorithm>
#include <array>
#include <string_view>

#include "core/prefs/stored_numbers.h"
#include "core/the_manager.h"

namespace kb::tuning {

/// Panels of one family differ only in their rows.
enum class Family { kPaint, kMetal, kVinyls, kLeds, kWindowTint, kRims, kStance, kBodyKit };

struct Offer {
  std::string_view handler;  ///< The name of its button's handler.
  std::string_view kind;     ///< Its heading.
  Family family;
  /// The part that is painted, as the stored keys name it ("Body" takes the hood, roof and spoiler with it),
  /// the folder of a vinyl, or the kind of part that is bolted on.
  std::string_view subject;
  int basePrice;  ///< Before the car's level, and a swatch's multiplier. A part has a price of its own.
};

inline constexpr Offer kOffers[]{
    {"OpenFullPaint", "FULL BODY PAINT", Family::kPaint, "Body", 1000},
    {"OpenHoodPaint", "HOOD PAINT", Family::kPaint, "Hood", 100},
    {"OpenRoofPaint", "ROOF PAINT", Family::kPaint, "Roof", 100},
    {"OpenSpoilerPaint", "SPOILER PAINT", Family::kPaint, "Spoiler", 100},
    {"OpenRimPaint", "RIMS PAINT", Family::kPaint, "Rim", 1000},
    {"OpenCaliperPaint", "CALIPER PAINT", Family::kPaint, "Caliper", 50},
    {"OpenFullMetal", "FULL BODY METAL", Family::kMetal, "Body", 50},
    {"OpenHoodMetal", "HOOD METAL", Family::kMetal, "Hood", 10},
    {"OpenRoofMetal", "ROOF METAL", Family::kMetal, "Roof", 10},
    {"OpenSpoilerMetal", "SPOILER METAL", Family::kMetal, "Spoiler", 7},
    {"OpenRimMetal", "RIMS METAL", Family::kMetal, "Rim", 15},
    {"OpenCaliperMetal", "CALIPER METAL", Family::kMetal, "Caliper", 4},
    {"OpenPlainVinyls", "PLAIN VINYLS", Family::kVinyls, "Plain", 600},
    {"OpenColorfulVinyls", "COLORFUL VINYLS", Family::kVinyls, "Colorful", 700},
    {"OpenCamouflageVinyls", "CAMOUFLAGE VINYLS", Family::kVinyls, "Camouflage", 700},
    {"OpenWindowTint", "WINDOW TINT", Family::kWindowTint, "", 200},
    {"OpenLeds", "LEDS", Family::kLeds, "", 500},
    {"OpenRims", "RIMS", Family::kRims, "", 0},
    {"OpenTuningStance", "TUNING STANCE", Family::kStance, "", 300},
    {"InstantiateSpoilers", "SPOILERS", Family::kBodyKit, "Spoiler", 0},
    {"InstantiateHoods", "HOODS", Family::kBodyKit, "Hood", 0},
};

/// The family's row for that subject; without one, its first row.
constexpr const Offer& OfferOf(Family family, std::string_view subject = "") {
  return *std::ranges::find_if(kOffers, [&](const Offer& offer) {
    return offer.family == family && (subject.empty() || offer.subject == subject);
  });
}

struct Upgrade {
  static constexpr int kMaxLevel = StoredNumber::kMostUpgradeLevel;

  std::string_view name;  ///< Its handler is "Upgrade" and this.
  std::string_view key;   ///< Stored after the car's id.
  int priceUnit;
  int* level;

  int NextPrice() const { return priceUnit * (*level + 1) * TheManager::currentCarLevel; }
};

inline constexpr std::array kUpgrades{
    Upgrade{"Engine", "CurrentEngineLevel", 500, &TheManager::currentEngineLevel},
    Upgrade{"Turbo", "CurrentTurboLevel", 300, &TheManager::currentTurboLevel},
    Upgrade{"Tires", "CurrentTireLevel", 350, &TheManager::currentTireLevel},
    Upgrade{"Transmission", "CurrentTransmissionLevel", 400, &TheManager::currentTransmissionLevel},
    Upgrade{"Chassis", "CurrentChassisLevel", 350, &TheManager::currentChassisLevel},
    Upgrade{"Suspension", "CurrentSuspensionLevel", 300, &TheManager::currentSuspensionLevel},
};

}  // namespace kb::tuning
