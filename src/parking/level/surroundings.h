// The place that a level stands in: a lot that fits its route, dressed as a file in assets/parking/settings
// says. docs/parking.md explains the format.
#pragma once

#include <string>
#include <vector>

#include "parking/level/level.h"

namespace kb::Parking {

enum class Surface { kAsphalt, kPaving, kEarth, kWater };

struct Surroundings {
  static constexpr float kPavementWidth = 4;  ///< Metres, all round the lot.
  static constexpr float kKerbHeight = 0.14f;

  Rect lot;  ///< In (x, z).
  Surface surface = Surface::kAsphalt;
  Color surfaceColor, pavementColor, landColor;
  Rect land;  ///< Reaches the horizon except on a shore; beyond it is the sea.
  std::vector<Piece> pieces;
};

/// The same level always gets the same surroundings.
Surroundings Surround(const Level& level);

}  // namespace kb::Parking
