/*
 * Makes meshes of simple solids and reworks finished ones. Floor and Box are put together from
 * Panel; Lathe, Cylinder, Sphere and BevelledBox lay out rows of points for Loft, which joins them
 * into triangles and works out smooth normals. BevelledBox and Sphere then write their own normals
 * over those, so they must do it after Loft. Triangles from Loft, DropEmptyTriangles and Decal
 * pass through AddTriangle, which skips those without area but leaves their vertices in place, so
 * vertex numbers stay predictable.
 */
#include "art/shapes.h"

#include <cmath>
#include <cstdint>
#include <glm/gtc/matrix_transform.hpp>
#include <utility>

namespace kb::shape {
namespace {

/// Twice the triangle's area long.
Vec3 FaceNormal(Vec3 a, Vec3 b, Vec3 c) { return glm::cross(b - a, c - a); }

/// Leaves out a triangle with no area.
void AddTriangle(MeshData& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  const auto& v = mesh.vertices;
  if (glm::length(FaceNormal(v[a].position, v[b].position, v[c].position)) < 1e-8f) return;
  mesh.indices.insert(mesh.indices.end(), {a, b, c});
}

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

/// The part of a convex polygon where `depth` is positive.
void Clip(std::vector<Vertex>& polygon, const auto& depth) {
  std::vector<Vertex> kept;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Vertex& from = polygon[i];
    const Vertex& to = polygon[(i + 1) % polygon.size()];
    const float fromDepth = depth(from.position);
    const float toDepth = depth(to.position);
    if (fromDepth >= 0) kept.push_back(from);
    // A depth of 0 counts as inside. Past this line one end is inside and the other isn't, so the
    // division can't be by zero: depths of 3 and -1 give t = 0.75, three quarters of the way
    // along. New corners carry a position and a normal, but no uv or colour.
    if ((fromDepth >= 0) == (toDepth >= 0)) continue;
    const float t = fromDepth / (fromDepth - toDepth);
    kept.push_back({.position = glm::mix(from.position, to.position, t),
                    .normal = glm::normalize(glm::mix(from.normal, to.normal, t))});
  }
  polygon = std::move(kept);
}

}  // namespace

Mat4 Place(Vec3 position, Vec3 euler, Vec3 scale) {
  return glm::translate(Mat4(1), position) * glm::mat4_cast(FromEuler(euler)) * glm::scale(Mat4(1), scale);
}

MeshData Panel(Vec3 centre, Vec3 right, Vec3 up, Vec2 uvTopLeft, Vec2 uvBottomRight) {
  MeshData mesh;
  const Vec3 normal = glm::normalize(glm::cross(up, right));
  for (Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
    mesh.vertices.push_back({.position = centre + right * (corner.x - 0.5f) + up * (0.5f - corner.y),
                             .normal = normal,
                             .uv = glm::mix(uvTopLeft, uvBottomRight, corner)});
  }
  mesh.indices = {0, 1, 2, 0, 2, 3};
  return mesh;
}

MeshData Floor(Vec2 min, Vec2 max, float height, float tileSize) {
  const Vec2 centre = (min + max) / 2.f;
  // Texture coordinates come from world x and z, so floors with the same tile size line up where
  // they meet. z is negated because v grows downwards while `up` is +z here.
  return Panel({centre.x, height, centre.y}, {max.x - min.x, 0, 0}, {0, 0, max.y - min.y},
               Vec2(min.x, -max.y) / tileSize, Vec2(max.x, -min.y) / tileSize);
}

MeshData Box(Vec3 size) {
  MeshData mesh;
  for (int axis = 0; axis < 3; ++axis) {
    for (float side : {-1.f, 1.f}) {
      Vec3 out(0), up(0);
      out[axis] = side;
      // Faces that look up or down can't use y as their own up, so they take z.
      up[axis == 1 ? 2 : 1] = 1;
      mesh.Append(Panel(out * size / 2.f, glm::cross(out, up) * size, up * size));
    }
  }
  return mesh;
}

MeshData BevelledBox(Vec3 size, float bevel) {
  // Each point is a corner of the inner box, pushed out along its normal.
  const Vec3 inner = size / 2.f - bevel;
  constexpr Vec2 kCorners[] = {{1, 1}, {1, -1}, {-1, -1}, {-1, 1}};
  Rows rows;
  std::vector<Vec3> normals;
  // Levels run: bottom centre, bottom rim, foot of the wall, top of the wall, top rim, top centre.
  // With a height of 2 and a bevel of 0.1, the rims are at y = -1 and 1, and the wall runs between
  // -0.9 and 0.9.
  for (int level = 0; level < 6; ++level) {
    const float side = level < 3 ? -1 : 1;
    const bool isWall = level == 2 || level == 3;
    const float spread = level == 0 || level == 5 ? 0 : 1;
    auto& row = rows.emplace_back();
    for (int i = 0; i < 8; ++i) {
      const Vec2 corner = kCorners[i / 2];
      // Each corner has two points, one pushed out along z and one along x, in the order z, x, x,
      // z, z, x, x, z, so neighbours from different corners share a wall. On the flat levels the
      // two coincide, and Loft drops the empty triangles.
      const bool facesZ = (i + 1) / 2 % 2 == 0;
      const Vec3 wallNormal = facesZ ? Vec3(0, 0, corner.y) : Vec3(corner.x, 0, 0);
      normals.push_back(isWall ? wallNormal : Vec3(0, side, 0));
      row.push_back(inner * Vec3(corner.x * spread, side, corner.y * spread) + normals.back() * bevel);
    }
  }
  MeshData mesh = Loft(rows, true);
  // `normals` was filled row by row, which is also Loft's vertex order, so one index serves both.
  for (std::size_t i = 0; i < normals.size(); ++i) mesh.vertices[i].normal = normals[i];
  return mesh;
}

