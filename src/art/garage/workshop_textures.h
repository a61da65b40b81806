// The workshop's brick and concrete, which tile, and the one sheet that holds everything hung on its walls.
#pragma once

#include <optional>
#include <string_view>

#include "engine/render/bitmap.h"

namespace kb::workshop {

inline constexpr float kBrickTileSize = 1.6f;  ///< Metres.
inline constexpr float kConcreteTileSize = 3;  ///< Metres.

/// Both are pale, to be coloured by vertices.
Bitmap MakeBricks();
Bitmap MakeConcrete();

Bitmap MakeWallPictures();
/// Where on that sheet a picture is, by the name that assets/garage/workshop.json uses.
std::optional<Rect> WallPictureCell(std::string_view name);

}  // namespace kb::workshop
