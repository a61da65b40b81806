/*
 * Makes the square tiles that cover land and sea, and a round glow. Each maker hands Tile a
 * function that turns a place and a random grain into a colour. Noise wraps at the edges and the
 * grain is drawn afresh for each pixel, so the ground tiles join without a seam.
 */
#include "art/world/ground_textures.h"

#include <stb_perlin.h>

#include "art/world/prop.h"
#include "engine/math/random.h"

namespace kb::outdoors {
namespace {

/// About -1..1, repeating with the tile. The counts of bumps across it must be powers of two.
float Noise(Vec2 at, int across, int down = 0) {
  if (down == 0) down = across;
  // Adding `across` on the third axis gives each scale a slice of its own, so that the layers
  // aren't enlarged copies of one another.
  return 1.5f * stb_perlin_noise3(at.x * across, at.y * down, 0.5f + across, across, down, 0);
}

/// `colorAt` is given a place in 0..1 and a grain in -1..1.
Bitmap Tile(int pixels, const auto& colorAt) {
  Bitmap bitmap(pixels, pixels);
  Random random;
  for (int y = 0; y < pixels; ++y) {
    for (int x = 0; x < pixels; ++x)
      bitmap.Set(x, y, colorAt((Vec2(x, y) + 0.5f) / static_cast<float>(pixels), random.Range(-1, 1)));
  }
  return bitmap;
}

}  // namespace

Bitmap MakeRoadTexture() {
  return Tile(512, [](Vec2 at, float grain) {
    const float wear = Noise(at, 4), blotch = Noise(at, 16);
    // A crack follows the line where the mixed noise passes 0.3. The small tolerance keeps it
    // thin, and the coarser noise limits it to parts of the tile.
    const bool isCrack = std::abs(wear + 0.14f * blotch - 0.3f) < 0.008f && Noise(at, 2) > 0.1f;
    return Shaded(Color::Hex(0x5E616B),
                  1 + 0.035f * wear + 0.022f * blotch + 0.075f * grain - 0.16f * isCrack);
  });
}

Bitmap MakeConcreteTexture() {
  constexpr float kBays = 2;
  return Tile(512, [](Vec2 at, float grain) {
    const Vec2 inBay = glm::fract(at * kBays);
    const ivec2 bay(at * kBays);
    // Joints lie on two edges of a bay, as its neighbours bring the others.
    const float tone =
        std::min(inBay.x, inBay.y) < 0.008f ? 0.7f : 0.9f + 0.012f * (bay.x + 2 * bay.y * (1 - bay.x));
    const float stain = Noise(at, 8);
    return Shaded(kWhite, tone + 0.02f * stain - 0.1f * std::max(stain - 0.5f, 0.f) + 0.03f * grain);
  });
}

Bitmap MakeSoilTexture() {
  return Tile(256, [](Vec2 at, float grain) {
    const float tuft = Noise(at, 64), patch = Noise(at, 8);
    const float tone = 0.9f + 0.03f * patch + 0.045f * tuft + 0.04f * grain;
    return Color{tone + 0.012f * patch, tone, tone - 0.02f * tuft, 1};
  });
}

Bitmap MakeCropTexture() {
  constexpr int kRows = 5;
  return Tile(256, [](Vec2 at, float grain) {
    const float clump = Noise(at, 64);
    // The furrows lie where the sine is zero, at 0, 0.2, 0.4 and so on. kRows must be whole for
    // them to meet across the tile's edge.
    const float ridge = glm::smoothstep(0.2f, 0.65f, std::abs(std::sin(kPi * kRows * at.x)) + 0.18f * clump);
    return Shaded(Lerp(Color::Hex(0x93A074), kWhite, ridge), 0.94f + 0.06f * clump + 0.05f * grain);
  });
}

Bitmap MakeSeaTexture() {
  return Tile(256, [](Vec2 at, float) {
    const float wave = Noise(at, 8, 16) + 0.5f * Noise(at, 32, 32);
    // Light streaks follow the line where `wave` is zero and fade out by 0.2 on either side.
    return Shaded(kWhite, 0.87f + 0.04f * Noise(at, 4) + 0.12f * glm::smoothstep(0.2f, 0.f, std::abs(wave)));
  });
}

Bitmap MakeGlowTexture() {
  return Tile(64, [](Vec2 at, float) {
    // Reaches zero about 0.488 from the middle, just inside the edge, so that the square's border
    // doesn't show.
    const float near = Clamp01(1 - 2.05f * glm::distance(at, Vec2(0.5f)));
    return kWhite.WithAlpha(near * near * (2 - near));
  });
}

}  // namespace kb::outdoors
