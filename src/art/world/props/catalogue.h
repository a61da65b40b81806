// The props that the world's asset files place by name.
#pragma once

#include <map>
#include <string_view>

#include "art/world/prop.h"
#include "engine/math/random.h"

namespace kb::outdoors {

/// What may differ between two props of a kind. Each kind reads only what suits it.
struct PropStyle {
  Random& random;
  Color color = kWhite;
  Rect sign{};  ///< A cell of the picture sheet.
};

using PropMaker = Prop (*)(const PropStyle&);
using PropKinds = std::map<std::string_view, PropMaker>;

PropKinds Plants();
PropKinds StreetProps();
PropKinds CityLandmarks();
PropKinds PortProps();
PropKinds AirportProps();
PropKinds FarmProps();
PropKinds StuntProps();

/// Null when there is no such kind.
PropMaker FindProp(std::string_view kind);

inline constexpr Color kIron = Color::Hex(0x33475A);
inline constexpr Color kSteel = Color::Hex(0xAEB6C0);
inline constexpr Color kOffWhite = Color::Hex(0xF6F3EA);
inline constexpr Color kSignalRed = Color::Hex(0xE8453C);
inline constexpr Color kTimber = Color::Hex(0xB07F4E);
inline constexpr Color kDarkGlass = Color::Hex(0x23415F);
inline constexpr Color kLampLight = Color::Hex(0xFFC77D);

}  // namespace kb::outdoors
