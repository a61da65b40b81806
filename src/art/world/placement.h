// How the world's asset files say where things go. An entry has one of:
//   "at": [x, z]                                  one place; [x, y, z] gives the height too
//   "at", "to", "count"                           evenly along a line, ends included
//   "along": road, "every", "offset"              beside a road, facing it; "span" keeps to a share of it
//   "around": [x, z], "radius", "count"           scattered over open ground, clear of roads and buildings
// and may have a "yaw", a "lift" in metres above the ground, and a "jitter" in metres.
#pragma once

#include "art/world/land.h"
#include "engine/math/random.h"

namespace kb::outdoors {

struct Spot {
  Vec3 position;
  Degrees yaw = 0;
};

std::vector<Spot> ReadSpots(const AssetValue& entry, const Land& land, Random& random);

/// An optional number of an entry.
float NumberOr(const AssetValue& entry, std::string_view key, float otherwise);

}  // namespace kb::outdoors
