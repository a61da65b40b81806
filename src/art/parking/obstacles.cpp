// What lines a lane or stands in it.
#include "art/parking/pieces.h"
#include "art/shapes.h"

namespace kb::parking_art {
namespace {

using shape::Place;

constexpr Color kOrange = Color::Hex(0xFF6A1F);
constexpr Color kChalk = Color::Hex(0xF8F5EE);
constexpr Color kYellow = Color::Hex(0xFFC233);
constexpr Color kRed = Color::Hex(0xE8453C);
constexpr Color kCharcoal = Color::Hex(0x2C313B);
constexpr Color kConcrete = Color::Hex(0xD9D6CE);

struct Band {
  float radius, height;  ///< At its top.
  Color color;
};

/// A round post in bands of colour.
MeshData Banded(float footRadius, std::initializer_list<Band> bands, int segments) {
  // Each band is a separate lathe from the top of the last one to its own top, so colours meet in
  // a hard edge. Heights are measured from the ground and are not thicknesses: the cone's white
  // band runs from 0.3 to 0.48. A last band of radius 0 closes the top. Nothing closes the foot.
  MeshData post;
  Vec2 below(footRadius, 0);
  for (const Band& band : bands) {
    post.Append(shape::Lathe({below, {band.radius, band.height}}, segments), Mat4(1), band.color);
    below = {band.radius, band.height};
  }
  return post;
}

/// A length with closed ends whose section is `half`, listed from the ground up, and its mirror image.
MeshData Extruded(const std::vector<Vec2>& half, float length) {
  // Gives one row across the section at z: up the -x side, then down the +x side. A width of 0
  // folds the row onto the middle plane.
  const auto section = [&half](float z, float width) {
    std::vector<Vec3> row;
    row.reserve(half.size());
    for (const Vec2& point : half) row.emplace_back(-point.x * width, point.y, z);
    for (auto point = half.rbegin(); point != half.rend(); ++point)
      row.emplace_back(point->x * width, point->y, z);
    return row;
  };
  const float end = length / 2;
  // The folded rows at both ends form the end caps, since the loft from a folded row to a full one
  // at the same z fills the section. The rows are not joined round, so the underside stays open.
  MeshData mesh = shape::Loft({section(end, 0), section(end, 1), section(-end, 1), section(-end, 0)}, false);
  // Folding leaves triangles without area. They have to go before Faceted, as they have no normal.
  shape::DropEmptyTriangles(mesh);
  return shape::Faceted(mesh);
}

/// A lumpy length that overlaps its neighbours, from `foot` up to `top` in colour.
PieceModel Mound(const std::vector<Vec2>& section, Color foot, Color top, int variant) {
  Random random(variant + 1);
  shape::Rows rows;
  for (float z : {1.f, 0.9f, 0.3f, -0.3f, -0.9f, -1.f}) {
    // The end rows are drawn in to x = 0, which closes the mound with a blunt wedge 0.1 long.
    const bool isEnd = std::abs(z) == 1;
    std::vector<Vec3>& row = rows.emplace_back();
    // The jitter multiplies, so points at height 0 stay on the ground.
    for (const Vec2& point : section)
      row.emplace_back(isEnd ? 0 : point.x * random.Range(0.88f, 1.05f), point.y * random.Range(0.92f, 1.05f),
                       z);
  }
  MeshData mound = shape::Loft(rows, false);
  // Measured after the jitter, so the highest vertex gets exactly the top colour.
  const float height = mound.ComputeBounds().max.y;
  for (Vertex& vertex : mound.vertices) vertex.color = Lerp(foot, top, vertex.position.y / height);
  return {shape::Faceted(mound)};
}

PieceModel Cone(int) {
  MeshData cone = Banded(0.16f, {{0.11f, 0.3f, kOrange}, {0.075f, 0.48f, kChalk}, {0.02f, 0.7f, kOrange}}, 7);
  // AddBlock takes the size and then the middle of the foot, so this slab lies on the ground.
  AddBlock(cone, {0.4f, 0.04f, 0.4f}, Vec3(0), Color::Hex(0xD9500F));
  return {cone};
}

PieceModel Bollard(int) {
  return {Banded(
      0.13f, {{0.11f, 0.6f, kYellow}, {0.11f, 0.74f, kCharcoal}, {0.11f, 0.85f, kYellow}, {0, 0.9f, kYellow}},
      7)};
}

// The last band drops from 0.95 at the rim to 0.93 in the middle, which makes a slightly sunken
// lid.
PieceModel Barrel(int) {
  constexpr Color kHoop = Color::Hex(0xB9B9B9);
  return {Banded(0.29f,
                 {{0.32f, 0.28f, kWhite},
                  {0.32f, 0.36f, kHoop},
                  {0.32f, 0.6f, kWhite},
                  {0.32f, 0.68f, kHoop},
                  {0.29f, 0.95f, kWhite},
                  {0, 0.93f, kHoop}},
                 10)};
}

// The radius swings between 0.41 and 0.33 to suggest stacked tyres, and the last two bands lead
// inwards and down to 0.5 for the hollow.
PieceModel Tyres(int) {
  return {Banded(0.34f,
                 {{0.41f, 0.16f, kCharcoal},
                  {0.33f, 0.36f, kCharcoal},
                  {0.41f, 0.54f, kWhite},
                  {0.33f, 0.72f, kWhite},
                  {0.2f, 0.7f, kWhite},
                  {0, 0.5f, kCharcoal}},
                 8)};
}

PieceModel Barrier(int) {
  return {Extruded({{0.23f, 0}, {0.23f, 0.16f}, {0.11f, 0.34f}, {0.08f, 0.8f}}, 1.6f)};
}

PieceModel Block(int) {
  MeshData block;
  block.Append(Extruded({{0.28f, 0}, {0.28f, 0.12f}, {0.14f, 0.32f}, {0.11f, 0.68f}}, 2.14f), Mat4(1),
               kConcrete);
  // As wide as the top of the concrete, 2 * 0.11, and resting on it at 0.68.
  AddBlock(block, {0.22f, 0.12f, 2.14f}, {0, 0.68f, 0}, kYellow);
  return {block};
}

PieceModel Kerb(int) { return {Extruded({{0.25f, 0}, {0.16f, 0.24f}}, 1.22f)}; }

PieceModel Wall(int) {
  MeshData wall;
  AddBlock(wall, {0.34f, 0.95f, 2.2f}, Vec3(0), Color::Hex(0xC9704F));
  AddBlock(wall, {0.42f, 0.09f, 2.2f}, {0, 0.95f, 0}, Color::Hex(0xF3E9D6));
  // The pier stands at the +z end alone, so walls set end to end get one pier at each joint and
  // not two.
  AddBlock(wall, {0.46f, 1.15f, 0.4f}, {0, 0, 1.1f}, Color::Hex(0xE8DCC4));
  return {wall};
}

PieceModel Hedge(int variant) {
  return Mound({{-0.42f, 0}, {-0.46f, 0.85f}, {-0.25f, 1.12f}, {0.25f, 1.12f}, {0.46f, 0.85f}, {0.42f, 0}},
               Color::Hex(0x2C7040), Color::Hex(0x74BA4E), variant);
}

PieceModel Snowbank(int variant) {
  return Mound({{-0.58f, 0}, {-0.36f, 0.45f}, {0, 0.65f}, {0.36f, 0.45f}, {0.58f, 0}}, Color::Hex(0xC8DAF0),
               kWhite, variant);
}

PieceModel Rail(int) {
  MeshData rail;
  AddBlock(rail, {0.14f, 0.95f, 0.14f}, {0, 0, 0.85f}, kChalk);
  AddBlock(rail, {0.1f, 0.1f, 1.84f}, {0, 0.78f, 0}, Color::Hex(0x2F8FD0));
  AddBlock(rail, {0.06f, 0.07f, 1.84f}, {0, 0.4f, 0}, kChalk);
  return {rail};
}

MeshData Crate(float side, Color face, Color frame) {
  MeshData crate;
  AddBlock(crate, Vec3(0.94f * side, 0.92f * side, 0.94f * side), Vec3(0), face);
  // The frame is wider than the faces, 1 against 0.94, and so stands out by 0.03 of the side. On a
  // crate of 1.3 m that is about 4 cm.
  AddBlock(crate, Vec3(side, 0.94f * side, 0.18f * side), Vec3(0), frame);
  AddBlock(crate, Vec3(side, 0.12f * side, side), Vec3(0), frame);
  return crate;
}

PieceModel Container(int) {
  constexpr Color kShade = Color::Hex(0xC9C9C9);
  MeshData container;
  AddBlock(container, {2.28f, 2.42f, 5.84f}, Vec3(0), kShade);
  // Seven ribs stand out 0.04 from the sides and the roof. The limit is a little above 2.4 so that
  // the last rib is not lost to rounding.
  for (float z = -2.4f; z < 2.5f; z += 0.8f) AddBlock(container, {2.36f, 2.46f, 0.42f}, {0, 0, z}, kWhite);
  for (float z : {-2.9f, 2.9f}) AddBlock(container, {2.4f, 2.5f, 0.14f}, {0, 0, z}, Color::Hex(0xE4E4E4));
  // These rods run through the whole container, and only their ends show: at 3.01 they stand 0.04
  // out of the end frames, which stop at 2.97.
  for (float x : {-0.3f, 0.3f}) AddBlock(container, {0.06f, 2.3f, 6.02f}, {x, 0.1f, 0}, Color::Hex(0x8C8C8C));
  return {container};
}

PieceModel Gate(int) {
  PieceModel gate;
  AddBlock(gate.solid, {0.4f, 1.05f, 0.5f}, {-2.75f, 0, 0}, kYellow);
  // The arm is a mesh apart from its post, so it can move while the post stays. Its first piece
  // begins at x = -2.625, inside the post, which hides the joint.
  for (int i = 0; i < 8; ++i)
    AddBlock(gate.moving, {0.65f, 0.18f, 0.1f}, {-2.3f + 0.65f * i, 0.66f, 0}, i % 2 ? kRed : kChalk);
  return gate;
}

PieceModel Posts(int) {
  PieceModel posts;
  const MeshData post = Banded(0.16f, {{0.16f, 0.55f, kConcrete}, {0.16f, 0.8f, kRed}, {0, 0.8f, kRed}}, 8);
  for (float x = -1.6f; x < 2; x += 0.8f) {
    posts.moving.Append(post, Place({x, 0, 0}));
    // The disc goes into the paint and not with the moving post, so it is not tied to the post's
    // motion. It is wider than the post, 0.27 against 0.16, and shows as a ring round it.
    posts.paint.Append(shape::Lathe({{0.27f, 0.004f}, {0, 0.004f}}, 10), Place({x, 0, 0}), kYellow);
  }
  return posts;
}

PieceModel Mine(int) {
  PieceModel mine{
      Banded(0.35f, {{0.35f, 0.1f, kYellow}, {0.26f, 0.2f, kCharcoal}, {0, 0.24f, kCharcoal}}, 10)};
  // Centred just above the tip of the body at 0.24, so the lower part of the lamp is sunk into it.
  mine.glowing.Append(shape::Sphere(6), Place({0, 0.25f, 0}, Vec3(0), Vec3(0.09f)), kRed);
  return mine;
}

/// An exclamation mark on a diamond, centred on the origin and alike on both faces.
PieceModel Warning(int) {
  PieceModel sign;
  sign.glowing.Append(shape::Box({0.8f, 0.8f, 0.04f}), Place(Vec3(0), {0, 0, 45}), kRed);
  // The stroke spans heights -0.06 to 0.32 and the dot below it -0.28 to -0.16. Both are 0.08 deep
  // in a board of 0.04, so they stand out on either face.
  AddBlock(sign.glowing, {0.12f, 0.38f, 0.08f}, {0, -0.06f, 0}, kChalk);
  AddBlock(sign.glowing, {0.12f, 0.12f, 0.08f}, {0, -0.28f, 0}, kChalk);
  return sign;
}

/// Its floor is level with the origin, and its ram reaches far below.
PieceModel Lift(int) {
  PieceModel lift;
  AddBlock(lift.solid, {4.4f, 0.3f, 7}, {0, -0.29f, 0}, Color::Hex(0x6F7C8C));
  // The ram's top is at -0.2, inside the floor slab, which spans -0.29 to 0.01, so no gap shows
  // between them.
  lift.solid.Append(shape::Cylinder(0.45f, 0.45f, 20, 10), Place({0, -20.2f, 0}), kConcrete);
  for (float x : {-2.1f, 2.1f}) {
    // Ten blocks of 0.7 fill the 7 m side exactly, from -3.5 to 3.5.
    for (int i = 0; i < 10; ++i)
      AddBlock(lift.solid, {0.2f, 0.3f, 0.7f}, {x, 0, -3.15f + 0.7f * i}, i % 2 ? kCharcoal : kYellow);
    AddBlock(lift.solid, {0.1f, 0.1f, 7}, {x, 0.9f, 0}, kYellow);
    for (float z : {-3.4f, 0.f, 3.4f}) AddBlock(lift.solid, {0.12f, 0.9f, 0.12f}, {x, 0, z}, kYellow);
  }
  return lift;
}

}  // namespace

// Pairs each name with the function that builds its piece. Crate takes a size and colours instead
// of a variant, so two small lambdas adapt it.
std::vector<PieceMaker> ObstacleMakers() {
  return {{"cone", Cone},
          {"bollard", Bollard},
          {"barrel", Barrel},
          {"tyres", Tyres},
          {"barrier", Barrier},
          {"block", Block},
          {"kerb", Kerb},
          {"wall", Wall},
          {"hedge", Hedge},
          {"snowbank", Snowbank},
          {"rail", Rail},
          {"gate", Gate},
          {"container", Container},
          {"posts", Posts},
          {"mine", Mine},
          {"warning", Warning},
          {"lift", Lift},
          {"crate", [](int) { return PieceModel{Crate(1.3f, Color::Hex(0xDDA866), Color::Hex(0xA9743D))}; }},
          {"box", [](int) { return PieceModel{Crate(0.6f, Color::Hex(0xD8B584), Color::Hex(0xEFE0C0))}; }}};
}

}  // namespace kb::parking_art
