// Paints shapes and lettering with smooth edges on a part of a bitmap. Places are fractions of that part,
// from its top left corner, and nothing is painted outside it.
#pragma once

#include <string_view>
#include <vector>

#include "engine/render/bitmap.h"

namespace kb {
class Fonts;
}

namespace kb::outdoors {

class Painter {
 public:
  Painter(Bitmap& bitmap, Fonts& fonts)
      : bitmap(&bitmap), fonts(&fonts), frame{{0, 0}, Vec2(bitmap.width, bitmap.height)} {}

  /// A painter for a part of this one's part.
  Painter Within(Vec2 min, Vec2 max) const;

  void Fill(Color color) const { Fill({0, 0}, {1, 1}, color); }
  void Fill(Vec2 min, Vec2 max, Color color) const { Grade(min, max, color, color); }
  void Grade(Vec2 min, Vec2 max, Color top, Color bottom) const;
  /// `radius` is a fraction of the part's height.
  void Disc(Vec2 centre, float radius, Color color) const;
  /// Convex, with its corners clockwise.
  void Polygon(const std::vector<Vec2>& corners, Color color) const;
  /// Centred in the box, and as large as fits it.
  void Text(std::string_view text, Vec2 min, Vec2 max, Color color) const;

 private:
  Vec2 ToPixels(Vec2 place) const { return frame.min + place * frame.Size(); }
  /// Lays `color` on each pixel of `area`, as thickly as `coverage` says for the pixel's middle.
  void Cover(Rect area, Color color, const auto& coverage) const;

  Bitmap* bitmap;
  Fonts* fonts;
  Rect frame;  ///< In pixels.
};

}  // namespace kb::outdoors
