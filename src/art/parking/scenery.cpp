// What makes a lot a place: furniture, plants, buildings and the skyline.
#include "art/building.h"
#include "art/parking/pieces.h"
#include "art/props.h"
#include "art/shapes.h"

namespace kb::parking_art {
namespace {

using shape::Faceted;
using shape::Lathe;
using shape::Place;

constexpr Color kCream = Color::Hex(0xFAF3E4);
constexpr Color kStone = Color::Hex(0xE3DCCB);
constexpr Color kTimber = Color::Hex(0xA9743D);
constexpr Color kGlass = Color::Hex(0x4F7CA8);
constexpr Color kLantern = Color::Hex(0xFFE2A0);
constexpr Color kSnow = Color::Hex(0xF4F8FF);
// Several makers index this with the bare variant (Stall, Parasol, Shed), so their variants must
// stay within 0..3; others wrap with % 4.
constexpr Color kAccents[] = {Color::Hex(0xE2574C), Color::Hex(0x2F7FC1), Color::Hex(0xF2A230),
                              Color::Hex(0x2FA58B)};

// Turns a generator that wants a Random into a plain function of the variant, which is the shape
// that PieceMaker::make can point to.
template <MeshData (*kMake)(Random&)>
PieceModel Seeded(int variant) {
  Random random(variant + 3);
  // The single value lands in `solid`, the first field of PieceModel, and the other parts stay
  // empty. Reordering those fields would break this and the similar returns below.
  return {kMake(random)};
}

/// Adds a roof of two slopes whose ridge runs along z.
void AddGable(MeshData& mesh, Vec3 size, Vec3 foot, Color wall, Color roof) {
  // The slope is that of a right triangle with half the width as its base. A cabin of width 6 and
  // rise 2.3 gives about 37.5 degrees and a rafter of 3.78, plus 0.5 for the overhang.
  const Degrees slope = glm::degrees(std::atan2(size.y, size.x / 2));
  const float rafter = std::hypot(size.y, size.x / 2) + 0.5f;
  const auto end = [&size](float z, float rise) {
    return std::vector<Vec3>{{-size.x / 2, 0, z}, {0, rise, z}, {size.x / 2, 0, z}};
  };
  const float z = size.z / 2;
  // With a rise of 0 a row collapses onto its base line, so the loft from there to the raised row
  // fills the triangular gable. The same happens in reverse at the far end. The underside stays
  // open, so this has to sit on something.
  mesh.Append(Faceted(shape::Loft({end(z, 0), end(z, size.y), end(-z, size.y), end(-z, 0)}, false)),
              Place(foot), wall);
  // One slab per slope, centred halfway up it. The shift of 0.15 spends most of the extra length
  // at the eaves: on the cabin a slab spans from x = -0.05, just across the ridge, to 3.35, past
  // the wall at 3. The added 0.8 in z overhangs each gable by 0.4.
  for (float side : {-1.f, 1.f}) {
    mesh.Append(shape::Box({rafter, 0.25f, size.z + 0.8f}),
                Place(foot + Vec3(side * (size.x / 4 + 0.15f), size.y / 2, 0), {0, 0, -side * slope}), roof);
  }
}

PieceModel Lamp(int) {
  PieceModel lamp{.solid = MakeStreetLamp(), .lamp = Vec3(0, 4, 0)};
  // This shell is a little wider than the lantern in MakeStreetLamp, which spans heights 3.75 to
  // 4.2, so it shows in front of it. Change the two together, along with the light at height 4.
  lamp.glowing.Append(Lathe({{0.14f, 3.76f}, {0.245f, 4.19f}}, 6), Mat4(1), kLantern);
  return lamp;
}

PieceModel Stall(int variant) {
  PieceModel stall{.lamp = Vec3(0, 2.2f, -1.8f)};
  AddBlock(stall.solid, {2.8f, 0.85f, 1.9f}, Vec3(0), kTimber);
  for (float x : {-1.35f, 1.35f}) AddBlock(stall.solid, {0.09f, 2.3f, 0.09f}, {x, 0, -0.9f}, kCream);
  AddBlock(stall.solid, {2.8f, 2.6f, 0.08f}, {0, 0, 0.95f}, kStone);
  // Six strips 0.5 wide, centred from -1.25 to 1.25, make an awning 3 wide that drops towards the
  // front. At the posts it is about 2.3 high, which is where they end.
  for (int i = 0; i < 6; ++i) {
    const float x = 0.5f * i - 1.25f;
    stall.solid.Append(shape::Box({0.5f, 0.06f, 2.3f}), Place({x, 2.48f, 0}, {-11, 0, 0}),
                       i % 2 ? kCream : kAccents[variant]);
    // Only the even strips go on to add goods and a bulb, at x = -1.25, -0.25 and 0.75. The
    // formulas below spread them evenly again: goods near -0.9, 0 and 0.9, bulbs at -1, 0 and 1.
    if (i % 2) continue;
    // The offsets 1, 2 and 3 from the variant give three different colours, none of them the
    // awning's.
    AddBlock(stall.solid, {0.7f, 0.2f, 0.9f}, {x * 0.9f + 0.22f, 0.85f, -0.4f},
             kAccents[(variant + i / 2 + 1) % 4]);
    stall.glowing.Append(shape::Sphere(5), Place({x + 0.25f, 2.1f, -1.12f}, Vec3(0), Vec3(0.11f)), kLantern);
  }
  return stall;
}

PieceModel Booth(int) {
  MeshData booth;
  AddBlock(booth, {1.4f, 2.4f, 2.2f}, Vec3(0), kCream);
  // Two crossed blocks put glass on all four sides. Each sticks out of the walls by 0.02 in one
  // direction and stops short of the corners in the other, which leaves cream posts there.
  AddBlock(booth, {1.44f, 0.85f, 1.8f}, {0, 1.2f, 0}, kGlass);
  AddBlock(booth, {1.1f, 0.85f, 2.24f}, {0, 1.2f, 0}, kGlass);
  AddBlock(booth, {1.9f, 0.25f, 2.7f}, {0, 2.4f, 0}, kAccents[1]);
  return {booth};
}

PieceModel Fountain(int) {
  constexpr Color kWater = Color::Hex(0x4FC3E8);
  MeshData fountain;
  // The profile climbs the outside, crosses the rim and goes down inside to 0.3. The water at 0.38
  // is 0.05 wider than the inner wall, so its edge is buried in the stone.
  fountain.Append(Faceted(Lathe({{3, 0}, {3, 0.55f}, {2.65f, 0.55f}, {2.65f, 0.3f}}, 16)), Mat4(1), kStone);
  fountain.Append(Lathe({{2.7f, 0.38f}, {0, 0.38f}}, 16), Mat4(1), kWater);
  fountain.Append(Faceted(Lathe({{0.6f, 0.3f}, {0.28f, 1.2f}, {1.3f, 1.65f}, {1.15f, 1.65f}}, 10)), Mat4(1),
                  kStone);
  fountain.Append(Lathe({{1.2f, 1.62f}, {0.1f, 1.62f}}, 10), Mat4(1), kWater);
  fountain.Append(Lathe({{0.1f, 1.6f}, {0.14f, 2.3f}, {0.5f, 2.4f}, {0, 2.75f}}, 8), Mat4(1),
                  Color::Hex(0xCFF1FF));
  return {fountain};
}

PieceModel Island(int) {
  // A square with rounded corners, as 16 points. Each corner is an arc about (1.7, 1.7) in its own
  // quarter, with four points at 0, 30, 60 and 90 degrees. Its radius is `half` less 1.7, so 2.5
  // gives 0.8, and `half` must not fall below 1.7.
  const auto outline = [](float half, float height) {
    std::vector<Vec3> row;
    for (int i = 0; i < 16; ++i) {
      const int turns = i / 4;
      const Quat quarter = FromEuler({0, 90.f * turns, 0});
      row.push_back(quarter * (Vec3(1.7f, height, 1.7f) +
                               FromEuler({0, 30.f * (i % 4), 0}) * kForward * (half - 1.7f)));
    }
    return row;
  };
  MeshData island;
  island.Append(Faceted(shape::Loft({outline(2.5f, 0), outline(2.48f, 0.16f), outline(2.3f, 0.16f)}, true)),
                Mat4(1), kStone);
  // The second row is one point repeated 16 times, to match the outline point for point, and it
  // closes the lawn into a low dome. The lawn's edge lies 0.01 below the kerb's top.
  island.Append(shape::Loft({outline(2.3f, 0.15f), std::vector<Vec3>(16, kUp * 0.2f)}, true), Mat4(1),
                Color::Hex(0x6DB24F));
  return {island};
}

PieceModel Pine(int variant) {
  MeshData pine;
  pine.Append(Lathe({{0.2f, 0}, {0.15f, 1.3f}}, 5), Mat4(1), Color::Hex(0x70513A));
  // Tiers shrink from 1.6 to 1.2 to 0.8 in radius and start 1.25 apart for variant 0, or 1.4 for
  // variant 1, which makes the tree taller. The 25 degree twist keeps the seven-sided tiers from
  // lining up.
  for (int tier = 0; tier < 3; ++tier) {
    const float radius = 1.6f - 0.4f * tier;
    const Mat4 place = Place({0, 1 + (1.25f + 0.15f * variant) * tier, 0}, {0, 25.f * tier, 0});
    // Needles and snow are two lathes because each takes one colour. They share the ring at 0.62
    // of the radius and height 0.85, so a change to one must go into the other.
    pine.Append(Faceted(Lathe({{radius, 0}, {radius * 0.62f, 0.85f}}, 7)), place, Color::Hex(0x2E7558));
    pine.Append(Faceted(Lathe({{radius * 0.62f, 0.85f}, {0, 2.2f}}, 7)), place, kSnow);
  }
  return {pine};
}

PieceModel Cactus(int variant) {
  constexpr Color kGreen = Color::Hex(0x4F9A58);
  const MeshData stem = Faceted(Lathe({{0.26f, 0}, {0.3f, 2.6f}, {0.2f, 2.9f}, {0, 3}}, 6));
  MeshData cactus;
  cactus.Append(stem, Mat4(1), kGreen);
  for (float side : {-1.f, 1.f}) {
    // The variant moves the arms against each other. Variant 0 puts the left at 0.95 and the right
    // at 1.45; variant 1 gives 1.35 and 1.05, so the higher arm changes sides.
    const float height = 1.2f + side * (0.25f - 0.4f * variant);
    // The same stem, shortened to 0.9 and tipped 80 degrees, reaches outwards to meet the upright
    // copy at 0.74.
    cactus.Append(stem, Place({0, height, 0}, {0, 0, -80 * side}, {0.6f, 0.3f, 0.6f}), kGreen);
    cactus.Append(stem, Place({0.74f * side, height, 0}, Vec3(0), {0.65f, 0.38f, 0.65f}), kGreen);
  }
  return {cactus};
}

PieceModel Parasol(int variant) {
  MeshData parasol;
  // Pole and table are one profile: up the pole, out under the table top, over its edge and back
  // in to the pole, which ends under the canopy.
  parasol.Append(
      Lathe({{0.04f, 0}, {0.04f, 0.7f}, {0.6f, 0.72f}, {0.6f, 0.77f}, {0.03f, 0.77f}, {0.03f, 2.2f}}, 8),
      Mat4(1), kCream);
  parasol.Append(Faceted(Lathe({{1.45f, 1.9f}, {1.45f, 2.05f}, {0.9f, 2.26f}}, 8)), Mat4(1),
                 kAccents[variant]);
  parasol.Append(Faceted(Lathe({{0.9f, 2.26f}, {0, 2.55f}}, 8)), Mat4(1), kCream);
  return {parasol};
}

// Scales the unit hill to `size`, so its top is exactly size.y high. The seed depends on the
// variant alone, not on the size or colours.
PieceModel Mound(int variant, Vec3 size, uint32_t foot, uint32_t peak) {
  Random random(variant + 5);
  MeshData mound;
  mound.Append(MakeHill(random, Color::Hex(foot), Color::Hex(peak)), Place(Vec3(0), Vec3(0), size));
  return {mound};
}

/// Red rock with steep sides and a flat top.
PieceModel Butte(int variant, Vec3 size) {
  Random random(variant + 9);
  MeshData butte = Lathe({{1, 0}, {0.72f, 0.35f}, {0.62f, 0.92f}, {0.5f, 1}, {0, 1}}, 8);
  for (Vertex& vertex : butte.vertices) {
    // The colour has to be taken before the scaling below, while the height still runs from 0 to
    // 1.
    vertex.color = Lerp(Color::Hex(0xB85F3C), Color::Hex(0xE89A5E), vertex.position.y);
    // Only x and z get a random factor. The top therefore stays level, and the points on the axis
    // stay there, so the cap keeps its centre.
    vertex.position *= size * Vec3(random.Range(0.85f, 1.1f), 1, random.Range(0.85f, 1.1f));
  }
  return {Faceted(butte)};
}

PieceModel House(int variant) {
  // Indexed by the bare variant, so a house takes 0..5. Variant 4, for example, has one upper
  // floor, accent 1 and no pitched roof.
  constexpr uint32_t kWalls[] = {0xF6E3C0, 0x7CC9C4, 0xF7CE68, 0xF09A84, 0x9FC3EA, 0xE9A9B8};
  Random random(variant + 1);
  const BuildingModel house = MakeBuilding({.upperFloors = 1 + variant % 2,
                                            .wall = Color::Hex(kWalls[variant]),
                                            .accent = kAccents[(variant + 1) % 4],
                                            .pitchedRoof = variant % 3 != 1},
                                           random);
  return {.solid = house.masonry, .glazing = house.glazing};
}

PieceModel Tower(int variant) {
  // Variants 0, 1 and 2 have 7, 10 and 13 floors. With 7 the body is 22.5 high and the last glass
  // band ends at 21, leaving 1.5 of plain wall above it. The bands stand 0.1 proud of the wall.
  const int floors = 7 + 3 * variant;
  MeshData tower;
  AddBlock(tower, {14, 3.f * floors + 1.5f, 14}, Vec3(0), Color::Hex(0xE6E2DA));
  for (int floor = 0; floor < floors; ++floor)
    AddBlock(tower, {14.2f, 1.5f, 14.2f}, {0, 3.f * floor + 1.5f, 0}, kGlass);
  AddBlock(tower, {6, 3, 5}, {1, 3.f * floors + 1.5f, 0}, kStone);
  return {tower};
}

PieceModel Shed(int variant) {
  constexpr Color kCladding = Color::Hex(0xD5DADF);
  MeshData shed;
  // The body is centred at z = 6 and 12 deep, so its front wall lies on z = 0 and the shed
  // stretches back from the origin. Cabin is laid out in the same way.
  AddBlock(shed, {16, 5, 12}, {0, 0, 6}, kCladding);
  AddBlock(shed, {16.1f, 0.7f, 12.1f}, {0, 4.2f, 6}, kAccents[variant]);
  AddGable(shed, {16, 2.2f, 12}, {0, 5, 6}, kCladding, Color::Hex(0x62728A));
  for (float x : {-5.f, 0.f, 5.f}) {
    AddBlock(shed, {3.8f, 3.7f, 0.1f}, {x, 0, 0}, Color::Hex(0x48566B));
    // Slats 0.78 high at a pitch of 0.85 leave gaps of 0.07, through which the dark panel shows.
    // They are thicker than the panel and so stand in front of it.
    for (float y : {0.f, 0.85f, 1.7f, 2.55f})
      AddBlock(shed, {3.4f, 0.78f, 0.2f}, {x, y, 0}, kAccents[variant]);
  }
  return {shed};
}

PieceModel Cabin(int variant) {
  const Color wall = variant == 0 ? Color::Hex(0xB5503C) : kTimber;
  PieceModel cabin;
  AddBlock(cabin.solid, {6, 2.8f, 6}, {0, 0, 3}, wall);
  AddGable(cabin.solid, {6, 2.3f, 6}, {0, 2.8f, 3}, wall, kSnow);
  // The chimney starts at 3.4, below the roof, which is about 3.95 high here, so no gap shows
  // where it comes through.
  AddBlock(cabin.solid, {0.8f, 2.2f, 0.8f}, {1.5f, 3.4f, 3}, kStone);
  AddBlock(cabin.solid, {1, 2.1f, 0.14f}, Vec3(0), Color::Hex(0x4B3526));
  // Each point is the bottom middle of a pane. The frame starts 0.1 lower and is 0.2 larger both
  // ways, for an even border, and the thicker pane shows 0.02 in front of it.
  for (const Vec2& window : {Vec2(-1.8f, 1), Vec2(1.8f, 1), Vec2(0, 3)}) {
    AddBlock(cabin.solid, {1.2f, 1.2f, 0.1f}, {window.x, window.y - 0.1f, 0}, kCream);
    AddBlock(cabin.glowing, {1, 1, 0.14f}, {window, 0}, kLantern);
  }
  return cabin;
}

PieceModel Crane(int) {
  const Color steel = kAccents[0];
  MeshData crane;
  for (float x : {-4.f, 4.f}) {
    for (float z : {-4.f, 4.f}) AddBlock(crane, {0.8f, 15, 0.8f}, {x, 0, z}, steel);
    AddBlock(crane, {0.7f, 0.9f, 9}, {x, 6, 0}, steel);
    // Dividing by 3 brings the two booms in to x = -1.33 and 1.33. They run from z = -10 to 20, so
    // they reach further out in front of the +z legs than behind the others.
    AddBlock(crane, {0.7f, 1.2f, 30}, {x / 3, 15, 5}, kCream);
  }
  for (float z : {-4.f, 4.f}) AddBlock(crane, {9, 1, 0.9f}, {0, 14, z}, steel);
  AddBlock(crane, {4, 2.8f, 5}, {0, 16.2f, -6}, kAccents[2]);
  AddBlock(crane, {0.6f, 7, 0.6f}, {0, 15, 3}, steel);
  // The stay runs from the top of the mast, at height 22 and z = 3, down to about height 16 and z
  // = 17.8, within the booms. Its length, tilt and centre belong together.
  crane.Append(shape::Box({0.2f, 0.2f, 16}), Place({0, 19, 10.4f}, {22, 0, 0}), steel);
  return {crane};
}

PieceModel Boat(int) {
  MeshData boat;
  boat.Append(MakeSailingBoat(), Place({0, -0.15f, 0}, Vec3(0), Vec3(0.7f)));
  return {boat};
}

}  // namespace

std::vector<PieceMaker> SceneryMakers() {
  // The makers are plain function pointers, so the lambdas here must not capture anything; they
  // fix the sizes and colours that `make` has no room for.
  return {{"tree", Seeded<MakeTree>},
          {"palm", Seeded<MakePalm>},
          {"planter", Seeded<MakePlanter>},
          {"lamp", Lamp},
          {"stall", Stall},
          {"booth", Booth},
          {"fountain", Fountain},
          {"island", Island},
          {"pine", Pine},
          {"cactus", Cactus},
          {"parasol", Parasol},
          {"house", House},
          {"tower", Tower},
          {"shed", Shed},
          {"cabin", Cabin},
          {"crane", Crane},
          {"boat", Boat},
          {"bench", [](int) { return PieceModel{MakeBench()}; }},
          {"rock",
           [](int variant) {
             return Butte(variant, {1.25f, 1.3f, 1.25f});
           }},
          {"mesa",
           [](int variant) {
             // The same rock as above at another size: equal variants use equal seeds.
             return Butte(variant, {30, 22, 30});
           }},
          {"hill",
           [](int variant) {
             return Mound(variant, {60, 24, 60}, 0x4E9A62, 0x9CC56A);
           }},
          {"peak", [](int variant) {
             return Mound(variant, {60, 50, 60}, 0x8FA6C4, 0xFFFFFF);
           }}};
}

}  // namespace kb::parking_art