MeshData Loft(const Rows& rows, bool closedRows) {
  MeshData mesh;
  for (const auto& row : rows) {
    for (Vec3 point : row) mesh.vertices.push_back({.position = point});
  }
  const std::uint32_t columns = rows.front().size();
  for (std::uint32_t row = 0; row + 1 < rows.size(); ++row) {
    for (std::uint32_t column = 0; column < columns - (closedRows ? 0 : 1); ++column) {
      const std::uint32_t here = row * columns + column;
      const std::uint32_t next = row * columns + (column + 1) % columns;
      AddTriangle(mesh, here, next, next + columns);
      AddTriangle(mesh, here, next + columns, here + columns);
    }
  }
  mesh.RecalculateNormals();
  return mesh;
}

MeshData Lathe(const std::vector<Vec2>& profile, int segments) {
  Rows rows;
  for (Vec2 point : profile) {
    auto& row = rows.emplace_back();
    for (int i = 0; i < segments; ++i) {
      // Starts at +z and turns towards +x; going the other way would turn the skin inside out.
      const float angle = 2 * kPi * i / segments;
      row.emplace_back(point.x * std::sin(angle), point.y, point.x * std::cos(angle));
    }
  }
  return Loft(rows, true);
}

MeshData Cylinder(float bottomRadius, float topRadius, float height, int segments) {
  const Vec2 bottom(bottomRadius, 0), top(topRadius, height);
  // Both rims are listed twice so that the wall and the ends share no vertices, which would smooth
  // the normals across the edge.
  return Lathe({{0, 0}, bottom, bottom, top, top, {0, height}}, segments);
}

MeshData Sphere(int segments) {
  std::vector<Vec2> profile{{0, -1}};
  const int bands = segments / 2 + 1;
  for (int i = 1; i < bands; ++i) {
    profile.emplace_back(std::sin(kPi * i / bands), -std::cos(kPi * i / bands));
  }
  profile.emplace_back(0, 1);
  MeshData mesh = Lathe(profile, segments);
  for (Vertex& vertex : mesh.vertices) vertex.normal = vertex.position;
  return mesh;
}

void DropEmptyTriangles(MeshData& mesh) {
  const std::vector<std::uint32_t> all = std::exchange(mesh.indices, {});
  for (std::size_t i = 0; i < all.size(); i += 3) AddTriangle(mesh, all[i], all[i + 1], all[i + 2]);
}

MeshData Mirrored(const MeshData& half) {
  MeshData whole = half;
  whole.Append(half, glm::scale(Mat4(1), Vec3(-1, 1, 1)));
  return whole;
}

MeshData Faceted(const MeshData& mesh) {
  MeshData faceted;
  for (std::uint32_t index : mesh.indices) {
    // Each index gets its own copy of the vertex, so no two triangles share a normal to average.
    faceted.indices.push_back(faceted.vertices.size());
    faceted.vertices.push_back(mesh.vertices[index]);
  }
  faceted.RecalculateNormals();
  return faceted;
}

MeshData Decal(const MeshData& surface, const View& view, std::span<const Vec2> outline, float lift) {
  const auto project = [&](Vec3 p) { return Vec2(glm::dot(p, view.across), glm::dot(p, view.up)); };
  float area = 0;
  Vec2 min = outline.front(), max = min;
  for (std::size_t i = 0; i < outline.size(); ++i) {
    // Adds up to twice the signed area. The sign tells which way round the outline is listed, and
    // multiplying by it in the clip below makes the inside positive either way.
    area += Cross(outline[i], outline[(i + 1) % outline.size()]);
    min = glm::min(min, outline[i]);
    max = glm::max(max, outline[i]);
  }

  MeshData decal;
  for (std::size_t first = 0; first < surface.indices.size(); first += 3) {
    const Vertex& a = surface.vertices[surface.indices[first]];
    const Vertex& b = surface.vertices[surface.indices[first + 1]];
    const Vertex& c = surface.vertices[surface.indices[first + 2]];
    const Vec2 pa = project(a.position), pb = project(b.position), pc = project(c.position);
    if (glm::any(glm::greaterThan(glm::min(pa, glm::min(pb, pc)), max)) ||
        glm::any(glm::lessThan(glm::max(pa, glm::max(pb, pc)), min)) ||
        glm::dot(a.position + b.position + c.position, view.toViewer) < 0 ||
        glm::dot(FaceNormal(a.position, b.position, c.position), view.toViewer) <= 0) {
      continue;
    }
    std::vector<Vertex> polygon{a, b, c};
    for (std::size_t i = 0; i < outline.size(); ++i) {
      const Vec2 edge = outline[(i + 1) % outline.size()] - outline[i];
      Clip(polygon, [&](Vec3 p) { return Cross(edge, project(p) - outline[i]) * area; });
    }
    const std::uint32_t base = decal.vertices.size();
    for (const Vertex& corner : polygon) {
      decal.vertices.push_back({.position = corner.position + corner.normal * lift, .normal = corner.normal});
    }
    // A fan from the first corner works because a triangle clipped by straight lines stays convex.
    // A polygon that was clipped away adds nothing.
    for (std::uint32_t i = 2; i < polygon.size(); ++i) AddTriangle(decal, base, base + i - 1, base + i);
  }
  return decal;
}

}  // namespace kb::shape
