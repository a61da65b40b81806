// Turns the asset files of the land and its areas into scenery: slabs, the paint on them, and props.
#pragma once

#include "art/world/land.h"

namespace kb::outdoors {

/// The land, its roads and all four areas. `file` is assets/world/land.json.
Scenery MakeScenery(const AssetValue& file, const Land& land);

}  // namespace kb::outdoors
