/*
 * Builds the parts that are cut to a level's measurements. A ramp lofts its surface through the
 * crossbars and hangs a skirt from each of its four edges; a roof deck stacks slabs and columns
 * under a flat surface. Both keep the drivable top apart from the sides, and appending one road to
 * another maps the joined top afresh from its ground position. The ground texture is drawn
 * separately from noise.
 */
#include "art/parking/structures.h"

#include <stb_perlin.h>

#include "art/parking/pieces.h"
#include "art/shapes.h"
#include "art/textures.h"

namespace kb::parking_art {
namespace {

constexpr Color kFascia = Color::Hex(0xF1ECE0);
constexpr Color kConcrete = Color::Hex(0xBFC3C6);
constexpr float kSlab = 0.45f;  // Metres thick.

/// A wall under `rim`, which has the road on its left.
MeshData Skirt(const std::vector<Vec3>& rim) {
  shape::Rows slab(2), wall(2);
  for (const Vec3& point : rim) {
    // The fascia stops at the ground: a rim at 2 has its underside at 1.55, but one at 0.3 has it
    // at 0.
    const Vec3 underside(point.x, std::max(point.y - kSlab, 0.f), point.z);
    slab[0].push_back(point);
    slab[1].push_back(underside);
    wall[0].push_back(underside);
    wall[1].emplace_back(point.x, 0, point.z);
  }
  MeshData skirt;
  skirt.Append(shape::Loft(slab, false), Mat4(1), kFascia);
  skirt.Append(shape::Loft(wall, false), Mat4(1), kConcrete);
  // Where the rim is lower than the slab is thick the wall has no height, and at ground level
  // neither has the fascia.
  shape::DropEmptyTriangles(skirt);
  return skirt;
}

}  // namespace

void RaisedRoad::Append(const RaisedRoad& other, const Mat4& transform) {
  top.Append(other.top, transform);
  sides.Append(other.sides, transform);
  // Roads that overlap then show the same grain, and cannot flicker.
  for (Vertex& vertex : top.vertices)
    vertex.uv = Vec2(vertex.position.x, vertex.position.z) / kAsphaltTileSize;
}

// Needs at least one crossbar, because the end skirts read the first and last points.
RaisedRoad MakeRamp(const std::vector<Crossbar>& road) {
  shape::Rows rows;
  std::vector<Vec3> left, right;
  for (const Crossbar& bar : road) {
    rows.push_back({bar.right, bar.left});
    // Skirt wants the road on its left, so the left edge is walked backwards and the right edge
    // forwards. The two ends below follow the same direction round.
    left.insert(left.begin(), bar.left);
    right.push_back(bar.right);
  }
  RaisedRoad ramp{shape::Loft(rows, false)};
  for (const auto& rim : {left, right, {left.back(), right.front()}, {right.back(), left.front()}})
    ramp.sides.Append(Skirt(rim));
  return ramp;
}

RaisedRoad MakeRoofDeck(Vec3 size) {
  constexpr float kStorey = 3, kColumnPitch = 4.5f;
  const Vec2 half = Vec2(size.x, size.z) / 2.f;
  RaisedRoad deck{shape::Floor(-half, half, size.y)};
  AddBlock(deck.sides, size - Vec3(0.8f, kSlab, 0.8f), Vec3(0), Color::Hex(0x2A3446));
  // Works down from the roof. A height of 6 gives floors at 5.98 and 2.98; the 0.02 keeps the top
  // slab from flickering against the road surface.
  for (float floor = size.y - 0.02f; floor > 0; floor -= kStorey) {
    AddBlock(deck.sides, {size.x, kSlab, size.z}, kUp * (floor - kSlab), kFascia);
    AddBlock(deck.sides, {size.x - 0.3f, 1, size.z - 0.3f}, kUp * (floor - kStorey), Color::Hex(0x3F9BD0));
  }
  // Rounding up keeps columns at most 4.5 apart: 20 metres become 5 bays.
  const Vec2 bays = glm::ceil(2.f * half / kColumnPitch);
  for (float x = 0; x <= bays.x; ++x) {
    for (float z = 0; z <= bays.y; ++z) {
      // Only the outer ring gets columns.
      if (x > 0 && x < bays.x && z > 0 && z < bays.y) continue;
      const Vec2 at = (half - 0.3f) * (2.f * Vec2(x, z) / bays - 1.f);
      AddBlock(deck.sides, {0.5f, size.y - kSlab, 0.5f}, {at.x, 0, at.y}, kFascia);
    }
  }
  return deck;
}

Bitmap MakeMottle() {
  constexpr int kPixels = 128;
  Bitmap mottle(kPixels, kPixels);
  for (int y = 0; y < kPixels; ++y) {
    for (int x = 0; x < kPixels; ++x) {
      float shade = 0.93f;
      for (int cells : {4, 16, 64}) {
        // Wrapping the noise at `cells` makes opposite edges meet, and stb_perlin needs that to be
        // a power of two. The depth of 0.5 stays off the whole-number lattice, where the noise is
        // zero.
        const Vec2 at = Vec2(x, y) * (static_cast<float>(cells) / kPixels);
        shade += 0.045f * stb_perlin_noise3(at.x, at.y, 0.5f, cells, cells, 0);
      }
      mottle.Set(x, y, {shade, shade, shade, 1});
    }
  }
  return mottle;
}

}  // namespace kb::parking_art
