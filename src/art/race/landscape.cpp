/*
 * Builds the ground, props and skyline of a race map from its plan, along with the road's surface,
 * its markings and the sea. MakeSegment makes one Land per segment, meshes it stretch by stretch,
 * then has AddRow stand the props on that same Land, so that props and ground agree on the height.
 * The rows of a segment share one Random, so adding or moving a row changes what later ones draw.
 * Heights and colours are worked out from the segment's start, but finished meshes count z from
 * their stretch's.
 */
#include "art/race/landscape.h"

#include <stb_perlin.h>

#include "art/shapes.h"

namespace kb::race {
namespace {

using shape::Floor;

constexpr int kStretches = kSegmentLength / kStretchLength;
constexpr int kRowsPerStretch = 4;
constexpr float kRowLength = kStretchLength / kRowsPerStretch;
constexpr float kVergeX = 9;
constexpr float kColumns[] = {kRoadHalfWidth, kVergeX, 12, 15, 19, 25, 33, 45, 65, 95, 150, 240, 420};
constexpr float kShadowReach = 28;  // Props further from the centre line cast no shadow.
constexpr int kVariants = 5;        // Of a row's prop.

/// About -1..1, with `bumps` (a power of two) along a segment. It repeats with the segment.
float Noise(float x, float z, int bumps) {
  // With 8 bumps, z and z + 400 lie 8 lattice cells apart, which the wrap makes equal. The odd
  // offsets keep samples off the lattice points, where Perlin noise is zero.
  const float scale = bumps / kSegmentLength;
  return stb_perlin_noise3(x * scale + 0.37f, z * scale + 0.41f, 0.5f, 0, bumps, 0);
}

float HeightAcross(const LandProfile& land, float x) {
  // The search stops short of the last point, so `next` is valid even for an x outside the
  // profile, given the two points that ReadLand ensures. With (-100, 5), (0, 0) and (100, 20), x =
  // 50 lies in the last span, at 10.
  const auto next = std::find_if(land.begin() + 1, land.end() - 1, [x](Vec2 point) { return point.x >= x; });
  const Vec2 last = *(next - 1);
  return Lerp(last.y, next->y, InverseLerp(last.x, next->x, x));
}

/// The ground of one segment.
class Land {
 public:
  Land(const MapPlan& map, const SegmentPlan& segment) : map(map), segment(segment) {}

  float Height(float x, float z) const {
    constexpr float kChangeLength = 70;  // From the map's profile to the segment's own.
    if (std::abs(x) <= kVergeX) return 0;
    // 0 at either end of the segment and 1 from 70 m inwards; 35 m in, the two profiles count half
    // each.
    const float own = glm::smoothstep(0.0f, kChangeLength, std::min(z, kSegmentLength - z));
    const float height = Lerp(HeightAcross(map.land, x), HeightAcross(segment.land, x), own);
    // Noise scales the height rather than adding to it, so land at 0 stays level. As it repeats
    // with the segment, the ends still join.
    return height * (1 + 0.6f * Noise(x, z, 8) + 0.35f * Noise(x, z, 32));
  }

  MeshData Mesh(float fromZ) const {
    MeshData ground;
    for (float side : {-1.0f, 1.0f}) {
      shape::Rows rows(kRowsPerStretch + 1);
      for (int row = 0; row <= kRowsPerStretch; ++row) {
        // Mirroring x would turn the faces of one side over, so its rows run the other way.
        const float z = (side < 0 ? row : kRowsPerStretch - row) * kRowLength;
        for (float x : kColumns) rows[row].emplace_back(side * x, Height(side * x, fromZ + z), z);
      }
      ground.Append(shape::Faceted(shape::Loft(rows, false)));
    }
    for (size_t i = 0; i < ground.vertices.size(); i += 3) {
      const std::span corners(&ground.vertices[i], 3);
      // One colour for the whole triangle keeps its facet flat. The centre moves back to the
      // segment's z first, or the patches would repeat in each stretch.
      const Vec3 centre = (corners[0].position + corners[1].position + corners[2].position) / 3.0f;
      for (Vertex& corner : corners) corner.color = Colour(centre + kForward * fromZ, corner.normal);
    }
    return ground;
  }

