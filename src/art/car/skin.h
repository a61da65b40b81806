// A smooth surface over a grid of points on a car's right half, whose cells are dealt out among its parts.
#pragma once

#include <functional>

#include "art/shapes.h"

namespace kb {

/// How finely a car is modelled.
enum class CarDetail { kFull, kSimple };

/// Rows run from the middle of the nose round to the middle of the tail, and are listed from the bottom up.
/// A repeated row makes a crease.
class Skin {
 public:
  explicit Skin(const shape::Rows& points);

  Vertex& At(int row, int column) { return mesh.vertices[row * columns + column]; }
  const Vertex& At(int row, int column) const { return mesh.vertices[row * columns + column]; }
  /// The chosen cells, each known by its first corner, without those that have shrunk to nothing.
  MeshData Cells(const std::function<bool(int row, int column)>& isChosen) const;

  int rows = 0;
  int columns = 0;

 private:
  MeshData mesh;
};

/// The normal at (x, z) of a surface given as a height.
Vec3 NormalOfHeight(const std::function<float(float x, float z)>& height, float x, float z);
/// The mesh as seen from its other side.
MeshData InsideOut(MeshData mesh);

}  // namespace kb
