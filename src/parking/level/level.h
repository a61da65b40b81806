// A parking level as its file in assets/parking/levels describes it. docs/parking.md explains the format.
#pragma once

#include <string>
#include <vector>

#include "parking/level/route.h"

namespace kb::Parking {

struct Level {
  std::string title;
  std::string hint;     ///< One line that tells the player what is new here.
  std::string setting;  ///< The name of a file in assets/parking/settings.
  float hour = 15;
  std::string briefing;      ///< If there is one, the car waits until it has been read.
  Seconds timeLimit = 0;     ///< In the timed mode.
  Seconds barrierClock = 0;  ///< Until the hurdle named "timer_barrier" starts; 0 leaves that to a cue.
  Route route;
  std::vector<Piece> pieces;  ///< Those placed by hand, and those that follow from the route.

  const RoutePoint& Start() const { return route.front().points.front(); }
  /// The bay is wherever the route ends.
  const RoutePoint& Slot() const { return route.back().points.back(); }
};

Level ReadLevel(const AssetValue& file);
/// Reads assets/parking/levels/`name`.json.
Level LoadLevel(std::string_view name);

}  // namespace kb::Parking