 private:
  Color Colour(Vec3 at, Vec3 normal) const {
    constexpr float kCliffNormal = 0.8f, kBandHeight = 3;
    const GroundColours& colours = map.ground;
    // Anything steeper than about 37 degrees is cliff, even on the shore. At 7.5 m the band is 7.5
    // / 3 = 2, the third colour; the remainder needs a list that is not empty, as ReadGround
    // ensures.
    if (normal.y < kCliffNormal)
      return colours.cliffs[static_cast<size_t>(std::abs(at.y) / kBandHeight) % colours.cliffs.size()];
    const bool isShore = at.y < -0.02f || std::abs(at.x) < kVergeX;
    const float patch = 0.5f + Noise(at.x * 3, at.z, 32);
    return isShore ? Lerp(colours.shore, kWhite, 0.18f * patch) : Lerp(colours.flat, colours.patches, patch);
  }

  const MapPlan& map;
  const SegmentPlan& segment;
};

void AddRow(std::vector<Stretch>& stretches, const PropRow& row, float side, const Land& land,
            Random& random) {
  std::vector<Dressing> variants;
  // The first test lets a row whose z has no width still stand one prop. `every` has to be above 0
  // for the loop to end.
  for (float place = row.z.x; place == row.z.x || place < row.z.y; place += row.every) {
    const float z = row.wild ? random.Range(place, std::min(place + row.every, row.z.y)) : place;
    const float x = side * random.Range(row.x.x, row.x.y);
    const float scale = random.Range(row.scale.x, row.scale.y);
    const int index = std::min(static_cast<int>(z / kStretchLength), kStretches - 1);
    const Mat4 placement =
        shape::Place({x, row.level.value_or(land.Height(x, z)), z - index * kStretchLength},
                     {0, row.wild ? random.Range(0, 360) : 0, 0}, Vec3(x < 0 ? -1 : 1, 1, 1) * scale);

    // The first five props are made afresh and later ones pick among them, which limits the work
    // for long rows.
    const Dressing& prop = variants.size() < kVariants ? variants.emplace_back(row.prop->make(random))
                                                       : variants[random.Int(0, kVariants)];
    Stretch& stretch = stretches[index];
    if (std::abs(x) < kShadowReach) {
      stretch.nearby.Append(prop, placement);
    } else {
      stretch.distant.Append(prop.solid, placement);
      stretch.nearby.Append({.lights = prop.lights, .glazing = prop.glazing, .towers = prop.towers},
                            placement);
    }
  }
}

/// The height of a range at a bearing, in 0..1.
float Ridge(SkylinePlan::Kind kind, Degrees bearing, int range) {
  const auto noise = [=](float frequency) {
    return stb_perlin_noise3(bearing * frequency, range * 7.3f, 0.5f, 0, 0, 0);
  };
  switch (kind) {
    case SkylinePlan::Kind::kHills:
      return 0.6f + 0.7f * noise(0.06f) + 0.15f * noise(0.21f);
    case SkylinePlan::Kind::kMesas:
      return 0.22f + 0.25f * glm::smoothstep(-0.25f, 0.1f, noise(0.11f)) +
             0.5f * glm::smoothstep(0.08f, 0.14f, noise(0.11f)) + 0.04f * noise(0.7f);
    case SkylinePlan::Kind::kTowers:
      // Seeding by place holds a height for 2 degrees: bearings 10 and 11 both give 105 * 3 +
      // range. The + 100 keeps the value positive, as the cast rounds towards zero and would merge
      // the cells around 0.
      return Random(static_cast<int>(bearing / 2 + 100) * 3 + range).Range(0.25f, 1);
    case SkylinePlan::Kind::kPeaks:
      return 1 - 1.5f * std::abs(noise(0.07f)) - 0.35f * std::abs(noise(0.27f));
  }
  return 0;
}

MeshData MakeRange(const SkylinePlan& plan, int range) {
  constexpr Degrees kStep = 1, kLastBearing = 80;
  const bool isFar = range == 0;
  shape::Rows rows(3);
  const auto addColumn = [&](Degrees bearing, float share) {
    const Vec3 foot = FromEuler({0, bearing, 0}) * kForward * kSkylineRadius;
    // It dips where the road runs into it, and sinks into the sea at its end.
    const float valley =
        Lerp(0.45f, 1.0f, std::abs(bearing) / 22) * InverseLerp(plan.from, plan.from + 12, bearing);
    const float top =
        kSkylineRadius * std::tan(glm::radians(plan.height)) * Clamp01(share) * valley * (isFar ? 1 : 0.6f);
    for (int row = 0; row < 3; ++row) rows[row].push_back(foot + kUp * top * (1 - row * 0.5f));
  };
  for (Degrees bearing = std::max(plan.from, -kLastBearing); bearing <= kLastBearing; bearing += kStep) {
    // A second column at the same bearing, with the height of the step before, makes the side of a
    // tower upright instead of slanted.
    if (plan.kind == SkylinePlan::Kind::kTowers) addColumn(bearing, Ridge(plan.kind, bearing - kStep, range));
    addColumn(bearing, Ridge(plan.kind, bearing, range));
  }
  MeshData mesh = shape::Loft(rows, false);
  const float strength = isFar ? 0.6f : 0.8f;
  const Color bands[] = {(isFar ? plan.crest : plan.color).WithAlpha(strength),
                         plan.color.WithAlpha(strength * 0.7f), plan.color.WithAlpha(0)};
  // Loft keeps the vertices row by row, so this division gives the row: crest, middle, then the
  // foot with no opacity.
  for (size_t i = 0; i < mesh.vertices.size(); ++i) mesh.vertices[i].color = bands[i / rows[0].size()];
  return mesh;
}

}  // namespace

MeshData MakeRoadSurface() {
  MeshData road = Floor({-kRoadHalfWidth, 0}, {kRoadHalfWidth, kStretchLength}, 0, kLaneWidth);
  for (Vertex& vertex : road.vertices) vertex.uv.y = vertex.position.z / kRunLength;
  return road;
}

MeshData MakeRoadMarkings(Color edgeLine) {
  constexpr float kDashLength = 5, kHalfLine = 0.085f;
  constexpr float kEdge = kLaneWidth * kLaneCount / 2;
  MeshData markings;
  for (float z = 0; z < kStretchLength; z += kRunLength) {
    for (int line = 1; line < kLaneCount; ++line) {
      const float x = line * kLaneWidth - kEdge;
      markings.Append(Floor({x - kHalfLine, z}, {x + kHalfLine, z + kDashLength}, 0.005f), Mat4(1),
                      Color::Hex(0xF7F5EE));
    }
  }
  for (float x : {-kEdge, kEdge})
    markings.Append(Floor({x - 0.1f, 0}, {x + 0.1f, kStretchLength}, 0.005f), Mat4(1), edgeLine);
  return markings;
}

MeshData MakeSea(Color color) {
  constexpr float kColumnsX[] = {-420, -70, -20, 20, 70, 420};
  const Color shallows = Lerp(color, Color::Hex(0x6FF0DC), 0.75f);
  shape::Rows rows(2);
  for (float x : kColumnsX) {
    rows[0].emplace_back(x, kSeaLevel, kStretchLength);
    rows[1].emplace_back(x, kSeaLevel, 0);
  }
  MeshData sea = shape::Loft(rows, false);
  for (Vertex& vertex : sea.vertices) vertex.color = std::abs(vertex.position.x) < 30 ? shallows : color;
  return sea;
}

std::vector<Stretch> MakeSegment(const MapPlan& map, int segmentIndex) {
  const SegmentPlan& segment = map.segments[segmentIndex];
  const Land land(map, segment);
  Random random(segmentIndex + 1);
  std::vector<Stretch> stretches(kStretches);
  for (int i = 0; i < kStretches; ++i) stretches[i].ground = land.Mesh(i * kStretchLength);
  for (const PropRow& row : segment.rows) {
    AddRow(stretches, row, 1, land, random);
    if (row.bothSides) AddRow(stretches, row, -1, land, random);
  }
  return stretches;
}

MeshData MakeSkyline(const SkylinePlan& plan) {
  MeshData skyline = MakeRange(plan, 0);
  // The near range comes second so that it blends over the far one.
  skyline.Append(MakeRange(plan, 1));
  return skyline;
}

}  // namespace kb::race
