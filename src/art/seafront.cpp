/*
 * Builds a whole street as a handful of meshes, one per material, by appending placed models to
 * them. MakeSeafront runs the steps in turn and passes one Random through those that need it, so
 * adding or moving a draw changes what comes after it. The z constants set the layout: the street
 * starts behind the origin at -12, counts as near up to 40 and ends at 190. Buildings and
 * furniture go into `nearby` or `distant` by their z through SceneryAt, while kerbs, boats and
 * hills go straight to `distant`.
 */
#include "art/seafront.h"

#include "art/building.h"
#include "art/props.h"
#include "art/shapes.h"
#include "art/textures.h"

namespace kb {
namespace {

using shape::Floor;
using shape::Place;

constexpr float kKerbX = Seafront::kKerbX;
constexpr float kKerbHeight = 0.14f;
constexpr float kShopsX = 9.4f;
constexpr float kRailingX = -7.6f;
constexpr float kSeaLevel = -0.8f;
constexpr float kStartZ = -12;
constexpr float kNearZ = 40;
constexpr float kEndZ = 190;
constexpr Vec3 kFacingRoad{0, 90, 0};  // For what stands on the shops' side.

MeshData& SceneryAt(Seafront& street, float z) { return z < kNearZ ? street.nearby : street.distant; }

void AddGround(Seafront& street, Random& random) {
  street.road = Floor({-kKerbX, kStartZ}, {kKerbX, kEndZ}, 0, kAsphaltTileSize);
  // Goes a metre past the shop line, so that fronts set back by 0.35 m still meet paving.
  street.pavement = Floor({kKerbX, kStartZ}, {kShopsX + 1, kEndZ}, kKerbHeight, kPavementTileSize);
  street.pavement.Append(
      Floor({kRailingX - 0.3f, kStartZ}, {-kKerbX, kEndZ}, kKerbHeight, kPavementTileSize));

  constexpr float kStoneLength = 1;
  const MeshData stone = MakeKerbStone(kStoneLength - 0.015f, kKerbHeight + 0.01f);
  for (float side : {-1.f, 1.f}) {
    const auto at = [side](float z) { return Place({side * kKerbX, 0, z}, Vec3(0), {side, 1, 1}); };
    // Single stones, each with its own shade, up to 40 m; one length of 150 m does for the rest,
    // where joints would hardly show.
    for (float z = kStartZ; z < kNearZ; z += kStoneLength) {
      street.distant.Append(stone, at(z), Lerp(Color::Hex(0xD8D4CC), Color::Hex(0xF2EEE6), random.Value()));
    }
    street.distant.Append(MakeKerbStone(kEndZ - kNearZ, kKerbHeight + 0.01f), at(kNearZ),
                          Color::Hex(0xE5E1D9));
  }
}

void AddMarkings(Seafront& street) {
  constexpr float kCrossingZ = 11;
  const auto paint = [&street](Vec2 min, Vec2 max, Color color = Color::Hex(0xF2EFE6)) {
    street.markings.Append(Floor(min, max, 0.004f), Mat4(1), color);
  };
  for (float z = kStartZ; z < kEndZ; z += 4.5f) {
    // Leaves out a dash whose middle is within 3 m of the crossing: the one from 10.5 has its
    // middle at 11.6 and goes, while those with middles at 7.1 and 16.1 stay.
    if (std::abs(z + 1.1f - kCrossingZ) > 3) paint({-0.07f, z}, {0.07f, z + 2.2f});
  }
  // Nine stripes from -3.6 to 3.6. The bound of 4 leaves room for rounding in the repeated sum.
  for (float x = -3.6f; x < 4; x += 0.9f)
    paint({x - 0.25f, kCrossingZ - 1.5f}, {x + 0.25f, kCrossingZ + 1.5f});
  for (float x : {0.35f - kKerbX, kKerbX - 0.35f})
    paint({x - 0.05f, kStartZ}, {x + 0.05f, kEndZ}, Color::Hex(0xF5C242));
}

void AddBuildings(Seafront& street, Random& random) {
  struct Scheme {
    std::uint32_t wall, accent;
    int upperFloors;
  };
  constexpr Scheme kSchemes[] = {{0xF6E3C0, 0x2F7FC1, 2}, {0x7CC9C4, 0xF2A230, 1}, {0xF7CE68, 0x1F8F86, 2},
                                 {0xF09A84, 0x2F6FB1, 1}, {0x9FC3EA, 0xE2574C, 2}, {0xFAEBD2, 0x3E9B5F, 3},
                                 {0xE9A9B8, 0x39507A, 2}};
  float z = -5;
  for (int i = 0; z < kEndZ; ++i) {
    const Scheme& scheme = kSchemes[i % std::size(kSchemes)];
    // Bays repeat after 3 plots, roofs after 2 and schemes after 7, so the same mix comes back
    // after 42.
    const BuildingStyle style{.bays = i % 3 == 1 ? 2 : 3,
                              .upperFloors = scheme.upperFloors,
                              .wall = Color::Hex(scheme.wall),
                              .accent = Color::Hex(scheme.accent),
                              .pitchedRoof = i % 2 == 1,
                              .detailed = z < 65};
    const BuildingModel building = MakeBuilding(style, random);
    // z is the plot's near edge and the model is placed by its middle, so half its width is added.
    const Mat4 plot = Place({kShopsX + i % 2 * 0.35f, kKerbHeight, z + style.Width() / 2}, kFacingRoad);
    SceneryAt(street, z).Append(building.masonry, plot);
    street.glazing.Append(building.glazing, plot);
    z += style.Width();
  }
}

void AddFurniture(Seafront& street, Random& random) {
  const auto stand = [&street](const MeshData& prop, float x, float z, Vec3 euler = Vec3(0)) {
    SceneryAt(street, z).Append(prop, Place({x, kKerbHeight, z}, euler));
  };
  const MeshData lamp = MakeStreetLamp();
  const MeshData bench = MakeBench();
  for (float z = 5; z < 130; z += 18) {
    stand(lamp, kKerbX + 0.6f, z);
    stand(MakeTree(random), kKerbX + 1.2f, z + 10);
    stand(lamp, -kKerbX - 0.6f, z + 13);
  }
  for (float z : {26.f, 39.f, 54.f, 70.f, 88.f, 108.f, 130.f}) stand(MakePalm(random), kRailingX + 1.2f, z);
  for (float z : {21.f, 35.f}) stand(bench, kRailingX + 0.8f, z, -kFacingRoad);
  stand(bench, kShopsX - 1.9f, 2.6f, kFacingRoad);
  for (float z : {0.7f, 8.f, 19.f}) stand(MakePlanter(random), kShopsX - 1.9f, z, kFacingRoad);
  // Split at 40 m so that the first length lands in `nearby` and the second, from 40.5, in
  // `distant`.
  stand(MakeRailing(kNearZ), kRailingX, 0);
  stand(MakeRailing(100), kRailingX, kNearZ + 0.5f);
}

void AddBay(Seafront& street, Random& random) {
  street.sea = Floor({-500, kStartZ}, {kRailingX, 520}, kSeaLevel);
  const MeshData boat = MakeSailingBoat();
  for (Vec2 at : {Vec2(-33, 105), Vec2(-36, 165)})
    street.distant.Append(boat, Place({at.x, kSeaLevel, at.y}, {0, at.y - 120, 0}));

  struct Mound {
    Vec2 at;
    float radius, height;
  };
  constexpr Mound kHills[] = {{{35, 255}, 75, 30},   {{-22, 290}, 55, 17},  {{110, 330}, 130, 62},
                              {{-20, 410}, 110, 44}, {{-135, 450}, 80, 22}, {{-290, 460}, 90, 16}};
  for (const Mound& hill : kHills) {
    street.distant.Append(
        MakeHill(random, Color::Hex(0x4E9A62), Color::Hex(0x9CC56A)),
        Place({hill.at.x, kSeaLevel, hill.at.y}, Vec3(0), {hill.radius, hill.height, hill.radius}));
  }
}

}  // namespace

Seafront MakeSeafront() {
  // A fixed seed gives the same street at each call.
  Random random(7);
  Seafront street;
  AddGround(street, random);
  AddMarkings(street);
  AddBuildings(street, random);
  AddFurniture(street, random);
  AddBay(street, random);
  return street;
}

}  // namespace kb
