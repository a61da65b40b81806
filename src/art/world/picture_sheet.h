// The one picture that holds the world's signs, posters and claddings, each in a named cell twice as wide
// as it is high. The signs' words and colours are in assets/world/signs.json.
#pragma once

#include "engine/render/bitmap.h"

namespace kb {
class AssetValue;
}

namespace kb::outdoors {

/// The cells that are drawn rather than lettered. The first four are pale, to be coloured by vertices.
enum class Pattern {
  kRibs,
  kContainer,
  kPlanks,
  kStripes,
  kCrate,
  kExplosive,
  kHazard,
  kChevrons,
  kArrow,
  kBanknote,
  kMap
};

Rect PatternCell(Pattern pattern);
/// A place on the sheet for what takes its colour from its vertices alone.
Vec2 WhiteSpot();
/// The cell of the sign that a field of an asset names.
Rect SignCell(const AssetValue& name);

Bitmap MakePictureSheet();

}  // namespace kb::outdoors
