/*
 * Paints three small square pictures pixel by pixel: Painted hands each pixel's centre to a
 * lambda, which answers with a colour. The shapes lie in the alpha, while the colour stays white
 * or grey.
 */
#include "art/effects/effect_textures.h"

#include <array>

#include "engine/math/random.h"

namespace kb {
namespace {

constexpr int kSize = 64;

/// `colorAt` takes a point from (-1, -1) at the top left to (1, 1).
template <class Shade>
Bitmap Painted(Shade colorAt) {
  Bitmap bitmap(kSize, kSize);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x)
      bitmap.Set(x, y, colorAt((Vec2(x, y) + 0.5f) * 2.0f / float{kSize} - 1.0f));
  }
  return bitmap;
}

float Blob(Vec2 offset, float radius) { return 1 - glm::smoothstep(0.0f, radius, glm::length(offset)); }

}  // namespace

Bitmap MakeSmokePuff() {
  Random random(7);
  std::array<Vec2, 14> lumps;
  for (Vec2& lump : lumps) lump = {random.Range(-0.45f, 0.45f), random.Range(-0.45f, 0.45f)};
  return Painted([&](Vec2 point) {
    float density = Blob(point, 1);
    // Overlapping lumps can add up beyond 1; the exponential below keeps alpha under 1, as a
    // density of 1 gives about 0.73.
    for (Vec2 lump : lumps) density += 0.45f * Blob(point - lump, 0.42f);
    const float shade = 0.92f - 0.1f * point.y;
    return Color{shade, shade, shade, 1 - std::exp(-1.3f * density)};
  });
}

Bitmap MakeTreadMark() {
  return Painted([](Vec2 point) {
    const float edge = 1 - glm::smoothstep(0.75f, 1.0f, std::abs(point.x));
    // The cosine repeats every 0.5, which makes four ribs over the width.
    const float ribs = 0.85f + 0.15f * std::cos(point.x * 4 * kPi);
    return Color{0.42f, 0.42f, 0.42f, edge * ribs};
  });
}

Bitmap MakeLightPool() {
  return Painted([](Vec2 point) { return kWhite.WithAlpha(Blob(point, 1)); });
}

}  // namespace kb
