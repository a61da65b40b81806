/*
 * Builds the room as meshes and works its light into them. MakeRoom reads the asset file and lets
 * one SideBuilder after another furnish a wall in that wall's own space, where z = 0 is the wall
 * and negative z is the room; the builder's frame then carries each mesh to its place. The
 * builders also add their lamps to one shared list, so lighting waits until the last side is
 * built, since a lamp on one wall shines on the others too. Pictures, shadows and glow are not
 * lit, and keep the colours they were given.
 */
#include "art/garage/workshop_model.h"

#include "art/garage/workshop_props.h"
#include "art/garage/workshop_textures.h"
#include "art/shapes.h"
#include "engine/assets/assets.h"

namespace kb::workshop {
namespace {

using shape::Place;

constexpr Color kBrick = Color::Hex(0xD9876A), kDado = Color::Hex(0x2F5F86), kGirder = Color::Hex(0x2B3750);
constexpr Color kConcrete = Color::Hex(0x8E97A8), kAmber = Color::Hex(0xFFB627);
constexpr float kDadoHeight = 1.2f;
constexpr float kLampHeight = 3.75f;
constexpr float kLightStep = 0.45f;  // Metres between the vertices that hold the light on a wall or floor.

struct Lamp {
  Vec3 position;
  Vec3 light;
  float reach;  // Metres at which a quarter of it is left.
};

/// What falls on a surface from the lamps, which all shine downwards, and from the room at large.
Vec3 LightAt(const Vertex& at, const std::vector<Lamp>& lamps) {
  constexpr Vec3 kAmbient{0.5f, 0.54f, 0.66f};
  const float underRoof = 1 - 0.6f * InverseLerp(3, kRoomSize.y, at.position.y);
  // Upright and downward faces darken towards the floor, from 1 at 0.9 m to 0.72 at y = 0; faces
  // that look up, such as the floor itself, are spared.
  const float byTheFloor = at.normal.y > 0.5f ? 1 : Lerp(0.72f, 1.f, at.position.y / 0.9f);
  Vec3 light = kAmbient * underRoof * (1 + 0.2f * at.normal.y + 0.08f * at.normal.x);
  for (const Lamp& lamp : lamps) {
    const float distance = glm::distance(lamp.position, at.position) + 0.01f;
    const Vec3 toLamp = (lamp.position - at.position) / distance;
    // At distance = reach this is 1 / 2, and it is used squared below, hence the quarter.
    const float fade = 1 / (1 + distance * distance / (lamp.reach * lamp.reach));
    // The smoothstep shuts out what lies well above the lamp, and is full once the lamp stands
    // about 49 degrees above the vertex. The clamp leaves 0.45 for a face seen edge-on and nothing
    // for one turned right away.
    light += lamp.light * fade * fade * glm::smoothstep(-0.1f, 0.75f, toLamp.y) *
             Clamp01(0.45f + 0.55f * glm::dot(at.normal, toLamp));
  }
  return light * byTheFloor;
}

void Illuminate(MeshData& mesh, const std::vector<Lamp>& lamps) {
  for (Vertex& vertex : mesh.vertices) {
    // The product can pass 1 near a lamp, so it is capped. It replaces the vertex's colour, so a
    // second call would light the mesh twice.
    const Vec3 lit = glm::min(Vec3(vertex.color.ToVec4()) * LightAt(vertex, lamps), 1.f);
    vertex.color = {lit.r, lit.g, lit.b, vertex.color.a};
  }
}

/// An upright sheet that faces -z, finely divided, whose texture repeats every `tile` metres.
MeshData Sheet(const Rect& area, float tile) {
  // Rounding up keeps a cell no larger than kLightStep: 1.2 m / 0.45 = 2.67 gives 3 cells of 0.4
  // m. The area needs some width and height, as the counts divide below.
  const ivec2 cells(glm::ceil(area.Size() / kLightStep));
  shape::Rows rows(cells.x + 1);
  for (int x = 0; x <= cells.x; ++x) {
    for (int y = 0; y <= cells.y; ++y)
      rows[x].emplace_back(area.min + area.Size() * Vec2(x, y) / Vec2(cells), 0);
  }
  MeshData sheet = shape::Loft(rows, false);
  // Taken from the position and not from the sheet's corner, so the bricks run on unbroken from
  // the dado to the wall above.
  for (Vertex& vertex : sheet.vertices) vertex.uv = Vec2(vertex.position) / tile;
  return sheet;
}

/// An upright patch of light that faces -z, and fades to nothing over `spread` metres round its area.
MeshData Halo(const Rect& area, Vec2 spread) {
  const float xs[]{area.min.x - spread.x, area.min.x, area.max.x, area.max.x + spread.x};
  const float ys[]{area.min.y - spread.y, area.min.y, area.max.y, area.max.y + spread.y};
  const auto line = [](const float* at) {
    return std::array{at[0], Lerp(at[0], at[1], 0.55f), at[1], at[2], Lerp(at[3], at[2], 0.55f), at[3]};
  };
  constexpr float kShare[]{0, 0.3f, 1, 1, 0.3f, 0};
  shape::Rows rows;
  for (const float x : line(xs)) {
    std::vector<Vec3>& row = rows.emplace_back();
    for (const float y : line(ys)) row.emplace_back(x, y, 0);
  }
  MeshData halo = shape::Loft(rows, false);
  // Row i / 6 and place i % 6 recover the grid, which needs Loft to keep the points in order.
  // Vertex 8 has row 1 and place 2, so its alpha is 0.3 * 1 = 0.3.
  for (size_t i = 0; i < halo.vertices.size(); ++i) halo.vertices[i].color.a = kShare[i / 6] * kShare[i % 6];
  return halo;
}

/// Lays an upright mesh on the floor, its top towards +z.
Mat4 Laid(float height) { return Place(kUp * height, {90, 0, 0}); }

/// Furnishes one side. Places are as seen from the room: x to the right of the wall's middle, and y up.
class SideBuilder {
 public:
  // `side` refers into room.sides, whose elements may move when another side is added, so a
  // builder must be done before the next one is made.
  SideBuilder(Room& room, std::vector<Lamp>& lamps, Degrees yaw, float distance, float length)
      : room(room),
        side(room.sides.emplace_back()),
        lamps(lamps),
        frame(Place(Vec3(0), {0, yaw, 0}) * Place(kForward * distance)),
        length(length) {}

