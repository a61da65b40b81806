/*
 * Paints textures into bitmaps pixel by pixel. The ground tiles vary the brightness of one base
 * colour with grain, slabs and repeating noise; the shadow and the sunburst hold a single colour
 * and vary only its alpha. For the facade sheet, PaintWindow and PaintShop lay rectangles through
 * a CellPainter, where later ones cover earlier ones, so their order matters. FacadeCell then
 * gives the part of the sheet that a painted cell occupies.
 */
#include "art/textures.h"

#define STB_PERLIN_IMPLEMENTATION
#include <stb_perlin.h>

#include "engine/math/random.h"

namespace kb {
namespace {

constexpr int kGroundPixels = 256;
constexpr int kCellPixels = 128;
constexpr Color kFrame = Color::Hex(0xFBF7EE);
constexpr Color kShopFrame = Color::Hex(0x2B3140);

/// About -1..1, with `cells` bumps across a ground tile. It repeats with the tile if that is a power of two.
float TilingNoise(int x, int y, int cells) {
  const float scale = static_cast<float>(cells) / kGroundPixels;
  return stb_perlin_noise3(x * scale, y * scale, 0.5f, cells, cells, 0);
}

Color Shaded(Color color, float brightness) {
  return {color.r * brightness, color.g * brightness, color.b * brightness, color.a};
}

/// Paints in one cell of the facade sheet, in fractions of the cell from its top left corner.
class CellPainter {
 public:
  CellPainter(Bitmap& sheet, FacadeRow row, int variant)
      : sheet(sheet), origin(variant * kCellPixels, static_cast<int>(row) * kCellPixels) {}

  void Fill(Vec2 min, Vec2 max, Color color) {
    Shade(min, max, [color](Vec2) { return color; });
  }

  /// Graded glass with slanting streaks of reflected sky.
  void Glaze(Vec2 min, Vec2 max, Color top, Color bottom) {
    // The position is a fraction of the whole cell, not of this pane, so streaks run on from one
    // pane to the next and a pane near the top shows only the upper part of the gradient.
    Shade(min, max, [=](Vec2 at) {
      const float slant = at.x + at.y * 0.6f;
      const bool inStreak = (slant > 0.5f && slant < 0.68f) || (slant > 0.76f && slant < 0.81f);
      return Lerp(Lerp(top, bottom, at.y), kWhite, inStreak ? 0.14f : 0);
    });
  }

 private:
  void Shade(Vec2 min, Vec2 max, const auto& colorAt) {
    // Edges are cut to whole pixels and the far edge is left out, so rectangles that share an edge
    // meet without overlapping: 0.1 to 0.9 covers pixels 12 to 114. Nothing clips to the cell, so
    // corners must stay within 0 to 1.
    const ivec2 from(min * float{kCellPixels}), to(max * float{kCellPixels});
    for (int y = from.y; y < to.y; ++y) {
      for (int x = from.x; x < to.x; ++x)
        sheet.Set(origin.x + x, origin.y + y, colorAt(Vec2(x, y) / float{kCellPixels}));
    }
  }

