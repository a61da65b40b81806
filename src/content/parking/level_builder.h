// Builds a parking level: its ground, ramps, pieces, bay and surroundings.
#pragma once

#include "engine/scene/object.h"
#include "parking/level/level.h"

namespace kb {
class Sky;
}

namespace kb::Parking {

/// Fills `root`, whose first child becomes the spawn point. Lamps are lit if the level's hour is dark.
void BuildLevel(Object& root, const Level& level);

Sky& BuildLevelSky(float hour);

}  // namespace kb::Parking
