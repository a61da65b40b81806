// The one picture that all the world's buildings wear: bands of storeys that repeat sideways. Walls are
// pale, to be coloured by vertices.
#pragma once

#include "engine/render/bitmap.h"

namespace kb::outdoors {

enum class Storeys { kShuttered, kBrick, kBalconies, kRibbon, kCurtain };
enum class Frontage { kShops, kMoreShops, kLobby };

inline constexpr int kBaysAcrossSheet = 12;
inline constexpr int kStoreysInBand = 4;
inline constexpr int kBaysInShop = 2;

/// The texture coordinates of the top `count` storeys of a band, or of a ground floor.
Rect StoreyCells(Storeys style, int count, int firstBay, int bays);
Rect FrontageCells(Frontage style, int firstBay, int bays);

struct FacadeSheets {
  Bitmap day;
  Bitmap lights;  ///< What the same cells give off at night.
};

FacadeSheets MakeFacadeSheets();

}  // namespace kb::outdoors