  // Held by reference, so a painter passed by value still paints the same sheet.
  Bitmap& sheet;
  ivec2 origin;
};

void PaintWindow(CellPainter cell, int variant) {
  constexpr Color kCloth = Color::Hex(0xEBD9B8);
  cell.Fill({0, 0}, {1, 1}, kFrame);
  cell.Glaze({0.1f, 0.07f}, {0.9f, 0.94f}, Color::Hex(0x6FA9D6), Color::Hex(0x24405F));
  // Variant 1 has a blind over the upper half and variant 2 a curtain at either side; other
  // variants show bare glass.
  if (variant == 1) cell.Fill({0.1f, 0.07f}, {0.9f, 0.48f}, kCloth);
  if (variant == 2) {
    for (float x : {0.1f, 0.74f}) cell.Fill({x, 0.07f}, {x + 0.16f, 0.94f}, kCloth);
  }
  // A dark strip under the top of the frame, painted after the cloth so that it shades that too.
  // The bars follow, to lie over everything.
  cell.Fill({0.1f, 0.07f}, {0.9f, 0.11f}, Color::Hex(0x30445C));
  cell.Fill({0.47f, 0}, {0.53f, 1}, kFrame);
  cell.Fill({0, 0.32f}, {1, 0.36f}, kFrame);
}

void PaintShop(CellPainter cell, int variant) {
  constexpr std::uint32_t kGoods[] = {0xF26B5B, 0xFFC857, 0x6CCB9A, 0xF7F1E3, 0x5BB8E8};
  cell.Fill({0, 0}, {1, 1}, kShopFrame);
  if (variant == kShopDoorVariant) {
    for (float x : {0.07f, 0.53f})
      cell.Glaze({x, 0.22f}, {x + 0.4f, 0.9f}, Color::Hex(0x79AFD2), Color::Hex(0x31506E));
    // The two handles mirror each other about the middle of the cell, one on either leaf of the
    // door.
    for (float x : {0.41f, 0.565f}) cell.Fill({x, 0.5f}, {x + 0.025f, 0.68f}, kFrame);
  } else {
    cell.Glaze({0.04f, 0.22f}, {0.96f, 0.82f}, Color::Hex(0x5E93BA), Color::Hex(0x34506B));
    // Seeded by the variant, so that a shop window's goods come out the same whenever the sheet is
    // made.
    Random random(variant);
    for (float shelf : {0.56f, 0.77f}) {
      // Goods are 0.085 wide and at least 0.12 apart, so they never touch, and the last ends
      // before 0.905, inside the glass.
      for (float x = 0.1f; x < 0.82f; x += random.Range(0.12f, 0.17f)) {
        cell.Fill({x, shelf - random.Range(0.06f, 0.14f)}, {x + 0.085f, shelf},
                  Color::Hex(kGoods[random.Int(0, std::size(kGoods))]));
      }
      cell.Fill({0.07f, shelf}, {0.93f, shelf + 0.018f}, Color::Hex(0xD9C4A0));
    }
  }
  cell.Glaze({0.04f, 0.04f}, {0.96f, 0.18f}, Color::Hex(0x79AFD2), Color::Hex(0x31506E));
}

}  // namespace

Bitmap MakeAsphalt() {
  Bitmap bitmap(kGroundPixels, kGroundPixels);
  Random random;
  for (int y = 0; y < kGroundPixels; ++y) {
    for (int x = 0; x < kGroundPixels; ++x) {
      // About one pixel in fifty is a bright fleck, on top of the fine grain.
      const float grain = random.Range(-0.07f, 0.07f) + (random.Chance(0.02f) ? 0.18f : 0);
      bitmap.Set(x, y, Shaded(Color::Hex(0x5C606B), 1 + 0.04f * TilingNoise(x, y, 4) + grain));
    }
  }
  return bitmap;
}

Bitmap MakePavement() {
  constexpr int kSlabPixels = 64;
  constexpr int kJointPixels = 2;
  Bitmap bitmap(kGroundPixels, kGroundPixels);
  for (int y = 0; y < kGroundPixels; ++y) {
    const int row = y / kSlabPixels;
    for (int x = 0; x < kGroundPixels; ++x) {
      // Odd rows shift by half a slab, 32 pixels. Wrapping at 256 lets a slab cut by the right
      // edge go on at the left.
      const int along = (x + row % 2 * kSlabPixels / 2) % kGroundPixels;
      const bool isJoint = along % kSlabPixels < kJointPixels || y % kSlabPixels < kJointPixels;
      // A fresh generator seeded by the slab's number gives its pixels one shared shade: the third
      // slab of the second row uses seed 258.
      const float slab = Random(row * kGroundPixels + along / kSlabPixels).Range(0.94f, 1.03f);
      bitmap.Set(x, y, Shaded(Color::Hex(0xD6C8B4), isJoint ? 0.74f : slab + 0.03f * TilingNoise(x, y, 32)));
    }
  }
  return bitmap;
}

Bitmap MakeContactShadow() {
  constexpr int kPixels = 64;
  Bitmap bitmap(kPixels, kPixels);
  for (int y = 0; y < kPixels; ++y) {
    for (int x = 0; x < kPixels; ++x) {
      // Distance from the centre on each axis, from 0 to 1. Dividing by one less than the size
      // puts the outermost pixels exactly at 1, where the shadow has faded to nothing.
      const Vec2 fromCentre = glm::abs(Vec2(x, y) / (kPixels - 1.f) * 2.f - 1.f);
      const Vec2 fade = 1.f - glm::smoothstep(Vec2(0.55f, 0.72f), Vec2(1), fromCentre);
      bitmap.Set(x, y, kBlack.WithAlpha(fade.x * fade.y));
    }
  }
  return bitmap;
}

Bitmap MakeSunburst() {
  constexpr int kPixels = 256, kRays = 12;
  Bitmap bitmap(kPixels, kPixels);
  for (int y = 0; y < kPixels; ++y) {
    for (int x = 0; x < kPixels; ++x) {
      const Vec2 at = Vec2(x, y) / (kPixels - 1.f) * 2.f - 1.f;
      const float out = glm::length(at);
      // Twelve rays with twelve gaps between them; a whole number of rays hides the seam where the
      // angle wraps. Multiplying by the distance keeps the rays' edges about equally soft all the
      // way out, and the glow covers the blurred centre.
      const float ray = Clamp01(0.5f + 8 * out * std::sin(kRays * std::atan2(at.y, at.x)));
      const float glow = 1 - glm::smoothstep(0.f, 0.55f, out);
      // The last factor reaches 0 at radius 1, which leaves the corners empty.
      bitmap.Set(x, y, kWhite.WithAlpha(Lerp(ray, 1.f, glow) * (1 - glm::smoothstep(0.2f, 1.f, out))));
    }
  }
  return bitmap;
}

Bitmap MakeFacadeSheet() {
  Bitmap sheet(kFacadeVariants * kCellPixels, 2 * kCellPixels);
  for (int variant = 0; variant < kFacadeVariants; ++variant) {
    PaintWindow({sheet, FacadeRow::kWindow, variant}, variant);
    PaintShop({sheet, FacadeRow::kShop, variant}, variant);
  }
  return sheet;
}

Rect FacadeCell(FacadeRow row, int variant) {
  // The inset is about 1.9 of a cell's 128 pixels on every side.
  constexpr float kInset = 0.015f;  // Keeps the neighbouring cells from bleeding in.
  const Vec2 cell(variant, static_cast<int>(row));
  const Vec2 cells(kFacadeVariants, 2);
  return {(cell + kInset) / cells, (cell + 1.f - kInset) / cells};
}

}  // namespace kb
