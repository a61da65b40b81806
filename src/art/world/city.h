// The city's grid of streets and the blocks between them.
#pragma once

#include "art/world/scenery.h"

namespace kb {
class AssetValue;
}

namespace kb::outdoors {

/// `grid` gives the south-west crossing, the pitch, and a letter for each block, in rows from the north:
/// H houses, M taller flats, T towers, P park, S an open square, and Y a paved yard level with the street.
void AddCityGrid(const AssetValue& grid, Scenery& scenery);

}  // namespace kb::outdoors
