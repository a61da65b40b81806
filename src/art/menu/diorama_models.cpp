/*
 * Builds three small scenes from boxes, cylinders and ready-made props, and returns them as meshes
 * coloured by vertex. Every scene starts from the same square plinth, whose top is height 0, and
 * appends its layers to that mesh. Markings are thin slabs that rise a little above the asphalt,
 * because faces in one plane would flicker. The street also returns glazing, which is kept in a
 * mesh of its own.
 */
#include "art/menu/diorama_models.h"

#include "art/props.h"
#include "art/shapes.h"

namespace kb {
namespace {

using shape::Place;

constexpr float kHalf = 6.5f;
constexpr Color kAsphalt = Color::Hex(0x565C6B);
constexpr Color kPaving = Color::Hex(0xD9D2C3);
constexpr Color kAmber = Color::Hex(0xFFB627);
constexpr Color kOrange = Color::Hex(0xFF6A2B);

/// A block between two (x, z) corners, from the ground up.
void AddBlock(MeshData& mesh, Vec2 min, Vec2 max, float height, Color colour) {
  // The difference of the corners becomes the size of the box, so min must lie below max on both
  // axes. The y of a Vec2 is z here.
  const Vec2 centre = (min + max) / 2.f, size = max - min;
  mesh.Append(shape::Box({size.x, height, size.y}), Place({centre.x, height / 2, centre.y}), colour);
}

void AddPaint(MeshData& mesh, Vec2 min, Vec2 max, Color colour = kWhite) {
  AddBlock(mesh, min, max, 0.012f, colour);
}

MeshData Plinth(Color earth) {
  MeshData plinth;
  plinth.Append(shape::Box({2 * kHalf, 0.25f, 2 * kHalf}), Place({0, -0.125f, 0}), kAsphalt);
  plinth.Append(shape::Box({2 * kHalf, 0.9f, 2 * kHalf}), Place({0, -0.7f, 0}), earth);
  return plinth;
}

void AddCone(MeshData& mesh, Vec2 at) {
  AddBlock(mesh, at - 0.3f, at + 0.3f, 0.06f, kOrange);
  mesh.Append(shape::Cylinder(0.24f, 0.04f, 0.85f, 12), Place({at.x, 0, at.y}), kOrange);
  // At height 0.36 the cone's radius is about 0.155 and the band's is 0.17, so the band stands
  // some 15 mm proud of it.
  mesh.Append(shape::Cylinder(0.17f, 0.125f, 0.2f, 12), Place({at.x, 0.36f, at.y}));
}

}  // namespace

BuildingModel MakeStreetDiorama() {
  Random random(3);
  BuildingModel street{.masonry = Plinth(Color::Hex(0x8A6748)), .glazing = {}};
  MeshData& mesh = street.masonry;
  AddBlock(mesh, {-kHalf, -0.4f}, {kHalf, kHalf}, 0.18f, kPaving);
  for (float x = -6; x < 6; x += 2.6f) AddPaint(mesh, {x, -3.5f}, {x + 1.4f, -3.3f});

  const std::pair<float, BuildingStyle> houses[] = {
      {-4.2f, {.bays = 3, .upperFloors = 3, .wall = Color::Hex(0xF2C572), .accent = Color::Hex(0x2E9C8F)}},
      {-0.6f,
       {.bays = 2,
        .upperFloors = 2,
        .wall = Color::Hex(0xE98A78),
        .accent = Color::Hex(0x2F6FD0),
        .pitchedRoof = true}}};
  for (const auto& [x, style] : houses) {
    const BuildingModel house = MakeBuilding(style, random);
    // Masonry and glazing need the same matrix, or the panes would leave their openings. The 0.18
    // is the height of the pavement.
    const Mat4 place = Place({x, 0.18f, 1.4f}, Vec3(0), {0.52f, 0.52f, 0.42f});
    mesh.Append(house.masonry, place);
    street.glazing.Append(house.glazing, place);
  }
  AddBlock(mesh, {1.6f, 1.2f}, {6.2f, 6.2f}, 0.26f, Color::Hex(0x74B85A));
  mesh.Append(MakeTree(random), Place({3, 0.2f, 4.6f}, Vec3(0), Vec3(0.8f)));
  mesh.Append(MakePalm(random), Place({5.2f, 0.2f, 3}, Vec3(0), Vec3(0.7f)));

  constexpr int kPlanks = 6;
  // The planks are laid flat in the ramp's own frame, from 0 to 4.2 along x, and this matrix tilts
  // them all about the foot.
  const Mat4 ramp = Place({-5.8f, 0, -3.4f}, {0, 0, 17});
  for (int i = 0; i < kPlanks; ++i)
    mesh.Append(shape::Box({0.7f, 0.2f, 3}), ramp * Place({0.35f + 0.7f * i, -0.05f, 0}),
                i % 2 ? kWhite : kAmber);
  // At x = -2.2 the ramp's underside is about 0.94 high and its top about 1.15, so this prop ends
  // hidden inside the planks.
  AddBlock(mesh, {-2.2f, -4.8f}, {-1.9f, -2}, 1, Color::Hex(0x364259));
  return street;
}

MeshData MakeHighwayDiorama() {
  Random random(5);
  constexpr Color kSand = Color::Hex(0xEBC27E);
  MeshData mesh = Plinth(Color::Hex(0xB9703F));
  for (const float x : {-2.6f, 0.f, 2.6f}) {
    for (float z = -6.1f; z < 6; z += 2.7f) AddPaint(mesh, {x - 0.08f, z}, {x + 0.08f, z + 1.4f});
  }
  // The half-widths are applied after the multiplication by side, which keeps min below max on the
  // -x side too.
  for (const float side : {-1.f, 1.f}) {
    AddPaint(mesh, {side * 5.2f - 0.08f, -kHalf}, {side * 5.2f + 0.08f, kHalf}, kAmber);
    AddBlock(mesh, {side * 6 - 0.5f, -kHalf}, {side * 6 + 0.5f, kHalf}, 0.14f, kSand);
    AddBlock(mesh, {side * 5.8f - 0.12f, 5.7f}, {side * 5.8f + 0.12f, 5.94f}, 5, kPaving);
  }
  // A chequered gantry.
  constexpr float kSquare = 0.58f;
  // Twenty columns of two rows: i = 7 gives column 3, row 1, an even sum and so a dark square. The
  // outer edges fall at 10 * 0.58 = 5.8, the middle of each post.
  for (int i = 0; i < 40; ++i) {
    const int column = i / 2, row = i % 2;
    mesh.Append(shape::Box({kSquare, kSquare, 0.3f}),
                Place({(column - 9.5f) * kSquare, 4.15f + row * kSquare, 5.8f}),
                (column + row) % 2 ? kWhite : Color::Hex(0x1B2436));
  }
  for (const float z : {-4.6f, 0.8f})
    mesh.Append(MakePalm(random), Place({-6, 0.1f, z}, Vec3(0), Vec3(0.72f)));
  return mesh;
}

MeshData MakeCarParkDiorama() {
  Random random(9);
  MeshData mesh = Plinth(Color::Hex(0x7D7690));
  AddBlock(mesh, {-kHalf, 4.9f}, {kHalf, kHalf}, 0.2f, Color::Hex(0x74B85A));
  for (float x = -6; x < 6.1f; x += 3) AddPaint(mesh, {x - 0.08f, -0.3f}, {x + 0.08f, 4.8f});
  // The green stays between the lines at x = 0 and x = 3, since it has the same height as they do.
  AddPaint(mesh, {0.25f, -0.1f}, {2.75f, 4.6f}, Color::Hex(0x4CD681));
  for (const Vec2& at :
       {Vec2(-5.6f, -5.6f), Vec2(-5.6f, -3.4f), Vec2(3.4f, -1.2f), Vec2(4, -3.4f), Vec2(3.4f, -5.6f)})
    AddCone(mesh, at);
  for (const float x : {-5.f, -1.8f})
    mesh.Append(MakeTree(random), Place({x, 0.2f, 5.7f}, Vec3(0), Vec3(0.85f)));

  // The sign, with its letter in strokes.
  const Vec3 sign{2.4f, 3.7f, 5.6f};
  mesh.Append(shape::Cylinder(0.08f, 0.08f, 3, 8), Place({sign.x, 0, sign.z}), kPaving);
  mesh.Append(shape::BevelledBox({2, 2, 0.2f}, 0.08f), Place(sign), Color::Hex(0x1F6FE0));
  const std::pair<Vec2, Vec2> strokes[] = {{{-0.3f, 0}, {0.24f, 1.4f}},
                                           {{0, 0.59f}, {0.6f, 0.22f}},
                                           {{0, -0.05f}, {0.6f, 0.22f}},
                                           {{0.34f, 0.27f}, {0.24f, 0.66f}}};
  // Strokes 0.26 deep in a board 0.2 deep stand out 0.03 on both faces.
  for (const auto& [centre, size] : strokes)
    mesh.Append(shape::Box(Vec3(size, 0.26f)), Place(sign + Vec3(centre, 0)));
  return mesh;
}

}  // namespace kb
