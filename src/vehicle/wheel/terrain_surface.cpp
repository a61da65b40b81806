/*
 * Finds the terrain cell under a place in the world and reads its layer weights, from which
 * GetMainTexture picks the heaviest.
 */
#include "vehicle/wheel/terrain_surface.h"

#include "engine/scene/world.h"

namespace kb {

// The span looks into the terrain's own weights, so it must not outlive a change to them. Height
// and the terrain's rotation play no part.
std::span<const float> TerrainSurface30::GetTextureMix(Vec3 worldPos) {
  for (const TerrainSurface30* terrain : World::Current().Active<TerrainSurface30>()) {
    const Vec3 offset = worldPos - terrain->Owner().Position();
    const Vec2 share = Vec2(offset.x, offset.z) / terrain->size;
    // Written as a negation so that NaN, from a size of 0, is skipped too. Keeping the share below
    // 1 keeps the cell in the grid: 25 m into 100 m with 40 columns is column 10.
    if (!(share.x >= 0 && share.x < 1 && share.y >= 0 && share.y < 1)) continue;
    const ivec2 cell(share * Vec2(terrain->columns, terrain->rows));
    const size_t first = static_cast<size_t>(cell.y * terrain->columns + cell.x) * kLayers;
    if (first + kLayers <= terrain->weights.size())
      return std::span(terrain->weights).subspan(first, kLayers);
  }
  return {};
}

int TerrainSurface30::GetMainTexture(Vec3 worldPos) {
  const std::span<const float> mix = GetTextureMix(worldPos);
  // For an empty mix max_element returns the beginning, which gives 0, the same answer as for
  // layer 0.
  return static_cast<int>(std::ranges::max_element(mix) - mix.begin());
}

}  // namespace kb
