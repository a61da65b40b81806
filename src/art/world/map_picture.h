// The island from above, as the player's map shows it.
#pragma once

#include <span>

#include "art/world/land.h"
#include "engine/render/bitmap.h"

namespace kb::outdoors {

inline constexpr Color kMapSea = Color::Hex(0x1C5F8C);

/// A mesh in world space. `tint` stands in for its texture.
struct MapLayer {
  const MeshData* mesh = nullptr;
  Color tint;
};

/// The whole of the land's square, north up, `side` pixels across: the topmost faces of `layers`, lit from
/// the north-west, in a painted sea.
Bitmap MakeMapPicture(const Land& land, std::span<const MapLayer> layers, int side);

}  // namespace kb::outdoors
