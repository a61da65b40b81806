// What is seen of the land itself: soil, fields, the sea and the mountains beyond it.
#pragma once

#include "art/world/land.h"

namespace kb::outdoors {

/// `file` is assets/world/land.json.
void AddTerrain(const AssetValue& file, const Land& land, Scenery& scenery);

}  // namespace kb::outdoors
