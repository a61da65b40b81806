/*
 * Turns shapes given in fractions of a frame into blended pixels of a shared bitmap. Discs,
 * polygons and letters each supply a coverage function to one loop that clips to the frame, while
 * fills and gradients work out their overlap with each pixel directly. Copies of a painter share
 * the bitmap and fonts and own neither, so both must outlive them.
 */
#include "art/world/painter.h"

#include "engine/render/texture.h"
#include "engine/text/fonts.h"

namespace kb::outdoors {
namespace {

// The share runs from 0 to 255 and the result is always opaque. Half coverage of an opaque 200
// over 100 gives share 127 and 100 + 100 * 127 / 255 = 149, as whole-number division drops the
// rest.
void Blend(Pixel& pixel, Pixel paint, float coverage) {
  const int share = static_cast<int>(paint.a * coverage);
  const auto mix = [share](int under, int over) {
    return static_cast<std::uint8_t>(under + (over - under) * share / 255);
  };
  pixel = {mix(pixel.r, paint.r), mix(pixel.g, paint.g), mix(pixel.b, paint.b), 255};
}

/// How much of the pixel that starts at `pixel` lies between two edges.
float Overlap(int pixel, float from, float to) {
  // For pixel 4 and edges 4.25 and 9 this is 5 - 4.25 = 0.75; a pixel outside the edges would come
  // out negative and is clamped to 0.
  return Clamp01(std::min(to, pixel + 1.f) - std::max<float>(from, pixel));
}

}  // namespace

Painter Painter::Within(Vec2 min, Vec2 max) const {
  Painter part = *this;
  // Rounding to whole pixels lets neighbouring parts meet without a blended seam.
  part.frame = {glm::round(ToPixels(min)), glm::round(ToPixels(max))};
  return part;
}

void Painter::Cover(Rect area, Color color, const auto& coverage) const {
  area = area.Intersection(frame);
  const Pixel paint = ToPixel(color);
  for (int y = static_cast<int>(area.min.y); y < area.max.y; ++y) {
    for (int x = static_cast<int>(area.min.x); x < area.max.x; ++x)
      Blend(bitmap->At(x, y), paint, Clamp01(coverage(Vec2(x, y) + 0.5f)));
  }
}

void Painter::Grade(Vec2 min, Vec2 max, Color top, Color bottom) const {
  const Rect area = Rect{ToPixels(min), ToPixels(max)}.Intersection(frame);
  for (int y = static_cast<int>(area.min.y); y < area.max.y; ++y) {
    // The gradient runs over the clipped area, so a box that sticks out of the frame still shows
    // both end colours.
    const Pixel paint = ToPixel(Lerp(top, bottom, InverseLerp(area.min.y, area.max.y, y + 0.5f)));
    const float rowShare = Overlap(y, area.min.y, area.max.y);
    for (int x = static_cast<int>(area.min.x); x < area.max.x; ++x)
      Blend(bitmap->At(x, y), paint, rowShare * Overlap(x, area.min.x, area.max.x));
  }
}

void Painter::Disc(Vec2 centre, float radius, Color color) const {
  const Vec2 middle = ToPixels(centre);
  // The extra half pixel centres the soft edge on the rim: with a radius of 10 pixels, coverage is
  // 1 at 9.5, 0.5 at 10 and 0 at 10.5.
  const float reach = radius * frame.Size().y + 0.5f;
  Cover({middle - reach, middle + reach}, color, [&](Vec2 at) { return reach - glm::distance(at, middle); });
}

void Painter::Polygon(const std::vector<Vec2>& corners, Color color) const {
  std::vector<Vec3> edges;  // The inward normal and the offset of each.
  Rect area{frame.max, frame.min};
  for (size_t i = 0; i < corners.size(); ++i) {
    const Vec2 from = ToPixels(corners[i]),
               along = glm::normalize(ToPixels(corners[(i + 1) % corners.size()]) - from);
    // Its dot product with (x, y, 1) is the distance inside the edge. Corners in a row must
    // differ, or the normal cannot be normalised.
    edges.emplace_back(-along.y, along.x, along.y * from.x - along.x * from.y);
    area = {glm::min(area.min, from), glm::max(area.max, from)};
  }
  Cover(area, color, [&](Vec2 at) {
    float depth = 1;
    for (const Vec3& edge : edges) depth = std::min(depth, glm::dot(edge, Vec3(at, 1)) + 0.5f);
    return depth;
  });
}

void Painter::Text(std::string_view text, Vec2 min, Vec2 max, Color color) const {
  const Rect box{ToPixels(min), ToPixels(max)};
  TextStyle style{
      .size = box.Size().y, .weight = FontWeight::kBlack, .align = TextAlign::kCentre, .lineHeight = 1};
  // Text that measures 125 wide in a box of 100 shrinks to 0.8 of the box's height; narrower text
  // is not enlarged.
  style.size *= std::min(1.f, box.Size().x / fonts->Measure(text, style).x);
  // The overlay's y points up.
  Overlay letters;
  fonts->Paint(letters, text, style, {{box.min.x, -box.max.y}, {box.max.x, -box.min.y}}, kWhite);
  for (const OverlayQuad& letter : letters.quads) {
    const Rect area = Rect::FromCentre({letter.centre.x, -letter.centre.y}, letter.size);
    const Bitmap& glyphs = letter.texture->Pixels();
    Cover(area, color, [&](Vec2 at) {
      const Vec2 uv = glm::mix(letter.uvMin, letter.uvMax, (at - area.min) / letter.size);
      return glyphs.At(static_cast<int>(uv.x * glyphs.width), static_cast<int>(uv.y * glyphs.height)).a /
             255.f;
    });
  }
}

}  // namespace kb::outdoors
