// The roads and tracks that cross the land, and the ways along them that traffic takes.
#pragma once

#include "art/world/land.h"

namespace kb::outdoors {

void AddRoads(const Land& land, Scenery& scenery);

/// The middle of the right-hand lane round a circuit, with its corners rounded, as points about two metres
/// apart. `stops` lists [x, z] points, each reached in a straight line, or {"to": [x, z], "by": "Road"}.
std::vector<Vec3> ReadLane(const AssetValue& stops, const Land& land);

}  // namespace kb::outdoors