  void Build(const AssetValue& wall) {
    AddWall();
    for (const AssetValue& x : wall["columns"].Items()) AddColumn(x.Float());
    for (const AssetValue& x : wall["lamps"].Items()) AddLamp(x.Float());
    for (const AssetValue& picture : wall["pictures"].Items()) AddPicture(picture);
    for (const AssetValue& prop : wall["props"].Items()) AddProp(prop);
  }

 private:
  void AddBox(Vec3 centre, Vec3 size, Color colour) {
    side.furniture.Append(shape::Box(size), frame * Place(centre), colour);
  }

  void AddWall() {
    const float half = length / 2;
    side.bricks.Append(Sheet({{-half, 0}, {half, kDadoHeight}}, kBrickTileSize), frame, kDado);
    side.bricks.Append(Sheet({{-half, kDadoHeight}, {half, kRoomSize.y}}, kBrickTileSize), frame, kBrick);
    // The amber strip covers the seam at 1.2 m and stands 15 mm off the wall, so the two do not
    // flicker.
    side.furniture.Append(Sheet({{-half, kDadoHeight - 0.06f}, {half, kDadoHeight + 0.06f}}, 1),
                          frame * Place({0, 0, -0.015f}), kAmber);
    AddBox({0, 4.7f, -0.15f}, {length, 0.36f, 0.3f}, kGirder);
    // Laid flat, the halo's height becomes depth: the shadow is full at the wall's foot and fades
    // over 1.3 m into the room.
    room.shadows.Append(Halo({{-half, 0}, {half, 0.1f}}, {0, 1.3f}), frame * Laid(0.004f),
                        kBlack.WithAlpha(0.4f));
  }

  void AddColumn(float x) {
    AddBox({x, kRoomSize.y / 2, -0.1f}, {0.3f, kRoomSize.y, 0.2f}, kGirder);
    AddBox({x, kRoomSize.y / 2, -0.23f}, {0.44f, kRoomSize.y, 0.06f}, kGirder);
    for (int band = 0; band < 6; ++band)
      AddBox({x, 0.1f + 0.2f * band, -0.15f}, {0.48f, 0.2f, 0.3f}, band % 2 ? kAmber : Color::Hex(0x1B2130));
  }

  void AddLamp(float x) {
    const Vec3 bulb{x, kLampHeight, -0.6f};
    AddBox(bulb + Vec3(0, 0.26f, 0.3f), {0.04f, 0.04f, 0.6f}, kGirder);
    side.furniture.Append(shape::Cylinder(0.3f, 0.06f, 0.24f, 12), frame * Place(bulb), kGirder);
    room.glow.Append(shape::Sphere(8), frame * Place(bulb, Vec3(0), {0.2f, 0.09f, 0.2f}),
                     Color::Hex(0xFFEBC0));
    // Stored in room space, because Illuminate runs on meshes that the frame has already moved.
    lamps.push_back({frame * Vec4(bulb, 1), {1.25f, 1.f, 0.62f}, 2.9f});
  }

  void AddPicture(const AssetValue& picture) {
    const std::optional<Rect> cell = WallPictureCell(picture["picture"].Text());
    if (!cell) picture["picture"].Fail("is not a picture of the workshop");
    const Rect area = Rect::FromCentre(picture["at"].AsVec2(), picture["size"].AsVec2());
    const bool shines = picture.Has("glow");
    // The frame's front is at -0.04, so the picture at -0.05 clears it, and a halo at -0.03 shows
    // only round its edge.
    AddBox({area.Centre(), -0.02f}, {area.Size() + 0.06f, 0.04f}, kGirder);
    side.pictures.Append(shape::Panel({area.Centre(), -0.05f}, kRight * area.Size().x, kUp * area.Size().y,
                                      cell->min, cell->max),
                         frame, shines ? kWhite : Color::Hex(0xE6DFD8));
    if (!shines) return;
    const Color glow = picture["glow"].AsColor();
    room.glow.Append(Halo(area, Vec2(0.7f)), frame * Place({0, 0, -0.03f}), glow.WithAlpha(0.3f));
    room.glow.Append(Halo({{area.min.x + 0.3f, -3}, {area.max.x - 0.3f, -2.2f}}, {0.7f, 2.2f}),
                     frame * Laid(0.012f), glow.WithAlpha(0.14f));
  }

