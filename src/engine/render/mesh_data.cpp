/*
 * Works on plain triangle lists: measures them, joins them and rebuilds their normals. Indices are
 * taken in threes, and one or two left over at the end are ignored. Both ways of making normals
 * end in the same helper, so a normal of zero length becomes up instead of a division by zero.
 */
#include "engine/render/mesh_data.h"

#include <algorithm>

namespace kb {
namespace {

Vec3 UnitOrUp(Vec3 vector) {
  const float length = glm::length(vector);
  return length > 0 ? vector / length : kUp;
}

}  // namespace

Bounds MeshData::ComputeBounds() const {
  Bounds bounds;
  for (const Vertex& vertex : vertices) bounds.Include(vertex.position);
  return bounds;
}

void MeshData::Append(const MeshData& other, const Mat4& transform, Color tint) {
  // Counted first and read by index, so that a mesh can be appended to itself.
  const size_t vertexCount = other.vertices.size();
  const size_t indexCount = other.indices.size();
  const auto firstVertex = static_cast<std::uint32_t>(vertices.size());
  // Keeps normals square to the surface under uneven scale: a scale of (2, 1, 1) turns (1, 1, 0)
  // into (0.5, 1, 0) before it is made unit length.
  const glm::mat3 normalTransform = glm::transpose(glm::inverse(glm::mat3(transform)));
  const bool mirrored = glm::determinant(glm::mat3(transform)) < 0;

  for (size_t i = 0; i < vertexCount; ++i) {
    // Taken by value, since push_back may move the vertices when `other` is this mesh.
    const auto [position, normal, uv, color] = other.vertices[i];
    vertices.push_back({transform * Vec4(position, 1),
                        UnitOrUp(normalTransform * normal),
                        uv,
                        {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a}});
  }
  // With firstVertex 4, the triangle 0 1 2 becomes 4 5 6, or 4 6 5 when mirrored, which keeps it
  // clockwise.
  for (size_t i = 0; i + 2 < indexCount; i += 3) {
    indices.push_back(firstVertex + other.indices[i]);
    indices.push_back(firstVertex + other.indices[i + (mirrored ? 2 : 1)]);
    indices.push_back(firstVertex + other.indices[i + (mirrored ? 1 : 2)]);
  }
}

void MeshData::RecalculateNormals() {
  for (Vertex& vertex : vertices) vertex.normal = Vec3{0};
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    Vertex& a = vertices[indices[i]];
    Vertex& b = vertices[indices[i + 1]];
    Vertex& c = vertices[indices[i + 2]];
    // Left unnormalised: its length is twice the triangle's area, which does the weighting.
    const Vec3 face = glm::cross(b.position - a.position, c.position - a.position);
    for (Vertex* corner : {&a, &b, &c}) corner->normal += face;
  }
  for (Vertex& vertex : vertices) vertex.normal = UnitOrUp(vertex.normal);
}

}  // namespace kb
