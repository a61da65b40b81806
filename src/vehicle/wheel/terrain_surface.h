// What a terrain is covered with: a grid of weights, one for each layer, lying along x and z from its object.
#pragma once

#include <span>
#include <vector>

#include "engine/scene/object.h"

namespace kb {

class TerrainSurface30 : public Component {
 public:
  static constexpr int kLayers = 4;  ///< Beach sand, grass, dirt and dune sand.
  static constexpr bool IsSand(size_t layer) { return layer == 0 || layer == 3; }

  Vec2 size{0};                ///< m along x and z.
  int columns = 0, rows = 0;   ///< Cells along x and z.
  std::vector<float> weights;  ///< At [(row * columns + column) * kLayers + layer].

  /// The weights of the cell at that place; empty where there is no terrain.
  static std::span<const float> GetTextureMix(Vec3 worldPos);
  /// The heaviest layer there, the first of equals; 0 where there is no terrain.
  static int GetMainTexture(Vec3 worldPos);
};

}  // namespace kb
