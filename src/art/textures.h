// Generated pictures for streets and buildings. The ground ones tile.
#pragma once

#include "engine/render/bitmap.h"

namespace kb {

inline constexpr float kAsphaltTileSize = 3;   ///< Metres.
inline constexpr float kPavementTileSize = 3;  ///< Metres.

Bitmap MakeAsphalt();
/// Paving slabs in staggered rows.
Bitmap MakePavement();
/// Black, fading out towards the edges: the darkness where something stands on the ground.
Bitmap MakeContactShadow();
/// White rays round a glow, fading out towards the edges.
Bitmap MakeSunburst();

/// The facade sheet is a grid of square cells: a row of windows over a row of shop fronts.
inline constexpr int kFacadeVariants = 4;
enum class FacadeRow { kWindow, kShop };
/// The shop front with the door in it.
inline constexpr int kShopDoorVariant = 0;

Bitmap MakeFacadeSheet();
/// A cell's texture coordinates; `min` is its top left corner.
Rect FacadeCell(FacadeRow row, int variant);

}  // namespace kb
