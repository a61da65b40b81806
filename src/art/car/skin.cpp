/*
 * Turns a grid of points into a surface with smooth normals, then cuts it into parts. The
 * constructor sets the normals over the whole grid, and Cells copies them with the vertices, so
 * that parts cut from one skin shade alike where they meet.
 */
#include "art/car/skin.h"

namespace kb {
namespace {

/// The direction of the parabola through three points, which uneven spacing does not disturb.
Vec3 Tangent(Vec3 before, Vec3 here, Vec3 after) {
  const Vec3 in = here - before, out = after - here;
  // Each step is weighted by the other's squared length: for steps of 1 and 3 the weights are 0.9
  // and 0.1. A step of no length leaves the direction to the other.
  const float inSquared = glm::dot(in, in), outSquared = glm::dot(out, out);
  return inSquared == 0 || outSquared == 0 ? in + out
                                           : (in * outSquared + out * inSquared) / (inSquared + outSquared);
}

}  // namespace

Skin::Skin(const shape::Rows& points)
    : rows(points.size()), columns(points.front().size()), mesh(shape::Loft(points, false)) {
  for (int row = 0; row < rows; ++row) {
    const std::vector<Vec3>& line = points[row];
    for (int column = 0; column < columns; ++column) {
      // Each end of a row meets its own mirror image.
      const Vec3 along = column == 0             ? kRight
                         : column + 1 == columns ? -kRight
                                                 : Tangent(line[column - 1], line[column], line[column + 1]);
      // At a repeated row, one copy looks only down and the other only up, which gives the crease
      // its two normals.
      const Vec3 up = points[std::min(row + 1, rows - 1)][column] - points[std::max(row - 1, 0)][column];
      const Vec3 normal = glm::cross(along, up);
      // Where the points coincide there is no direction, and the normal from Loft stays.
      if (glm::length(normal) > 1e-12f) At(row, column).normal = glm::normalize(normal);
    }
  }
}

MeshData Skin::Cells(const std::function<bool(int row, int column)>& isChosen) const {
  MeshData cells;
  std::vector<int> copies(mesh.vertices.size(), -1);
  for (std::size_t first = 0; first < mesh.indices.size(); first += 3) {
    // A triangle's first index names its cell: with 10 columns, 23 is row 2, column 3.
    if (!isChosen(mesh.indices[first] / columns, mesh.indices[first] % columns)) continue;
    for (const std::uint32_t index : std::span(mesh.indices).subspan(first, 3)) {
      if (copies[index] < 0) {
        copies[index] = cells.vertices.size();
        cells.vertices.push_back(mesh.vertices[index]);
      }
      cells.indices.push_back(copies[index]);
    }
  }
  shape::DropEmptyTriangles(cells);
  return cells;
}

Vec3 NormalOfHeight(const std::function<float(float, float)>& height, float x, float z) {
  constexpr float kStep = 0.03f;
  return glm::normalize(Vec3(height(x - kStep, z) - height(x + kStep, z), 2 * kStep,
                             height(x, z - kStep) - height(x, z + kStep)));
}

MeshData InsideOut(MeshData mesh) {
  for (Vertex& vertex : mesh.vertices) vertex.normal = -vertex.normal;
  // Reversing the whole list also reverses the winding within each triangle.
  std::ranges::reverse(mesh.indices);
  return mesh;
}

}  // namespace kb
