// Farms, mills and what else the countryside holds.

#include "art/shapes.h"
#include "art/world/buildings.h"
#include "art/world/picture_sheet.h"
#include "art/world/props/catalogue.h"

namespace kb::outdoors {
namespace {

using shape::Place;

constexpr float kFooting = 2;  // Metres that walls go down, to stand on a slope.
constexpr Color kStonework = Color::Hex(0xB5AB98);

Prop Barn(const PropStyle& style) {
  constexpr Vec3 kSize{14, 6.5f, 22};
  Prop barn;
  // The walls start below the ground and are taller by the same amount, so their top stays at
  // `kSize.y`, where the roof begins.
  barn.Use(Finish::kPictured, Reach::kFar)
      .Block(kUp * -kFooting, kSize + kUp * kFooting, style.color, PatternCell(Pattern::kPlanks));
  Prop roof;
  // The ridge runs along x here, so length and span are given swapped; the quarter turn in Include
  // then lays it along the barn's depth, with a gable over the door.
  roof.Use(Finish::kPlain, Reach::kFar)
      .Roof(kUp * kSize.y, {kSize.z + 0.4f, 5, kSize.x + 1.4f}, Color::Hex(0x59657A),
            Shaded(style.color, 0.88f));
  barn.Include(roof, Vec3(0), 90);
  barn.Use(Finish::kPlain, Reach::kMiddle);
  const auto door = [](float x, float y) { return Vec3(x, y, -kSize.z / 2 - 0.05f); };
  // Each pass draws one post and one diagonal to the other side, so the two passes together make
  // the cross. The posts start at -1 to reach the ground on a slope.
  for (const float x : {-3.f, 3.f}) {
    barn.Beam(door(x, -1), door(x, 5), 0.35f, kOffWhite);
    barn.Beam(door(x, 0), door(-x, 5), 0.3f, kOffWhite);
  }
  barn.Beam(door(-3.2f, 5), door(3.2f, 5), 0.35f, kOffWhite);
  // This hatch is above the eaves, in the gable. The roof's end is at z = -11.2, further out than
  // the wall, so the hatch is moved forward to -11.25.
  barn.Board(door(0, 8.2f) - kForward * 0.2f, {1.8f, 1.8f}, {}, kOffWhite);
  barn.Halo(door(0, 5.8f) - kForward * 0.5f, 1, kLampLight);
  barn.AddSolid(kUp * -kFooting, kSize + kUp * kFooting);
  return barn;
}

Prop Cottage(const PropStyle& style) {
  const Vec2 size(style.random.Chance(0.5f) ? 12.4f : 9.3f, 7);
  Prop house;
  // The upper bound of Int is excluded, so there are one or two storeys. AddStoreys gives back the
  // height where they end, and the roof, the chimney and the solid are all measured from it.
  const float eaves = AddStoreys(house, kUp * 0.3f, size, style.random.Int(1, 3), Storeys::kShuttered,
                                 style.color, style.random);
  house.Use(Finish::kPlain, Reach::kFar)
      .Roof(kUp * eaves, {size.x + 0.3f, 3, size.y + 1.2f}, Color::Hex(0xC8603F), Shaded(style.color, 0.9f));
  // The plinth goes from -2 up to 0.3, just where the storeys begin.
  house.Use(Finish::kPlain, Reach::kMiddle)
      .Block(kUp * -kFooting, Raised(size + 0.2f, kFooting + 0.3f), kStonework);
  // The chimney starts inside the roof and ends at `eaves + 3.9`, 0.9 above the ridge.
  house.Block({size.x / 3, eaves + 1, 0.8f}, {1, 2.9f, 1}, kStonework);
  house.AddSolid(kUp * -kFooting, Raised(size, eaves + kFooting));
  return house;
}

Prop Silo(const PropStyle& style) {
  Prop silo;
  silo.Use(Finish::kPlain, Reach::kFar)
      .Turn(Vec3(0), {{3.2f, -kFooting}, {3.2f, 14}}, 10, Color::Hex(0xD5DAE0));
  silo.Turn(kUp * 14.f, {{3.4f, 0}, {2.4f, 2}, {0, 3}}, 10, style.color);
  silo.AddSolid(Vec3(0), {5.4f, 14, 5.4f});
  return silo;
}

// One upright sail is built first and then copied into the rotor at four angles; the tower is a
// prop of its own.
Prop Windmill(const PropStyle& style) {
  Prop sail;
  sail.Use(Finish::kPlain, Reach::kFar).Beam(Vec3(0), kUp * 16.f, 0.45f, kTimber);
  sail.Use(Finish::kPictured, Reach::kFar)
      .Block({1.8f, 3.5f, 0}, {3.2f, 12.3f, 0.15f}, Color::Hex(0xFFF6E0), PatternCell(Pattern::kPlanks));
  // Beams 16 long on a hub at 22.5 come down to 6.5, above the stone base that ends at 4. At z =
  // -6.2 they also pass clear of the tower's wall.
  Rotor sails{.hub = {0, 22.5f, -6.2f}, .speed = 22};
  for (const float roll : {0.f, 90.f, 180.f, 270.f}) {
    // The sail has two finishes, and its meshes are kept by coat. Appending coat by coat keeps
    // timber and cloth apart.
    for (const auto& [coat, mesh] : sail.meshes)
      sails.meshes[coat].Append(mesh, Place(Vec3(0), {0, 0, roll}));
  }
  Prop mill;
  mill.rotors.push_back(std::move(sails));
  mill.Use(Finish::kPlain, Reach::kFar).Turn(Vec3(0), {{6.3f, -kFooting}, {6, 4}, {0, 4}}, 10, kStonework);
  mill.Turn(Vec3(0), {{5.6f, 4}, {3.6f, 21}}, 10, kOffWhite);
  mill.Turn(kUp * 21.f, {{0, 0}, {4.4f, 0}, {3.3f, 3.2f}, {0, 5.6f}}, 10, style.color);
  mill.Beam({0, 22.5f, 0}, {0, 22.5f, -6.5f}, 0.9f, kTimber);
  for (const float y : {8.f, 14.f}) {
    // The wall narrows by 2 over 17 of height, or about 0.118 for each metre. The same slope here
    // keeps both windows equally deep in the wall: z is about -5.04 at height 8 and -4.33 at 14.
    const Vec3 window(0, y, -5.75f + 0.118f * (y - 2));
    mill.Box(window, {1.1f, 1.6f, 0.6f}, kDarkGlass);
    mill.Halo(window - kForward * 0.5f, 1.4f, kLampLight, Reach::kFar);
  }
  mill.AddSolid(Vec3(0), {10, 21, 10});
  return mill;
}

Prop Turbine(const PropStyle& style) {
  constexpr float kHeight = 52;
  Prop blades;
  // Four sides are enough for a blade, since the scale of 0.35 in z flattens it when it is added.
  // At 27 long on a hub at 52, the tips stay 25 above the ground.
  const MeshData blade = shape::Lathe({{0.5f, 0}, {1.4f, 5}, {0, 27}}, 4);
  for (const float roll : {0.f, 120.f, 240.f})
    blades.Use(Finish::kPlain, Reach::kFar).Add(blade, Place(Vec3(0), {0, 0, roll}, {1, 1, 0.35f}));
  Prop turbine;
  turbine.rotors.push_back({std::move(blades.meshes), {0, kHeight, -3}, 0, style.random.Range(40, 55)});
  turbine.Use(Finish::kPlain, Reach::kFar).Turn(Vec3(0), {{1.9f, -kFooting}, {0.9f, kHeight}}, 7, kWhite);
  turbine.Box({0, kHeight, 0}, {2.2f, 2.2f, 7}, kWhite);
  turbine.Halo(kUp * (kHeight + 2), 2, Color::Hex(0xFF3B30), Reach::kFar);
  turbine.AddSolid(Vec3(0), {3, kHeight, 3});
  return turbine;
}

Prop HayBale(const PropStyle&) {
  Prop bale;
  // The roll of 90 degrees lays the cylinder along -x from its foot, so starting at 0.75 centres
  // its length of 1.5. Its axis is 0.1 lower than its radius, which sinks it a little into the
  // ground.
  bale.Use(Finish::kPlain, Reach::kMiddle)
      .Add(shape::Cylinder(0.95f, 0.95f, 1.5f, 8), Place({0.75f, 0.85f, 0}, {0, 0, 90}),
           Color::Hex(0xEBC45C));
  bale.AddSolid(Vec3(0), {1.5f, 1.7f, 1.6f});
  return bale;
}

Prop Sheep(const PropStyle&) {
  constexpr Color kFace = Color::Hex(0x3A3538);
  Prop sheep;
  sheep.Use(Finish::kPlain, Reach::kMiddle)
      .Add(shape::Sphere(5), Place(kUp * 0.75f, Vec3(0), {0.55f, 0.48f, 0.8f}), kOffWhite);
  // Head and legs are drawn only near the camera; further off, the body alone stands for the
  // sheep.
  sheep.Use(Finish::kPlain, Reach::kNear).Box({0, 0.9f, -0.82f}, {0.26f, 0.28f, 0.42f}, kFace, {-25, 0, 0});
  for (const float z : {-0.35f, 0.35f}) sheep.Block({0, -0.1f, z}, {0.45f, 0.6f, 0.1f}, kFace);
  sheep.AddSolid(Vec3(0), {0.9f, 1.2f, 1.5f});
  return sheep;
}

/// It hangs with its basket at the origin.
Prop Balloon(const PropStyle& style) {
  constexpr int kGores = 12;
  MeshData envelope =
      shape::Lathe({{1.4f, 4}, {6.5f, 11}, {9, 17}, {7.8f, 22}, {4.2f, 25.2f}, {0, 26}}, kGores);
  // Faceted gives each triangle three vertices of its own, in the order of the indices. Colours
  // can then change sharply from gore to gore, while `i + k` still finds the smooth normal of the
  // same corner.
  const MeshData smooth = envelope;
  envelope = shape::Faceted(envelope);
  for (size_t i = 0; i < envelope.vertices.size(); i += 3) {
    Vertex* corners = &envelope.vertices[i];
    // A sum will do in place of the mean, since only its direction is used.
    const Vec3 middle = corners[0].position + corners[1].position + corners[2].position;
    // The angle becomes a share of a full turn, wrapped into 0 to 1, then a gore number. At -45
    // degrees that is -0.125, wrapped to 0.875, which gives gore 10, an even one in the prop's own
    // colour. The number of gores must stay even, or two alike would meet at the seam.
    const int gore = static_cast<int>(Repeat(std::atan2(middle.x, middle.z) / (2 * kPi), 1) * kGores);
    for (int k = 0; k < 3; ++k) {
      corners[k].color = gore % 2 ? Color::Hex(0xFFF3D1) : style.color;
      corners[k].normal = smooth.vertices[smooth.indices[i + k]].normal;
    }
  }
  Prop balloon;
  balloon.Use(Finish::kPlain, Reach::kFar).Add(envelope);
  balloon.Box(kUp * 0.8f, {2, 1.6f, 2}, kTimber);
  for (const float x : {-1.f, 1.f}) balloon.Beam({x * 0.9f, 1.5f, 0}, {x * 1.4f, 4.2f, 0}, 0.12f, kIron);
  balloon.Halo(kUp * 6.f, 9, Color::Hex(0xFF9A2E), Reach::kFar);
  return balloon;
}

}  // namespace

PropKinds FarmProps() {
  return {{"barn", Barn},       {"cottage", Cottage}, {"silo", Silo},   {"windmill", Windmill},
          {"turbine", Turbine}, {"hayBale", HayBale}, {"sheep", Sheep}, {"balloon", Balloon}};
}

}  // namespace kb::outdoors
