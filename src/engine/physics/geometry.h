// The solids a collider can be, as plain numbers in the collider's own unscaled space.
#pragma once

#include <cstdint>
#include <memory>
#include <variant>
#include <vector>

#include "engine/math/math.h"

namespace kb {

enum class Axis { kX, kY, kZ };

/// Triangles to collide with. Both faces of each are solid.
struct CollisionMesh {
  std::vector<Vec3> positions;
  std::vector<uint32_t> indices;  ///< Three for each triangle.
};

/// A grid of heights whose first sample lies at the origin.
struct HeightField {
  int columns = 0;             ///< Samples along x.
  int rows = 0;                ///< Samples along z.
  Vec2 spacing{1, 1};          ///< Metres between samples along x and z.
  std::vector<float> heights;  ///< Metres, at [row * columns + column].
};

struct BoxGeometry {
  Vec3 size;
};

/// With a height of two radii or less this is a sphere.
struct CapsuleGeometry {
  float radius = 0;
  float height = 0;
  Axis axis = Axis::kY;
};

struct HullGeometry {
  std::vector<Vec3> points;
};

using Geometry = std::variant<BoxGeometry, CapsuleGeometry, HullGeometry,
                              std::shared_ptr<const CollisionMesh>, std::shared_ptr<const HeightField>>;

}  // namespace kb