  void AddProp(const AssetValue& prop) {
    const std::string name = prop["prop"].Text();
    const std::optional<MeshData> mesh =
        MakeProp(name, prop.Has("colour") ? prop["colour"].AsColor() : kWhite);
    if (!mesh) prop["prop"].Fail("is not a piece of the workshop's furniture");
    const Mat4 place = frame * Place(prop["at"].AsVec3());
    side.furniture.Append(*mesh, place);
    if (name == "fanHousing") room.fans.push_back(place * Place({0, 0, -0.11f}));
    if (name == "lift") room.liftedCars.push_back(place * Place(kOnTheLift, {0, -90, 0}));
    if (name == "wheelBalancer") room.balancedWheels.push_back(place * Place(kOnTheBalancer));
    if (name == "wheelStand") room.standingWheels.push_back(place * Place(kOnTheStand));

    const Bounds box = mesh->ComputeBounds();
    // The mesh's own bounds decide this, not its place in the file. The fan's ring reaches down to
    // about -0.64, so the test needs the absolute value to count it as hanging.
    if (std::abs(box.min.y) > 0.2f) return;  // It hangs on the wall.
    const Rect footprint{{box.min.x, box.min.z + 0.1f}, {box.max.x, box.max.z}};
    room.shadows.Append(Halo(footprint, Vec2(0.4f)), place * Laid(0.008f), kBlack.WithAlpha(0.45f));
  }

  Room& room;
  Side& side;
  std::vector<Lamp>& lamps;
  Mat4 frame;
  float length;
};

/// Chequered tiles inside an amber line.
MeshData MakeBay() {
  constexpr float kTile = 0.5f, kJoint = 0.012f, kLine = 0.1f;
  constexpr ivec2 kHalf{5, 7};
  MeshData bay;
  const auto lay = [&](Vec2 min, Vec2 max, float height, Color colour) {
    bay.Append(shape::Floor(min, max, height), Mat4(1), colour);
  };
  const Vec2 corner = Vec2(kHalf) * kTile;
  for (int x = -kHalf.x; x < kHalf.x; ++x) {
    for (int z = -kHalf.y; z < kHalf.y; ++z) {
      // Each tile gives up 6 mm on every side, so the dark sheet 3 mm lower shows as joints. A
      // negative odd sum leaves -1, which still picks the first colour.
      lay(Vec2(x, z) * kTile + kJoint / 2, Vec2(x + 1, z + 1) * kTile - kJoint / 2, 0.006f,
          Color::Hex((x + z) % 2 ? 0x4A556B : 0x5A667E));
    }
  }
  lay(-corner, corner, 0.003f, Color::Hex(0x38425A));
  for (const float side : {-1.f, 1.f}) {
    const Vec2 middle = side * (corner + kLine / 2);
    // This pair also covers the corners, and the pair across stops short of them, so no two strips
    // overlap at one height.
    lay({middle.x - kLine / 2, -corner.y - kLine}, {middle.x + kLine / 2, corner.y + kLine}, 0.006f, kAmber);
    lay({-corner.x, middle.y - kLine / 2}, {corner.x, middle.y + kLine / 2}, 0.006f, kAmber);
  }
  return bay;
}

}  // namespace

Room MakeRoom() {
  constexpr Vec3 kHalf = kRoomSize / 2.f;
  const AssetValue file = AssetValue::Load("garage/workshop.json");
  Room room;
  std::vector<Lamp> lamps{{{0, 5, 0}, {1.25f, 1.2f, 1.05f}, 7}};
  SideBuilder(room, lamps, 0, kHalf.z, kRoomSize.x).Build(file["front"]);
  SideBuilder(room, lamps, 90, kHalf.x, kRoomSize.z).Build(file["right"]);
  SideBuilder(room, lamps, 180, kHalf.z, kRoomSize.x).Build(file["back"]);
  SideBuilder(room, lamps, 270, kHalf.x, kRoomSize.z).Build(file["left"]);
  room.floor.Append(Sheet({{-kHalf.x, -kHalf.z}, {kHalf.x, kHalf.z}}, kConcreteTileSize), Laid(0), kConcrete);
  room.bay = MakeBay();

  for (Side& side : room.sides) {
    Illuminate(side.bricks, lamps);
    Illuminate(side.furniture, lamps);
  }
  Illuminate(room.floor, lamps);
  Illuminate(room.bay, lamps);
  return room;
}

}  // namespace kb::workshop
