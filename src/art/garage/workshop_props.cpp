/*
 * Builds each piece of furniture by adding boxes, cylinders and lathed shapes to one mesh, each
 * with its own vertex colour. Standing pieces measure height from the floor, and places run to
 * negative z, away from the wall. MakeProp finds a piece's builder by name in kProps and calls it
 * with the wanted colour. Builders that vary their parts draw from a generator with a fixed seed,
 * so a piece comes out alike each time, but an added or dropped draw changes those that follow it.
 */
#include "art/garage/workshop_props.h"

#include "art/car/wheels.h"
#include "art/props.h"
#include "art/shapes.h"

namespace kb::workshop {
namespace {

using shape::Place;

constexpr Color kSteel = Color::Hex(0xC9D1DE);
constexpr Color kIron = Color::Hex(0x2B3446);
constexpr Color kRubber = Color::Hex(0x2A2D35);
constexpr Color kWood = Color::Hex(0xE0AE6E);
constexpr Color kCard = Color::Hex(0xD2A570);
constexpr Color kBrights[]{Color::Hex(0xF0483E), Color::Hex(0xFFB627), Color::Hex(0x4CD681),
                           Color::Hex(0x35C4F0), Color::Hex(0x9B6BF2), Color::Hex(0xF4F6FA)};

// Counts on Int leaving out its upper end, since the last of the six colours is at index 5.
Color AnyBright(Random& random) { return kBrights[random.Int(0, std::size(kBrights))]; }

/// `foot` is the middle of its underside.
void Block(MeshData& mesh, Vec3 foot, Vec3 size, Color colour, float bevel = 0) {
  // Boxes are centred on their place, so half the height lifts the underside to `foot`. Without a
  // bevel a plain box is used.
  mesh.Append(bevel > 0 ? shape::BevelledBox(size, bevel) : shape::Box(size),
              Place(foot + kUp * (size.y / 2)), colour);
}

void Can(MeshData& mesh, Vec3 foot, float radius, float height, Color colour, int sides = 8) {
  mesh.Append(shape::Cylinder(radius, radius, height, sides), Place(foot), colour);
}

/// Lying on its side.
MeshData BareTyre() {
  MeshData tyre;
  // Each point is a radius and a height; the last repeats the first to close the ring. The tyre
  // comes out 0.36 m in radius and 0.25 m thick, and the rack and the stack space their tyres by
  // these numbers.
  tyre.Append(shape::Lathe({{0.2f, 0.02f},
                            {0.31f, 0},
                            {0.36f, 0.05f},
                            {0.36f, 0.2f},
                            {0.31f, 0.25f},
                            {0.2f, 0.23f},
                            {0.2f, 0.02f}},
                           12),
              Mat4(1), kRubber);
  return tyre;
}

// `levels` are the tops of the boards, so goods can take a level as their foot. The list must not
// be empty, as the posts rise 0.5 m above the highest.
void AddShelving(MeshData& mesh, float width, float depth, std::initializer_list<float> levels,
                 Color colour) {
  for (const float x : {-width / 2, width / 2}) {
    for (const float z : {-0.05f, -depth})
      Block(mesh, {x, 0, z}, {0.07f, std::max(levels) + 0.5f, 0.07f}, colour);
  }
  for (const float y : levels) Block(mesh, {0, y - 0.06f, -depth / 2}, {width, 0.06f, depth}, kSteel);
}

void AddDrawers(MeshData& mesh, Vec3 foot, Vec3 size, int count, Color colour) {
  Block(mesh, foot, size, Lerp(colour, kBlack, 0.45f));
  // The fronts leave 24 mm of the dark body between them: 0.9 m in 5 drawers gives a pitch of 0.18
  // and fronts of 0.156.
  const float pitch = size.y / count;
  for (int i = 0; i < count; ++i) {
    const Vec3 face = foot + Vec3(0, i * pitch + 0.012f, -size.z / 2);
    Block(mesh, face, {size.x - 0.05f, pitch - 0.024f, 0.03f}, colour);
    Block(mesh, face + Vec3(0, pitch - 0.07f, -0.025f), {size.x * 0.7f, 0.025f, 0.02f}, kSteel);
  }
}

MeshData ToolChest(Color colour) {
  MeshData chest;
  // The parts stack, each foot at the top of the part below: 0.14 + 0.9 = 1.04, then 1.08 and 1.5.
  // A change to one height means moving all that is above it.
  AddDrawers(chest, {0, 0.14f, -0.35f}, {1.15f, 0.9f, 0.6f}, 5, colour);
  Block(chest, {0, 1.04f, -0.35f}, {1.2f, 0.04f, 0.66f}, kIron);
  AddDrawers(chest, {0, 1.08f, -0.3f}, {1, 0.42f, 0.46f}, 3, colour);
  Block(chest, {0, 1.5f, -0.3f}, {1.02f, 0.1f, 0.5f}, colour, 0.03f);
  for (const float x : {-0.48f, 0.48f}) Block(chest, {x, 0, -0.55f}, {0.07f, 0.14f, 0.14f}, kRubber);
  return chest;
}

MeshData Workbench(Color colour) {
  MeshData bench;
  // The inner cabinets end at x = -0.16 and 1.06, and the stool further down stands in the middle
  // of that gap, at 0.45.
  for (const float x : {-1.5f, -0.6f, 1.5f})
    AddDrawers(bench, {x, 0.06f, -0.4f}, {0.88f, 0.84f, 0.7f}, x > 0 ? 2 : 4, colour);
  Block(bench, {0, 0.9f, -0.42f}, {4, 0.08f, 0.84f}, kWood);
  // A vice, a tool box and some oil.
  Block(bench, {1.55f, 0.98f, -0.68f}, {0.16f, 0.12f, 0.2f}, kBrights[3]);
  Block(bench, {1.55f, 1.1f, -0.68f}, {0.36f, 0.11f, 0.16f}, kBrights[3], 0.02f);
  Block(bench, {-1.2f, 0.98f, -0.45f}, {0.6f, 0.24f, 0.26f}, kBrights[1], 0.03f);
  Block(bench, {-1.2f, 1.22f, -0.45f}, {0.24f, 0.04f, 0.04f}, kIron);
  for (int i = 0; i < 3; ++i)
    Can(bench, {0.2f + 0.2f * i, 0.98f, -0.3f}, 0.06f, 0.26f - 0.04f * i, kBrights[2 * i]);
  // A stool.
  Can(bench, {0.45f, 0, -0.95f}, 0.22f, 0.04f, kIron);
  Can(bench, {0.45f, 0, -0.95f}, 0.03f, 0.6f, kSteel);
  Can(bench, {0.45f, 0.58f, -0.95f}, 0.2f, 0.08f, colour, 12);
  return bench;
}

MeshData TyreRack(Color colour) {
  MeshData rack;
  AddShelving(rack, 2.5f, 0.75f, {0.16f, 1.08f, 2}, colour);
  Random random(3);
  for (const float y : {0.16f, 1.08f, 2.f}) {
    // Eight slots, from -0.9 to 1.13. A step of 0.29 leaves 40 mm between tyres 0.25 m thick, and
    // the lift of 0.36 rests an upright tyre on its shelf.
    for (float x = -0.9f; x < 1.2f; x += 0.29f) {
      if (random.Chance(0.85f)) rack.Append(BareTyre(), Place({x, y + 0.36f, -0.42f}, {0, 0, 90}));
    }
  }
  return rack;
}

MeshData TyreStack(Color colour) {
  MeshData stack;
  Random random(5);
  for (int i = 0; i < 4; ++i)
    stack.Append(BareTyre(), Place({random.Range(-0.04f, 0.04f), i * 0.25f, -0.45f}));
  Can(stack, {0, 0.76f, -0.45f}, 0.21f, 0.2f, colour, 12);
  return stack;
}

MeshData PaintShelves(Color colour) {
  MeshData shelves;
  AddShelving(shelves, 2.2f, 0.5f, {0.15f, 0.75f, 1.3f, 1.85f}, colour);
  Random random(9);
  for (const float x : {-0.7f, 0.f, 0.68f})
    Block(shelves, {x, 0.15f, -0.27f}, {0.55f, random.Range(0.28f, 0.44f), 0.4f}, kCard);
  for (const float y : {0.75f, 1.3f, 1.85f}) {
    for (float x = -0.9f; x < 1; x += 0.3f) {
      const float height = random.Range(0.2f, 0.32f);
      Can(shelves, {x, y, -0.33f}, 0.115f, height, AnyBright(random));
      Can(shelves, {x, y + height, -0.33f}, 0.12f, 0.025f, kSteel);
    }
  }
  return shelves;
}

MeshData Drum(Color colour) {
  MeshData drum;
  Can(drum, {0, 0, -0.4f}, 0.3f, 0.9f, colour, 14);
  // The label stands 5 mm proud of the drum and the hoops 10 mm further, so each hides what is
  // under it.
  Can(drum, {0, 0.32f, -0.4f}, 0.305f, 0.26f, kBrights[5], 14);
  for (const float y : {0.3f, 0.58f, 0.88f}) Can(drum, {0, y, -0.4f}, 0.315f, 0.03f, colour, 14);
  return drum;
}

MeshData Lockers(Color colour) {
  MeshData lockers;
  Block(lockers, {0, 0, -0.25f}, {1.56f, 2, 0.48f}, Lerp(colour, kBlack, 0.5f));
  for (const float x : {-0.51f, 0.f, 0.51f}) {
    Block(lockers, {x, 0.1f, -0.5f}, {0.47f, 1.86f, 0.02f}, colour);
    Block(lockers, {x + 0.16f, 0.95f, -0.52f}, {0.03f, 0.16f, 0.03f}, kSteel);
    for (const float y : {1.6f, 1.67f, 1.74f}) Block(lockers, {x, y, -0.51f}, {0.28f, 0.025f, 0.02f}, kIron);
  }
  return lockers;
}

MeshData Lift(Color colour) {
  MeshData lift;
  for (const float side : {-1.f, 1.f}) {
    const float z = kOnTheLift.z + side * 1.3f;
    Block(lift, {0, 0, z}, {0.7f, 0.05f, 0.55f}, kIron);
    Block(lift, {0, 0, z}, {0.32f, 3.7f, 0.26f}, colour, 0.03f);
    Block(lift, {0, kOnTheLift.y - 0.1f, z}, {0.4f, 0.6f, 0.34f}, kBrights[1]);
    for (const float end : {-1.f, 1.f}) {
      // Half an arm at 34 degrees covers 0.54 m along x and 0.36 m across, so these offsets put
      // one of its ends at the post. The sign of the angle must follow both mirrors, or an arm
      // would start away from its post.
      lift.Append(shape::Box({1.3f, 0.1f, 0.14f}),
                  Place({end * 0.52f, kOnTheLift.y + 0.1f, z - side * 0.36f}, {0, side * end * 34, 0}),
                  kBrights[1]);
    }
  }
  Block(lift, {0, 3.6f, kOnTheLift.z}, {0.2f, 0.16f, 2.6f}, colour);
  return lift;
}

MeshData Compressor(Color colour) {
  MeshData machine;
  machine.Append(
      shape::Lathe(
          {{0, -0.62f}, {0.18f, -0.58f}, {0.27f, -0.45f}, {0.27f, 0.45f}, {0.18f, 0.58f}, {0, 0.62f}}, 12),
      Place({0, 0.4f, -0.45f}, {0, 0, 90}), colour);
  for (const float x : {-0.35f, 0.35f}) Block(machine, {x, 0, -0.45f}, {0.1f, 0.2f, 0.46f}, kRubber);
  Block(machine, {-0.12f, 0.65f, -0.45f}, {0.5f, 0.28f, 0.3f}, kIron, 0.04f);
  Can(machine, {0.3f, 0.65f, -0.45f}, 0.09f, 0.36f, kSteel);
  return machine;
}

MeshData Sofa(Color colour) {
  MeshData sofa;
  for (const float side : {-1.f, 1.f}) {
    Block(sofa, {side * 0.5f, 0.1f, -0.55f}, {1, 0.36f, 0.85f}, colour, 0.07f);
    Block(sofa, {side * 0.5f, 0.3f, -0.2f}, {1, 0.62f, 0.26f}, colour, 0.07f);
    Block(sofa, {side * 1.1f, 0.04f, -0.52f}, {0.24f, 0.62f, 0.92f}, colour, 0.07f);
  }
  return sofa;
}

MeshData Cones(Color colour) {
  MeshData cones;
  for (const Vec3& foot : {Vec3(-0.3f, 0, -0.4f), Vec3(0.25f, 0, -0.65f)}) {
    Block(cones, foot, {0.4f, 0.04f, 0.4f}, colour);
    cones.Append(shape::Cylinder(0.15f, 0.03f, 0.66f, 10), Place(foot), colour);
    // The cone is about 0.096 in radius at 0.3 m up and 0.07 at 0.44, so the stripe clears it by
    // some 6 mm at both ends. A change to the cone's taper must be followed here.
    cones.Append(shape::Cylinder(0.102f, 0.076f, 0.14f, 10), Place(foot + kUp * 0.3f), kWhite);
  }
  return cones;
}

MeshData Cartons(Color /*colour*/) {
  MeshData pile;
  Block(pile, {0, 0, -0.55f}, {1.3f, 0.12f, 1}, kWood);
  for (const Vec3& foot :
       {Vec3(-0.32f, 0.12f, -0.6f), Vec3(0.32f, 0.12f, -0.55f), Vec3(-0.1f, 0.62f, -0.52f)}) {
    Block(pile, foot, {0.6f, 0.5f, 0.7f}, kCard);
    // The tape ends 5 mm above the carton and sticks out 5 mm at front and back, so it is not
    // hidden inside.
    Block(pile, foot + kUp * 0.3f, {0.1f, 0.205f, 0.71f}, kBrights[5]);
  }
  return pile;
}

MeshData Plant(Color /*colour*/) {
  MeshData plant;
  Random random(4);
  plant.Append(MakePlanter(random), Place({0, 0, -0.5f}));
  return plant;
}

/// A board of rims for sale.
MeshData RimDisplay(Color colour) {
  MeshData display;
  Block(display, {0, 1.35f, -0.04f}, {3.1f, 1.1f, 0.08f}, colour);
  // Takes entries 1, 3 and 5 of kRimIds, so that list needs six at least. The scale of 1.7 leaves
  // the axle's direction alone, so a rim grows larger across but no deeper.
  for (int i = 0; i < 3; ++i) {
    display.Append(MakeRim(kRimIds[2 * i + 1]), Place({i - 1.f, 1.9f, -0.12f}, {0, -90, 0}, {1, 1.7f, 1.7f}),
                   i == 1 ? kBrights[1] : kWhite);
  }
  return display;
}

/// A balancer's cabinet, its screen and the shaft that the wheel spins on.
MeshData WheelBalancer(Color colour) {
  MeshData machine;
  Block(machine, {0, 0, -0.42f}, {0.62f, 0.84f, 0.6f}, colour, 0.03f);
  Block(machine, {-0.05f, 0.84f, -0.3f}, {0.44f, 0.3f, 0.12f}, kIron, 0.02f);
  Block(machine, {-0.05f, 0.9f, -0.37f}, {0.36f, 0.2f, 0.02f}, kBrights[3]);
  // The shaft is 0.42 m long and centred on the hub, so it runs from the cabinet's side at x =
  // 0.31 to 0.73.
  machine.Append(shape::Cylinder(0.035f, 0.035f, 0.42f, 8),
                 Place(kOnTheBalancer + Vec3(0.21f, 0, 0), {0, 0, 90}), kSteel);
  return machine;
}

/// A round plinth for a wheel on show.
MeshData WheelStand(Color colour) {
  MeshData stand;
  Can(stand, {0, 0, -0.5f}, 0.42f, 0.08f, kIron, 16);
  Can(stand, {0, 0.08f, -0.5f}, 0.34f, 0.6f, colour, 16);
  Can(stand, {0, 0.68f, -0.5f}, 0.05f, 0.08f, kSteel);
  return stand;
}

MeshData RollerDoor(Color colour) {
  MeshData door;
  for (float y = 0; y < 3.9f; y += 0.28f) Block(door, {0, y, -0.06f}, {4.6f, 0.25f, 0.08f}, colour);
  Block(door, {0, 0, -0.02f}, {4.6f, 3.9f, 0.04f}, Lerp(colour, kBlack, 0.5f));
  for (const float x : {-2.4f, 2.4f}) Block(door, {x, 0, -0.1f}, {0.2f, 3.9f, 0.2f}, kIron);
  Block(door, {0, 3.9f, -0.22f}, {5.1f, 0.45f, 0.44f}, kIron, 0.06f);
  return door;
}

/// The ring that an extractor fan turns in.
MeshData FanHousing(Color colour) {
  MeshData housing;
  // Turned so that the axis points into the room. The disc closes the back of the ring, and the
  // blades turn within the 0.2 m of depth in front of the wall.
  housing.Append(shape::Cylinder(0.56f, 0.56f, 0.03f, 20), Place(Vec3(0), {-90, 0, 0}), Color::Hex(0x10151F));
  housing.Append(shape::Lathe({{0.64f, 0}, {0.62f, 0.2f}, {0.55f, 0.2f}, {0.55f, 0}}, 20),
                 Place(Vec3(0), {-90, 0, 0}), colour);
  return housing;
}

// The names must differ, since the first match wins. The room's builder tests some of them too, so
// a rename has to be made there and in the asset file.
constexpr std::pair<std::string_view, MeshData (*)(Color)> kProps[]{{"toolChest", ToolChest},
                                                                    {"wheelBalancer", WheelBalancer},
                                                                    {"wheelStand", WheelStand},
                                                                    {"workbench", Workbench},
                                                                    {"tyreRack", TyreRack},
                                                                    {"tyreStack", TyreStack},
                                                                    {"paintShelves", PaintShelves},
                                                                    {"drum", Drum},
                                                                    {"lockers", Lockers},
                                                                    {"lift", Lift},
                                                                    {"compressor", Compressor},
                                                                    {"sofa", Sofa},
                                                                    {"cones", Cones},
                                                                    {"cartons", Cartons},
                                                                    {"plant", Plant},
                                                                    {"rimDisplay", RimDisplay},
                                                                    {"rollerDoor", RollerDoor},
                                                                    {"fanHousing", FanHousing}};

}  // namespace

std::optional<MeshData> MakeProp(std::string_view name, Color colour) {
  for (const auto& [known, make] : kProps) {
    if (known == name) return make(colour);
  }
  return std::nullopt;
}

MeshData MakeFanBlades() {
  MeshData fan;
  for (int blade = 0; blade < 5; ++blade) {
    // Read from the right: the blade is pitched by 25 degrees, moved out and then turned to its
    // fifth of the circle. Its end reaches 0.29 + 0.22 = 0.51 m, inside the ring's 0.55.
    fan.Append(shape::Box({0.2f, 0.44f, 0.01f}),
               Place(Vec3(0), {0, 0, 72.f * blade}) * Place({0, 0.29f, 0}, {0, 25, 0}), kSteel);
  }
  fan.Append(shape::Sphere(8), Place(Vec3(0), Vec3(0), Vec3(0.11f)), kIron);
  return fan;
}

MeshData MakeShowWheel() {
  constexpr std::string_view kTyre = "030";
  const float rimScale = RimScaleFor(kTyre);
  MeshData wheel = MakeTyre(kTyre);
  // Only the two directions across the axle are scaled to suit the tyre, so the rim keeps its
  // width.
  wheel.Append(MakeRim("050"), Place(Vec3(0), Vec3(0), {1, rimScale, rimScale}), Color::Hex(0xE4E9F0));
  return wheel;
}

}  // namespace kb::workshop
