// Triangles as plain numbers: what art generators make and a Mesh draws.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/math.h"
#include "engine/render/bounds.h"

namespace kb {

struct Vertex {
  Vec3 position{0};
  Vec3 normal{0, 1, 0};
  Vec2 uv{0};               ///< (0, 0) is the texture's top left corner.
  Color color{1, 1, 1, 1};  ///< Multiplies the material's colour.
};

/// Three indices a triangle, clockwise as seen from the front: cross(b - a, c - a) points out of the face.
struct MeshData {
  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;

  int TriangleCount() const { return static_cast<int>(indices.size() / 3); }
  Bounds ComputeBounds() const;

  /// Adds a transformed, tinted copy of another mesh. Faces stay outward under a mirroring transform.
  void Append(const MeshData& other, const Mat4& transform = Mat4(1), Color tint = {1, 1, 1, 1});
  /// Gives each vertex the mean of the faces that share it, weighted by their area.
  void RecalculateNormals();
};

}  // namespace kb
