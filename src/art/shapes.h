// The shapes that models are put together from, with MeshData::Append and Place. All are white, so that a
// tint gives them their colour, and their faces point outwards.
#pragma once

#include <span>
#include <vector>

#include "engine/math/math.h"
#include "engine/render/mesh_data.h"

namespace kb::shape {

/// A transform that scales, then turns by Euler degrees, then moves.
Mat4 Place(Vec3 position, Vec3 euler = Vec3(0), Vec3 scale = Vec3(1));

/// A flat face round `centre`. `right` and `up` are its whole edges as seen from the front; the texture runs
/// from `uvTopLeft` to `uvBottomRight`.
MeshData Panel(Vec3 centre, Vec3 right, Vec3 up, Vec2 uvTopLeft = Vec2(0), Vec2 uvBottomRight = Vec2(1));
/// A level rectangle between two (x, z) corners, whose texture repeats every `tileSize` metres.
MeshData Floor(Vec2 min, Vec2 max, float height, float tileSize = 1);

MeshData Box(Vec3 size);
/// A box whose edges are cut back by `bevel` and shaded as if they were round.
MeshData BevelledBox(Vec3 size, float bevel);

/// A smooth skin over rows of equally many points. It faces along cross(along a row, to the next row).
/// Vertex `row * columns + column` is that point. A repeated row makes a crease.
using Rows = std::vector<std::vector<Vec3>>;
MeshData Loft(const Rows& rows, bool closedRows);
/// Turns a profile of (radius, height) points, listed from the bottom up, round the y axis.
MeshData Lathe(const std::vector<Vec2>& profile, int segments);
/// Stands on the origin, with both ends closed.
MeshData Cylinder(float bottomRadius, float topRadius, float height, int segments);
/// Of radius 1.
MeshData Sphere(int segments);

/// Removes triangles that have no area, as at a pole, at a crease or where vertices were moved together.
void DropEmptyTriangles(MeshData& mesh);
/// The mesh and its mirror image across x = 0.
MeshData Mirrored(const MeshData& half);
/// The mesh with every triangle shaded flat.
MeshData Faceted(const MeshData& mesh);

/// A direction to look at a model from. An outline is drawn in the plane of `across` and `up`.
struct View {
  Vec3 across;
  Vec3 up;
  Vec3 toViewer;
};
inline constexpr View kFromFront{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
inline constexpr View kFromBehind{{1, 0, 0}, {0, 1, 0}, {0, 0, -1}};
inline constexpr View kFromRight{{0, 0, 1}, {0, 1, 0}, {1, 0, 0}};
inline constexpr View kFromAbove{{1, 0, 0}, {0, 0, 1}, {0, 1, 0}};

/// The part of `surface` inside a convex outline, raised by `lift` metres: a lamp or a stripe that follows
/// the bodywork exactly. Only faces that are turned to the viewer, on the viewer's side of the origin, count.
MeshData Decal(const MeshData& surface, const View& view, std::span<const Vec2> outline, float lift);

}  // namespace kb::shape
