// The island from above, as the player's map shows it.
#pragma once

#include <span>

#include "art/world/land.h"
#include "engine/render/bitmap.h"

namespace kb::outdoors {

inline constexpr Color kMapSea = Color::Hex(0x16324F);

/// The whole of the land's square, north up, `side` pixels across. The large ones of `solids` are buildings.
Bitmap MakeMapPicture(const Land& land, std::span<const Solid> solids, int side);

}  // namespace kb::outdoors
