// The open world's tagged trigger volumes and their looks, placed by assets/world/attractions.json.
#pragma once

#include "content/world/world_builder.h"

namespace kb::outdoors {

/// The templates of the cash layout and of the destructible props' debris.
void DefineAttractions(Resources& resources);
/// Builds all but the cash, and fills in the world's start point and detail areas.
void BuildAttractions(OpenWorld& world);

}  // namespace kb::outdoors
