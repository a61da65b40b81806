/*
 * Paints a sheet of tower windows, either as walls with glass or as lights, and a strip of worn
 * asphalt, pixel by pixel with draws from a default Random.
 */
#include "art/race/race_textures.h"

#include "art/race/roadside.h"
#include "art/textures.h"

namespace kb::race {

Bitmap MakeTowerWindows(bool lit) {
  constexpr int kCell = 16;
  Bitmap sheet(kTowerSheetCells * kCell, kTowerSheetCells * kCell, lit ? kBlack : Color::Hex(0xB4B8C4));
  Random random;
  for (int row = 0; row < kTowerSheetCells; ++row) {
    // Drawn once for a whole row, so some floors come out mostly lit and others mostly dark.
    const float occupied = random.Range(0.15f, 0.75f);
    for (int column = 0; column < kTowerSheetCells; ++column) {
      const Color light =
          random.Chance(occupied) ? AnyOf(random, {0xFFD98A, 0xFFC266, 0xFFEFC4, 0xA8D8FF}) : kBlack;
      for (int y = 3; y < kCell - 4; ++y) {
        for (int x = 2; x < kCell - 2; ++x)
          sheet.Set(column * kCell + x, row * kCell + y, lit ? light : Color::Hex(0x39456A));
      }
    }
  }
  return sheet;
}

Bitmap MakeLaneAsphalt() {
  Bitmap asphalt = MakeAsphalt();
  Random random;
  for (int x = 0; x < asphalt.width; ++x) {
    // Zero at 0.26 and 0.74 of the width, where the wear peaks at 0.13; at the edges it is about
    // 2.9 and the bell has all but gone.
    const float fromTrack = (std::abs((x + 0.5f) / asphalt.width - 0.5f) - 0.24f) / 0.09f;
    const float wear = 0.13f * std::exp(-fromTrack * fromTrack) + random.Range(0, 0.05f);
    for (int y = 0; y < asphalt.height; ++y) asphalt.Set(x, y, Lerp(asphalt.Get(x, y), kBlack, wear));
  }
  return asphalt;
}

}  // namespace kb::race
