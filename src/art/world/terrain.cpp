/*
 * Builds the soil, fields, sea and mountains as meshes in world coordinates, so each goes to the
 * scenery without a position. The soil is made twice from the same samples: in fine patches that
 * are drawn only nearby, and as one coarse mesh for the distance, sunk to stay beneath them.
 * SoilGrid serves both and the crop fields too, so that their triangles agree. The sea is lofted
 * outwards from the coast, and mountains are lathed cones bent by noise.
 */
#include "art/world/terrain.h"

#include "art/shapes.h"
#include "art/world/ground_textures.h"
#include "engine/assets/assets.h"

namespace kb::outdoors {
namespace {

constexpr Color kLushGrass = Color::Hex(0x529842);
constexpr Color kDryGrass = Color::Hex(0x92B851);
constexpr Color kDirt = Color::Hex(0xA9905A);
constexpr Color kSand = Color::Hex(0xF3DCA6);
constexpr Color kWetSand = Color::Hex(0xD2B884);
constexpr Color kRock = Color::Hex(0x9A9684);
constexpr Color kDeepSea = Color::Hex(0x1273B5);
constexpr Color kShallows = Color::Hex(0x35C6CF);

constexpr int kPatchCells = 6;   // Along each side of a piece of the fine soil.
constexpr int kCoarseCells = 4;  // Along each side of a cell of the distant soil.

Vertex SoilVertex(const Land& land, ivec2 index) {
  const Land::Sample& sample = land.At(index);
  const Vec2 place = Land::PlaceOf(index);
  // At the rim of the map this asks for a sample one step outside it, which At has to accept.
  const auto rise = [&](ivec2 step) { return land.At(index + step).height - land.At(index - step).height; };
  const Vec3 normal = glm::normalize(Vec3(-rise({1, 0}), 2 * Land::kSpacing, -rise({0, 1})));

  Color color =
      Lerp(kLushGrass, kDryGrass, 0.45f + 0.5f * MapNoise(place, 110) + 0.25f * MapNoise(place, 23));
  // Each layer covers those before it, so sand can hide rock and dirt. Rock begins at a slope of
  // about 31 degrees (normal.y of 0.86) and is complete at about 41 (0.76).
  color = Lerp(color, kRock, InverseLerp(0.86f, 0.76f, normal.y));
  color = Lerp(color, kDirt, 0.55f * sample.cover.dirt);
  color = Lerp(color, Lerp(kWetSand, kSand, sample.inland / 14), sample.cover.sand);
  return {Raised(place, sample.height), normal, place / kSoilTileSize, color};
}

/// The cells from `low` up to `high`, `step` samples wide, leaving out those under the sea.
MeshData SoilGrid(const Land& land, ivec2 low, ivec2 high, int step) {
  MeshData mesh;
  // `high` is included, so 6 cells have 7 samples to a side and neighbouring patches share their
  // edges. If the span is no multiple of `step`, the remainder is dropped.
  const ivec2 size = (high - low) / step + 1;
  for (int i = 0; i < size.x * size.y; ++i)
    mesh.vertices.push_back(SoilVertex(land, low + ivec2(i % size.x, i / size.x) * step));
  for (int i = 0; i < size.x * (size.y - 1); ++i) {
    if (i % size.x == size.x - 1) continue;
    const std::uint32_t here = i, east = i + 1, north = i + size.x, across = north + 1;
    const auto isDry = [&](std::uint32_t corner) {
      return mesh.vertices[corner].position.y > Land::kSeaLevel;
    };
    // One dry corner is enough to keep a cell, so the soil runs on below the water's edge and
    // leaves no gap there.
    if (isDry(here) || isDry(east) || isDry(north) || isDry(across))
      mesh.indices.insert(mesh.indices.end(), {here, north, east, east, north, across});
  }
  return mesh;
}

/// The whole island in few triangles, sunk just enough to stay under the fine soil.
MeshData DistantSoil(const Land& land) {
  constexpr float kClearance = 0.25f;
  MeshData mesh = SoilGrid(land, ivec2(0), ivec2(Land::kSamples - 1), kCoarseCells);
  std::vector<float> sink(mesh.vertices.size(), 0);
  for (size_t i = 0; i < mesh.indices.size(); i += 3) {
    const std::uint32_t* corners = &mesh.indices[i];
    const Vec3 a = mesh.vertices[corners[0]].position;
    const Vec3 alongB = (mesh.vertices[corners[1]].position - a) / float{kCoarseCells};
    const Vec3 alongC = (mesh.vertices[corners[2]].position - a) / float{kCoarseCells};
    float excess = 0;
    for (float b = 0; b <= kCoarseCells; ++b) {
      for (float c = 0; b + c <= kCoarseCells; ++c) {
        // In steps of a quarter edge, these 15 points fall on the fine samples that the coarse
        // triangle spans.
        const Vec3 point = a + alongB * b + alongC * c;
        // Ground below the sea counts as sea level, since coarse soil may stand above the bottom
        // as long as water covers it.
        excess = std::max(excess, point.y - std::max(land.Between(OnMap(point)).height, Land::kSeaLevel));
      }
    }
    // Lowering all three corners by the excess lowers the whole triangle by at least as much. A
    // corner shared by triangles with excesses of 0.6 and 0.2 sinks by 0.6, and with the clearance
    // by 0.85.
    for (int k = 0; k < 3; ++k) sink[corners[k]] = std::max(sink[corners[k]], excess);
  }
  for (size_t i = 0; i < sink.size(); ++i) mesh.vertices[i].position.y -= sink[i] + kClearance;
  return mesh;
}

void AddSoil(const AssetValue& file, const Land& land, Scenery& scenery) {
  const Rect town = ReadRect(file["paved"]);
  for (int row = 0; row < Land::kSamples - 1; row += kPatchCells) {
    for (int column = 0; column < Land::kSamples - 1; column += kPatchCells) {
      const ivec2 low(column, row), high = glm::min(low + kPatchCells, Land::kSamples - 1);
      // Two opposite corners inside the rectangle mean that the whole patch is inside. Patches
      // that only overlap its edge are kept.
      if (town.Contains(Land::PlaceOf(low)) && town.Contains(Land::PlaceOf(high))) continue;
      Prop patch;
      patch.Use(Finish::kSoil, Reach::kMiddle).Add(SoilGrid(land, low, high, 1));
      scenery.Add(Zone::kLand, patch);
    }
  }
  Prop distant;
  distant.Use(Finish::kSoil, Reach::kFar).Add(DistantSoil(land));
  scenery.Add(Zone::kLand, distant);
}

/// Rows of a crop, laid on the soil's own triangles.
void AddField(const AssetValue& entry, const Land& land, Scenery& scenery) {
  const Rect rect = ReadRect(entry["rect"]);
  const Color color = entry["color"].AsColor();
  const auto indexOf = [](Vec2 place) {
    return ivec2(glm::round((place + Land::kHalfSize) / Land::kSpacing));
  };
  MeshData mesh = SoilGrid(land, indexOf(rect.min), indexOf(rect.max), 1);
  for (Vertex& vertex : mesh.vertices) {
    const Vec2 place = OnMap(vertex.position);
    // The picture turns with the field, so it lies the same way to the longer side: a field of 80
    // by 30 uses (z, x), one of 30 by 80 uses (x, z).
    vertex.uv = (rect.Size().x > rect.Size().y ? Vec2(place.y, place.x) : place) / kCropTileSize;
    vertex.color = Shaded(color, 0.96f + 0.05f * MapNoise(place, 30));
  }
  Prop field;
  field.Use(Finish::kCrops, Reach::kLong).Add(mesh);
  scenery.Add(Zone::kLand, field);
}

/// Rings round the coast: foam, shallows, and deep water out to the horizon.
MeshData Sea(const Land& land) {
  constexpr float kHorizon = 5000;
  // Metres out to sea from the coast. The first ring lies 45 metres inland, so the water reaches
  // well under the beach.
  const std::pair<float, Color> rings[] = {
      {-45, kWhite}, {0.8f, kWhite}, {3, Lerp(kShallows, kWhite, 0.25f)}, {55, kDeepSea}};
  shape::Rows rows;
  for (const auto& [out, color] : rings) {
    auto& row = rows.emplace_back();
    for (int i = 0; i < land.coast.Size(); ++i)
      row.push_back(Raised(land.coast.Beside(i, -out), Land::kSeaLevel));
  }
  auto& horizon = rows.emplace_back();
  for (const Vec2& point : land.coast.points)
    horizon.push_back(Raised(glm::normalize(point) * kHorizon, Land::kSeaLevel));

  MeshData sea = shape::Loft(rows, true);
  // Swapping two corners turns each triangle over, to agree with the upward normals set below.
  for (size_t i = 0; i < sea.indices.size(); i += 3) std::swap(sea.indices[i], sea.indices[i + 1]);
  for (size_t i = 0; i < sea.vertices.size(); ++i) {
    Vertex& vertex = sea.vertices[i];
    // With 200 coast points, vertex 450 is in ring 2. The horizon's row has no entry in `rings`,
    // so its index of 4 is cut to 3 and it takes the deep colour.
    const size_t ring = std::min(i / land.coast.Size(), std::size(rings) - 1);
    vertex = {vertex.position, kUp, OnMap(vertex.position) / kSeaTileSize, rings[ring].second};
  }
  return sea;
}

/// A faceted peak with spurs: wooded below, bare above, and snowy if it is high enough.
MeshData Mountain(Vec2 centre, float radius, float height) {
  constexpr float kSnowLine = 270;
  MeshData mesh = shape::Lathe({{1, 0}, {0.72f, 0.2f}, {0.46f, 0.5f}, {0.22f, 0.78f}, {0, 1}}, 13);
  for (Vertex& vertex : mesh.vertices) {
    Vec2 place = centre + OnMap(vertex.position) * radius;
    // The noise scales the height, so the foot, at zero, stays level. Halfway up a peak of 300,
    // noise of 0.5 raises 150 to 177.
    const float y = vertex.position.y * height * (1 + 0.36f * MapNoise(place, radius * 0.37f));
    place += Vec2(MapNoise(place, 130), MapNoise(place, 170)) * (0.09f * radius);
    vertex.position = Raised(place, y + Land::kSeaLevel - 1);
    vertex.color = Lerp(Lerp(Color::Hex(0x2C6B3C), Color::Hex(0x565F7A), InverseLerp(60, 200, y)), kWhite,
                        InverseLerp(kSnowLine, kSnowLine + 50, y));
  }
  return shape::Faceted(mesh);
}

}  // namespace

void AddTerrain(const AssetValue& file, const Land& land, Scenery& scenery) {
  AddSoil(file, land, scenery);
  for (const AssetValue& entry : file["fields"].Items()) AddField(entry, land, scenery);

  Prop sea;
  sea.Use(Finish::kSea, Reach::kFar).Add(Sea(land));
  scenery.Add(Zone::kLand, sea);
  for (const AssetValue& entry : file["mountains"].Items()) {
    Prop mountain;
    mountain.Use(Finish::kPlain, Reach::kFar)
        .Add(Mountain(entry["at"].AsVec2(), entry["radius"].Float(10, 1000), entry["height"].Float(1, 1000)));
    scenery.Add(Zone::kLand, mountain);
  }
}

}  // namespace kb::outdoors
