// The buildings and boats along the race's road.
#include "art/building.h"
#include "art/props.h"
#include "art/race/race_textures.h"
#include "art/race/roadside.h"
#include "art/shapes.h"

namespace kb::race {
namespace {

using shape::Cylinder;
using shape::Faceted;
using shape::Lathe;
using shape::Place;

// The palette that several of the props below share.
constexpr Color kWhitewash = Color::Hex(0xFAF6EC);
constexpr Color kRed = Color::Hex(0xE5483F);
constexpr Color kIron = Color::Hex(0x4A505C);
constexpr Color kWarmLight = Color::Hex(0xFFD98A);

/// Walls under a roof whose gable faces the oncoming driver.
Dressing Cabin(Vec3 size, Color wall, Color roof) {
  // At a pitch of 35 degrees the ridge stands about 0.7 * half above the walls: a Chalet 8 m wide
  // has half = 4 and rise = 2.8.
  constexpr Degrees kPitch = 35;
  const float half = size.x / 2, rise = half * std::tan(glm::radians(kPitch));
  Dressing cabin;
  cabin.Box(size + kUp * 2.0f, kUp * (size.y / 2 - 1), wall);
  // A four-sided cylinder laid along z is a diamond in section: its upper half makes both gables,
  // and the lower half hides inside the walls. It ends 2 cm short to keep off their planes.
  cabin.solid.Append(Faceted(Cylinder(1, 1, 1, 4)),
                     Place({0, size.y, size.z / 2 - 0.02f}, {-90, 0, 0}, {half, size.z - 0.04f, rise}), wall);
  // The slope from wall top to ridge is 1.22 * half long, so a slab of 1.45 * half overhangs.
  // Centring it at 0.57 of half, not 0.5, puts most of the excess at the eaves.
  for (float side : {-1.0f, 1.0f}) {
    cabin.Box({half * 1.45f, size.x * 0.06f, size.z * 1.15f}, {side * half * 0.57f, size.y + rise * 0.5f, 0},
              roof, {0, 0, -side * kPitch});
  }
  return cabin;
}

Dressing BeachHut(Random& random) {
  Dressing hut = Cabin({2.4f, 2, 2.6f}, AnyOf(random, {0xF0705A, 0x45B8D8, 0xFFD05A, 0x6CCB9A}), kWhitewash);
  hut.Box({0.9f, 1.7f, 0.1f}, {0, 0.85f, -1.3f}, kWhitewash);
  return hut;
}

Dressing Chalet(Random& random) {
  Dressing chalet = Cabin({8, 4.6f, 9}, AnyOf(random, {0x8F5A36, 0xB5443A, 0x6F4630}), Color::Hex(0xF6FAFF));
  chalet.Box({8.6f, 0.7f, 1.2f}, {0, 3, -5}, Color::Hex(0xC9955C));
  chalet.Box({0.9f, 2.4f, 0.9f}, {1.8f, 7, 1}, Color::Hex(0x8C8F98));
  // `along` serves twice: as x across the gable wall and as z along the side wall at x = -4.
  // AddRow mirrors what stands left of the road, so unless a row is wild the side at -x faces the
  // road, and the other can go without windows.
  for (float along : {-2.4f, 0.0f, 2.4f}) {
    for (float y : {1.5f, 4.1f})
      chalet.lights.Append(shape::Box({1.1f, 1.1f, 0.2f}), Place({along, y, -4.5f}), kWarmLight);
    chalet.lights.Append(shape::Box({0.2f, 1.1f, 1.2f}), Place({-4, 1.8f, along}), kWarmLight);
  }
  return chalet;
}

// Braced initializers run in order, so the draws from `random` come in a fixed sequence and a seed
// gives the same villa again. Only masonry and glazing are taken from the model, and they are sunk
// by 0.2 m.
Dressing Villa(Random& random) {
  const BuildingModel model =
      MakeBuilding({.bays = random.Int(3, 5),
                    .upperFloors = random.Int(1, 3),
                    .wall = AnyOf(random, {0xF6E3C0, 0x7CC9C4, 0xF7CE68, 0xF09A84, 0x9FC3EA}),
                    .accent = AnyOf(random, {0x2F7FC1, 0xE2574C, 0x1F8F86}),
                    .pitchedRoof = true,
                    .detailed = false},
                   random);
  Dressing villa;
  villa.Append({.solid = model.masonry, .glazing = model.glazing}, Place(kUp * -0.2f, {0, 90, 0}));
  return villa;
}

Dressing Parasol(Random& random) {
  constexpr int kGores = 8;
  const Color color = AnyOf(random, {0xE5483F, 0x2F7FC1, 0xFFB627, 0x1FB5A0});
  MeshData canopy = Faceted(Lathe({{1.5f, 2}, {0, 2.6f}}, kGores));
  // Faceted gives each triangle three vertices of its own, so i / 3 is the triangle's number:
  // vertices 0 to 2 are white, 3 to 5 coloured, and so on.
  for (size_t i = 0; i < canopy.vertices.size(); ++i)
    canopy.vertices[i].color = i / 3 % 2 ? color : kWhitewash;
  Dressing parasol{.solid = canopy};
  parasol.Add(Lathe({{0, 2.05f}, {1.5f, 2}}, kGores), Vec3(0), color);
  parasol.Bar(-kUp, kUp * 2.1f, 0.07f, kWhitewash);
  return parasol;
}

Dressing Lighthouse(Random& random) {
  Dressing tower;
  tower.Add(MakeHill(random, Color::Hex(0x85878C), Color::Hex(0xC4C0B6)), -kUp, kWhite, {13, 5, 13});
  // A band ends at the radius where the next begins, as 2.78 - 0.22 * band equals 3 - 0.22 * (band
  // + 1). The five reach from y = 2 to 22, where the iron gallery sits, so changing them moves
  // everything above.
  for (int band = 0; band < 5; ++band) {
    tower.Add(Lathe({{3 - band * 0.22f, 0}, {2.78f - band * 0.22f, 4}}, 10), kUp * (2 + band * 4.0f),
              band % 2 ? kRed : kWhitewash);
  }
  tower.Add(Cylinder(2.4f, 2.8f, 0.7f, 10), kUp * 22.0f, kIron);
  tower.lights.Append(Lathe({{1.4f, 22.7f}, {1.4f, 25}}, 8), Mat4(1), kWarmLight);
  tower.Add(Cylinder(2.1f, 0, 2, 8), kUp * 25.0f, kRed);
  return tower;
}

Dressing WaterTower(Random&) {
  Dressing tower;
  for (int leg = 0; leg < 4; ++leg) {
    // A point at height y, `reach` from the axis. Corner 4 comes round to corner 0, so the last
    // braces need no wrapping of the index.
    const auto corner = [](int i, float reach, float y) {
      return FromEuler({0, 45 + 90.0f * i, 0}) * Vec3(0, y, reach);
    };
    tower.Bar(corner(leg, 3.2f, -1), corner(leg, 2.2f, 9), 0.28f, kIron);
    tower.Bar(corner(leg, 3.1f, 0), corner(leg + 1, 2.2f, 9), 0.12f, kIron);
    tower.Bar(corner(leg + 1, 3.1f, 0), corner(leg, 2.2f, 9), 0.12f, kIron);
  }
  tower.Add(Cylinder(2.9f, 2.9f, 4.2f, 10), kUp * 9.0f, Color::Hex(0x6FC2C0));
  tower.Add(Cylinder(3.3f, 0, 1.6f, 10), kUp * 13.2f, kWhitewash);
  return tower;
}

Dressing WindTurbine(Random& random) {
  constexpr Vec3 kHub{0, 30, -1.6f};
  Dressing turbine;
  turbine.Add(Lathe({{1, -3}, {0.5f, kHub.y}}, 7), Vec3(0), kWhitewash);
  turbine.Box({1.4f, 1.4f, 3.6f}, kUp * kHub.y, kWhitewash);
  // Three equal blades look the same after a third of a turn, so 0 to 120 degrees covers every
  // pose.
  const Degrees turn = random.Range(0, 120);
  for (int blade = 0; blade < 3; ++blade) {
    turbine.solid.Append(Lathe({{0.3f, 0}, {0.85f, 2.5f}, {0.1f, 15}}, 4),
                         Place(kHub, {0, 0, turn + 120 * blade}, {1, 1, 0.3f}), kWhitewash);
  }
  return turbine;
}

Dressing FillingStation(Random&) {
  Dressing station;
  station.Box({9, 0.9f, 16}, {0, 5, 0}, kRed);
  station.Box({9.2f, 0.25f, 16.2f}, {0, 5, 0}, kWhitewash);
  for (float z : {-5.0f, 5.0f}) {
    station.Bar({0, -1, z}, {0, 5, z}, 0.4f, kWhitewash);
    station.Box({0.7f, 2.4f, 1}, {0, 0.6f, z * 0.6f}, kRed);
  }
  station.Box({8, 5, 14}, {10, 1.5f, 0}, Color::Hex(0xF6E3C0));
  station.Box({8.6f, 0.6f, 14.6f}, {10, 4, 0}, Color::Hex(0x1F8F86));
  // This band and the next are windows that show where they poke out of the shop, which spans x
  // from 6 to 14. This one runs from 5.85 to 13.95, so it shows only at -x; the next shows at both
  // ends in z.
  station.Box({8.1f, 1.5f, 11}, {9.9f, 1.9f, 0}, Color::Hex(0x31506E));
  station.Box({5.5f, 1.5f, 14.1f}, {10, 1.9f, 0}, Color::Hex(0x31506E));
  station.Bar({-4, -1, -16}, {-4, 10, -16}, 0.3f, kWhitewash);
  station.solid.Append(Cylinder(1.9f, 1.9f, 0.4f, 12), Place({-4, 11, -15.8f}, {-90, 0, 0}), kRed);
  station.solid.Append(Cylinder(1.2f, 1.2f, 0.4f, 5), Place({-4, 11, -16}, {-90, 0, 0}),
                       Color::Hex(0xFFD84D));
  return station;
}

/// A block with windows on its walls, standing at the height `foot`.
void AddStoreys(Dressing& tower, Random& random, ivec2 bays, float foot, int floors, Color wall) {
  const Vec3 size(bays.x * kTowerBay, floors * kTowerBay, bays.y * kTowerBay);
  for (const Vec3& out : {kRight, kForward, -kRight, -kForward}) {
    const Vec3 right = glm::cross(out, kUp) * size;
    // One cell of the sheet covers one bay of one floor. Starting at a random whole cell varies
    // the walls without cutting a window. `last` may lie beyond the sheet, which therefore has to
    // repeat: from cell (3, 2), 5 bays and 12 floors end at (8, 14).
    const Vec2 first = Vec2(random.Int(0, kTowerSheetCells), random.Int(0, kTowerSheetCells));
    const Vec2 last = first + Vec2(glm::length(right), size.y) / kTowerBay;
    tower.towers.Append(shape::Panel(out * size / 2.0f + kUp * (foot + size.y / 2), right, kUp * size.y,
                                     first / float{kTowerSheetCells}, last / float{kTowerSheetCells}),
                        Mat4(1), wall);
  }
  tower.Box({size.x + 0.6f, 0.8f, size.z + 0.6f}, kUp * (foot + size.y + 0.4f), Color::Hex(0x5A6078));
}

Dressing Tower(Random& random, int fewestFloors, int mostFloors) {
  constexpr float kShopHeight = 4;
  const ivec2 bays(random.Int(4, 7), random.Int(5, 8));
  const int floors = random.Int(fewestFloors, mostFloors + 1);
  const Color wall = AnyOf(random, {0xB9C4E6, 0xE6B9A8, 0x9FB4C9, 0xD8CCE6, 0xF0DCC0});
  const Color neon = AnyOf(random, {0xFF5FB0, 0x45E0FF, 0xFFC247, 0x7DFFB0});
  const Vec2 size = Vec2(bays) * kTowerBay;

  Dressing tower;
  tower.Box({size.x, kShopHeight, size.y}, kUp * (kShopHeight / 2), Color::Hex(0x3A3F55));
  tower.lights.Append(shape::Box({size.x + 0.2f, 0.3f, size.y + 0.2f}), Place(kUp * 3.6f), neon);
  for (float along : {-0.33f, 0.0f, 0.33f})
    tower.lights.Append(shape::Box({size.x + 0.2f, 2, size.y * 0.24f}), Place({0, 1.7f, along * size.y}),
                        kWarmLight);
  tower.lights.Append(shape::Box({1.3f, 6, 0.3f}), Place({-size.x / 2 - 0.9f, 9, -size.y / 2 + 1}), neon);
  AddStoreys(tower, random, bays, kShopHeight, floors, wall);
  const float roof = kShopHeight + floors * kTowerBay;
  // The block on the roof is two bays narrower each way. With at least 4 by 5 bays below, it keeps
  // 2 by 3 or more; 12 floors carry 1 + 12 / 5 = 3 more.
  AddStoreys(tower, random, bays - 2, roof, 1 + floors / 5, wall);
  return tower;
}

/// Its cables reach the next one, four runs further on, and a cabin hangs between them.
Dressing CableCar(Random&) {
  constexpr float kHeight = 16;
  Dressing lift;
  lift.Bar(kUp * -3.0f, kUp * kHeight, 0.7f, kIron);
  lift.Box({6, 0.4f, 0.5f}, kUp * kHeight, kIron);
  for (float x : {-2.8f, 2.8f}) {
    // The two cabins hang about 1.07 and 2.93 runs along, so they are not side by side. Props of a
    // row have to stand 4 * kRunLength apart for their cables to meet.
    const Vec3 grip(x, kHeight, (2 + x / 3) * kRunLength);
    lift.Bar({x, kHeight, 0}, {x, kHeight, 4 * kRunLength}, 0.09f, kIron);
    lift.Bar(grip, grip - kUp * 2.0f, 0.12f, kIron);
    lift.Box({2, 2.2f, 2.6f}, grip - kUp * 3.0f, kRed);
    lift.Box({2.06f, 0.8f, 2.66f}, grip - kUp * 2.6f, Color::Hex(0x31506E));
  }
  return lift;
}

}  // namespace

std::span<const RoadsideProp> Landmarks() {
  // Static storage keeps the entries alive for the returned span, and for each PropRow that points
  // to one.
  static constexpr RoadsideProp kProps[] = {
      {"beachHut", BeachHut},
      {"parasol", Parasol},
      {"villa", Villa},
      {"boat", [](Random&) { return Dressing{.solid = MakeSailingBoat()}; }},
      {"lighthouse", Lighthouse},
      {"waterTower", WaterTower},
      {"windTurbine", WindTurbine},
      {"fillingStation", FillingStation},
      {"block", [](Random& random) { return Tower(random, 3, 7); }},
      {"skyscraper", [](Random& random) { return Tower(random, 12, 24); }},
      {"chalet", Chalet},
      {"cableCar", CableCar},
  };
  return kProps;
}

}  // namespace kb::race
