// Pictures for the open world's ground and water. They tile, and most are pale, to be coloured by vertices.
#pragma once

#include "engine/render/bitmap.h"

namespace kb::outdoors {

// Metres that one tile covers.
inline constexpr float kRoadTileSize = 14;
inline constexpr float kConcreteTileSize = 16;
inline constexpr float kSoilTileSize = 12;
inline constexpr float kCropTileSize = 10;
inline constexpr float kSeaTileSize = 46;

Bitmap MakeRoadTexture();
/// Cast bays with joints and stains.
Bitmap MakeConcreteTexture();
Bitmap MakeSoilTexture();
/// Rows that run down the picture.
Bitmap MakeCropTexture();
Bitmap MakeSeaTexture();
/// White, fading from its middle to nothing at the edge. It does not tile.
Bitmap MakeGlowTexture();

}  // namespace kb::outdoors
