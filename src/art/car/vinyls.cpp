/*
 * Paints vinyl pictures by asking a design for the colour at the middle of each pixel. Designs
 * keep no state; they combine a few shared helpers for edges, bands, noise and random cells, and
 * use alpha for how much of the paint they cover. MakeVinyl finds the design in a table by kind
 * and number.
 */
#include "art/car/vinyls.h"

#include <stb_perlin.h>

#include <cmath>

namespace kb {
namespace {

// Twice the height, because a design's x runs to 2 and its y to 1; both are divided by kHeight.
constexpr int kWidth = 512;
constexpr int kHeight = 256;
constexpr float kEdge = 1.5f / kHeight;  // Over which an outline fades.

// A design gives the colour at a point: x runs from 0 at the nose to 2 at the tail, and y from 0 at the sill
// through 0.5 at the shoulder to 1 along the middle of the top.
using Design = Color (*)(Vec2);

constexpr Color kRainbow[] = {Color::Hex(0xFF4D4D), Color::Hex(0xFF9A2E), Color::Hex(0xFFE14A),
                              Color::Hex(0x45D483), Color::Hex(0x35B4F0), Color::Hex(0x9B5CF0)};

/// 1 where `depth` is positive, with a smooth edge.
float Inside(float depth) { return Clamp01(0.5f + depth / kEdge); }
// The distance to the nearer limit serves as the depth, so both edges are equally smooth.
float Band(float value, float from, float to) { return Inside(std::min(value - from, to - value)); }
Color White(float coverage) { return kWhite.WithAlpha(Clamp01(coverage)); }
// Whole layers give separate patterns. The added half keeps samples off the lattice points, where
// Perlin noise is 0.
float Noise(Vec2 p, float layer) { return stb_perlin_noise3(p.x, p.y, layer + 0.5f, 0, 0, 0); }
/// In 0..1, and the same all over a cell of the unit grid.
float CellChance(Vec2 p) {
  return glm::fract(std::sin(glm::dot(glm::floor(p), Vec2(12.99f, 78.23f))) * 437.58f);
}
// Clamped at both ends: a share of 0.5 gives entry 3, and 1 gives entry 5 instead of running past
// the end.
Color Rainbow(float share) { return kRainbow[std::clamp(int(share * std::size(kRainbow)), 0, 5)]; }

Color TwinStripes(Vec2 p) { return White(Band(p.y, 0.87f, 0.975f) + Band(p.y, 0.12f, 0.15f)); }

Color SideSpear(Vec2 p) {
  const float middle = 0.24f + 0.06f * p.x;
  // The spear starts at x = 0.3 and widens: at 1.3 the middle is 0.318 and the spread 0.045, so it
  // covers 0.273 to 0.363.
  const float spread = 0.045f * (p.x - 0.3f);
  return White(Band(p.y, middle - spread, middle + spread) * Inside(spread) +
               Band(p.y, middle - spread - 0.04f, middle - spread - 0.022f) * Inside(p.x - 0.6f));
}

Color Chequers(Vec2 p) {
  // The product of sines is positive in alternate cells. The threshold is 1 up to about x = 0.38,
  // so nothing shows there, and falls to 0 by about 1.15, where the squares are full.
  const float squares = std::sin(kPi * (p.x + 0.3f * p.y) / 0.07f) * std::sin(kPi * p.y / 0.08f);
  return White(Inside(0.02f * (squares - Clamp01(1.5f - 1.3f * p.x))) *
               (Band(p.y, 0.08f, 0.4f) + Inside(p.y - 0.88f)));
}

Color Slashes(Vec2 p) {
  const float along = p.x - 0.55f * p.y;
  return White(Band(along, 0.72f, 0.75f) + Band(along, 0.8f, 0.87f) + Inside(along - 0.92f));
}

Color Roundel(Vec2 p) {
  const Vec2 offset = (p - Vec2(0.98f, 0.27f)) * Vec2(1.1f, 1);
  const float ring = glm::length(offset);
  const float numeral = Band(offset.x, -0.018f, 0.018f) * Band(offset.y, -0.09f, 0.09f);
  // Subtracting the numeral cuts it out of the disc, so the paint shows through. The band begins
  // 0.03 beyond the disc's rim.
  return White(Inside(0.14f - ring) - numeral + Band(p.y, 0.24f, 0.3f) * Inside(ring - 0.17f) +
               Inside(p.y - 0.86f));
}

Color Flames(Vec2 p) {
  // A triangle wave from 0 to 1; squaring it below makes the tongues narrow and pointed.
  const float tongues = std::abs(2 * glm::fract(p.y * 8 + 0.3f * std::sin(p.x * 13)) - 1);
  const float reach = 0.62f + (0.6f + 0.5f * Noise({p.y * 6, 0}, 1)) * tongues * tongues;
  return Lerp(kRainbow[2], Color::Hex(0xFF3D14), p.x / reach * 1.3f - 0.3f)
      .WithAlpha(Inside((reach - p.x) / 4));
}

Color SunsetBands(Vec2 p) {
  // Level up to x = 1.1, then climbing towards the tail: at 1.5 the bands are 0.2 higher. Each of
  // the six is 0.04 deep.
  const float level = p.y - 0.5f * std::max(0.f, p.x - 1.1f);
  return Rainbow((0.36f - level) / 0.24f).WithAlpha(Band(level, 0.12f, 0.36f));
}

Color Shards(Vec2 p) {
  const Vec2 grid(p.x * 6 + p.y * 3.5f, p.y * 7);
  // Splits each cell along its diagonal; adding 40 gives one half random values of its own. The
  // further 9 below separates the choice of showing a shard from its colour. None show before
  // about x = 0.43, and all do near the tail.
  const float half = glm::fract(grid.x) > glm::fract(grid.y) ? 40 : 0;
  return Rainbow(0.5f + CellChance(grid + half) / 2)
      .WithAlpha(CellChance(grid + half + 9.f) < p.x * 0.7f - 0.3f);
}

Color Splashes(Vec2 p) {
  const float blot = Noise(p * 7.f, 2) + 0.4f * Noise(p * 22.f, 3);
  return Rainbow(0.5f + 1.1f * Noise(p * 2.5f, 4)).WithAlpha(Inside((blot - 0.12f) / 12));
}

Color Waves(Vec2 p) {
  const float level = p.y - 0.13f * p.x - 0.05f * std::sin(p.x * 9);
  constexpr Color kSea[] = {Color::Hex(0x1743A8), Color::Hex(0x1E8FE0), Color::Hex(0x5FE0F0), kWhite};
  // The steps are 0.06 deep, but the wave ends at 0.22, so the white crest is only 0.04.
  return kSea[std::clamp(int(level / 0.06f), 0, 3)].WithAlpha(Inside(0.22f - level));
}

/// Three greys in patches of about `size`.
Color Patches(Vec2 p, Vec2 size, float roughness) {
  const auto patch = [&](float layer) {
    return Inside((Noise(p / size, layer) + roughness * Noise(p / size * 3.f, layer) - 0.1f) / 10);
  };
  // The dark patches are laid last and cover both lighter greys.
  return Lerp(Lerp(Color::Hex(0xE6E6E6), Color::Hex(0x969696), patch(5)), Color::Hex(0x3E3E3E), patch(8));
}

Color Woodland(Vec2 p) { return Patches(p, {0.24f, 0.15f}, 0.35f); }
// Rounding the point down to a grid of 1/42 makes the noise constant over each square.
Color Blocks(Vec2 p) { return Patches(glm::floor(p * 42.f) / 42.f, {0.18f, 0.14f}, 0.6f); }
Color Tiger(Vec2 p) { return Patches({p.x + 0.4f * p.y, p.y}, {0.06f, 0.4f}, 0.25f); }
Color Pebbles(Vec2 p) { return Patches(p, {0.07f, 0.07f}, 0); }

Color Splinters(Vec2 p) {
  const float shade =
      CellChance({p.x * 4 + p.y * 5, p.y * 3 - p.x * 2}) + CellChance({p.x * 5 - p.y * 6, p.y * 2 + p.x});
  return Color::Hex(shade < 0.8f ? 0x3E3E3E : shade < 1.2f ? 0x969696 : 0xE6E6E6);
}

// Rows follow the order of VinylKind, whose value is the index. Each has one design fewer than the
// count of numbers, because 0 means no vinyl.
constexpr Design kDesigns[][kVinylsOfEachKind - 1] = {{TwinStripes, SideSpear, Chequers, Slashes, Roundel},
                                                      {Flames, SunsetBands, Shards, Splashes, Waves},
                                                      {Woodland, Blocks, Tiger, Pebbles, Splinters}};

}  // namespace

Bitmap MakeVinyl(VinylKind kind, int number) {
  // Number 0 and any out of range give a single transparent pixel, so the table is never read
  // outside its bounds.
  if (number <= 0 || number >= kVinylsOfEachKind) return Bitmap(1, 1, White(0));
  const Design design = kDesigns[static_cast<int>(kind)][number - 1];
  Bitmap picture(kWidth, kHeight);
  for (int y = 0; y < kHeight; ++y) {
    // Row 0 of the picture is the top of the design: its y is 255.5 / 256, beside the middle of
    // the car's top.
    for (int x = 0; x < kWidth; ++x)
      picture.Set(x, y, design(Vec2(x + 0.5f, kHeight - y - 0.5f) / float(kHeight)));
  }
  return picture;
}

}  // namespace kb
