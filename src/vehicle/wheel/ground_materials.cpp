/*
 * Tells what a wheel stands on: first by the physics material it hit, then, on terrain, by the
 * texture layer that prevails there.
 */
#include "vehicle/wheel/ground_materials.h"

#include "engine/scene/world.h"
#include "vehicle/wheel/terrain_surface.h"

namespace kb {

// Without the resource, all ground is unknown.
Vexa_GroundMaterials30& Vexa_GroundMaterials30::Instance() {
  return *World::Current().resources.LoadOrMake<Vexa_GroundMaterials30>(
      kResourcePath, [] { return std::make_shared<Vexa_GroundMaterials30>(); });
}

Footing Vexa_GroundMaterials30::FootingAt(const WheelHit& hit) const {
  if (!hit.material) return {};
  // Counts down, so the last of several rows with the same material wins.
  for (int row = static_cast<int>(frictions.size()) - 1; row >= 0; --row) {
    if (frictions[row].groundMaterial == hit.material)
      return {.kind = Footing::Kind::kMaterial, .row = row, .sand = row == kSandRow};
  }
  if (!useTerrainSplatMapForGroundFrictions || hit.material != terrainPhysicMaterial) return {};

  const std::span<const float> mix = TerrainSurface30::GetTextureMix(hit.point);
  for (size_t layer = 0; layer < std::min(mix.size(), terrainSplatMapIndex.size()); ++layer) {
    // Layers of 0.6 and 0.4 give the first; an even 0.5 and 0.5 gives none and ends as plain
    // off-road.
    if (mix[layer] > 0.5f)
      return {Footing::Kind::kTerrain, terrainSplatMapIndex[layer], TerrainSurface30::IsSand(layer), true};
  }
  return {.offroad = true};
}

}  // namespace kb
