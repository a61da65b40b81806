/*
 * Builds the hall, its floor and the view outside as separate meshes in one frame, with the car's
 * place at the origin. Wall, windows and furniture are added on both sides of x = 0, mostly by
 * multiplying by a side of -1 or 1. What must keep its colour whatever the light goes into the
 * glowing mesh, and the rest into the solid one. The windows have no glass: the view shows through
 * the gaps between sill, lintel and frames.
 */
#include "art/menu/showroom_model.h"

#include "art/props.h"
#include "art/shapes.h"

namespace kb {
namespace {

using shape::Place;

constexpr float kHalfWidth = 19;
constexpr float kBack = 7;
constexpr float kFront = -12;
constexpr float kHeight = 3.7f;
constexpr float kWallHalfWidth = 3.9f;  // Of the slatted wall between the windows.
constexpr float kTurntableRadius = 2.85f;

constexpr Color kWall = Color::Hex(0x1B2436);
constexpr Color kSlat = Color::Hex(0x2D3B57);
constexpr Color kFrame = Color::Hex(0x151B29);
constexpr Color kLamp = Color::Hex(0xFFF6E3);
constexpr Color kAmber = Color::Hex(0xFFB627);
constexpr Color kCyan = Color::Hex(0x5FD8FF);

void AddBox(MeshData& mesh, Vec3 centre, Vec3 size, Color colour) {
  mesh.Append(shape::Box(size), Place(centre), colour);
}

void AddSlattedWall(ShowroomModel& room) {
  AddBox(room.solid, {0, kHeight / 2, kBack}, {2 * kWallHalfWidth, kHeight, 0.4f}, kWall);
  for (float x = -3.6f; x < 3.7f; x += 0.3f)
    AddBox(room.solid, {x, kHeight / 2, kBack - 0.24f}, {0.16f, kHeight, 0.08f}, kSlat);
  for (const float side : {-1.f, 1.f})
    AddBox(room.glowing, {side * kWallHalfWidth, kHeight / 2, kBack - 0.3f}, {0.07f, kHeight, 0.07f}, kCyan);
  // A lit kerb along its foot.
  constexpr int kStones = 13, kMiddle = kStones / 2;
  // Thirteen stones share the 7.8 m wall at 0.6 m each. The odd number puts one stone on x = 0 and
  // gives both ends the same colour, amber.
  constexpr float kStone = 2 * kWallHalfWidth / kStones;
  for (int i = 0; i < kStones; ++i)
    AddBox(room.glowing, {(i - kMiddle) * kStone, 0.09f, kBack - 0.4f}, {kStone - 0.05f, 0.14f, 0.1f},
           i % 2 ? kLamp : kAmber);
}

void AddWindows(ShowroomModel& room, float side) {
  constexpr float kPane = 2.15f;
  const float width = kHalfWidth - kWallHalfWidth, centre = side * (kWallHalfWidth + width / 2);
  AddBox(room.solid, {centre, 0.2f, kBack}, {width, 0.4f, 0.4f}, kSlat);
  AddBox(room.solid, {centre, kHeight - 0.25f, kBack}, {width, 0.5f, 0.4f}, kWall);
  // Seven frames fit, at 6.05, 8.2 and so on. The last, at 18.95, disappears inside the side wall,
  // whose inner face is at 18.8.
  for (float x = kWallHalfWidth + kPane; x < kHalfWidth; x += kPane)
    AddBox(room.solid, {side * x, kHeight / 2, kBack}, {0.09f, kHeight, 0.16f}, kFrame);
  AddBox(room.solid, {side * kHalfWidth, kHeight / 2, (kBack + kFront) / 2}, {0.4f, kHeight, kBack - kFront},
         kWall);
}

void AddCeiling(ShowroomModel& room) {
  // The ceiling is dark, yet goes with the lamps: drawn unlit, it stays this colour.
  AddBox(room.glowing, {0, kHeight + 0.1f, (kBack + kFront) / 2}, {2 * kHalfWidth, 0.2f, kBack - kFront},
         kFrame);
  for (float x = -16.25f; x < 17; x += 2.5f) {
    // Leaves out the two lamps at x = -1.25 and 1.25, so no strip hangs directly over the car.
    if (std::abs(x) > 3) AddBox(room.glowing, {x, kHeight - 0.02f, 2.5f}, {0.1f, 0.04f, 7}, kLamp);
  }
}

void AddFurniture(ShowroomModel& room, float side, Random& random) {
  // The generator comes by reference, so the four planters of the room draw on one sequence, and
  // the order of the calls decides their looks.
  room.solid.Append(MakePlanter(random), Place({side * 4.7f, 0, kBack - 1}));
  room.solid.Append(MakePlanter(random), Place({side * 10.4f, 0, kBack - 1}));
  const Color cloth = side < 0 ? Color::Hex(0xE9A23B) : Color::Hex(0xDDE3EE);
  const Vec3 sofa{side * 7.4f, 0, kBack - 1.1f};
  room.solid.Append(shape::BevelledBox({2.3f, 0.36f, 0.85f}, 0.07f), Place(sofa + Vec3(0, 0.26f, 0)), cloth);
  room.solid.Append(shape::BevelledBox({2.3f, 0.7f, 0.24f}, 0.07f), Place(sofa + Vec3(0, 0.46f, 0.36f)),
                    cloth);
  for (const float arm : {-1.2f, 1.2f})
    room.solid.Append(shape::BevelledBox({0.24f, 0.6f, 0.9f}, 0.07f), Place(sofa + Vec3(arm, 0.32f, 0)),
                      cloth);
}

}  // namespace

ShowroomModel MakeShowroom() {
  ShowroomModel room;
  Random random(7);
  AddSlattedWall(room);
  AddCeiling(room);
  for (const float side : {-1.f, 1.f}) {
    AddWindows(room, side);
    AddFurniture(room, side, random);
  }
  return room;
}

MeshData MakeShowroomFloor() {
  constexpr int kSegments = 96;
  constexpr float kRim = kTurntableRadius;
  // Radius and colour of each ring, from the centre outwards. Colour blends from ring to ring, so
  // a sharp edge takes two rings 0.01 apart, as at the rim, while distant pairs give the soft fall
  // of light.
  constexpr std::pair<float, Color> kRings[] = {
      {0, Color::Hex(0x9FB0CC, 0.72f)},
      {kRim - 0.16f, Color::Hex(0x6F83A6, 0.76f)},
      {kRim - 0.15f, Color::Hex(0x1B2436, 0.9f)},
      {kRim - 0.01f, Color::Hex(0x1B2436, 0.9f)},
      {kRim, kCyan},
      {kRim + 0.05f, kCyan},
      {kRim + 0.06f, Color::Hex(0x3A78A6, 0.86f)},
      {kRim + 0.5f, Color::Hex(0x364A6E, 0.82f)},
      {6.5f, Color::Hex(0x1F2A42, 0.8f)},
      {24, Color::Hex(0x141A26, 0.8f)},
  };
  // It reaches on under the terrace, so that its middle lies beyond the car and it is drawn before the car's
  // shadow.
  shape::Rows rows;
  for (const auto& [radius, colour] : kRings) {
    std::vector<Vec3>& row = rows.emplace_back();
    for (int i = 0; i < kSegments; ++i) {
      const float angle = 2 * kPi * i / kSegments;
      // The clamp cuts the floor off straight at kFront. It touches the outermost ring alone: at
      // radius 24 the lowest z would be -24, and at 6.5 it is still inside.
      row.push_back({radius * std::cos(angle), 0, std::max(radius * std::sin(angle), kFront)});
    }
  }
  MeshData floor = shape::Loft(rows, true);
  // Finds the ring from the vertex number: vertex 200 is on ring 200 / 96 = 2. This holds as long
  // as Loft keeps the rows in order, with kSegments vertices in each.
  for (size_t i = 0; i < floor.vertices.size(); ++i) floor.vertices[i].color = kRings[i / kSegments].second;
  return floor;
}

MeshData MakeShowroomView() {
  MeshData view;
  Random random(11);
  constexpr float kShore = 24;
  view.Append(shape::Floor({-60, kBack}, {60, kShore}, 0.1f), Mat4(1), Color::Hex(0xE8D9B5));
  view.Append(shape::Floor({-700, kShore}, {700, 700}, -0.3f), Mat4(1), Color::Hex(0x1FA3D1));
  view.Append(MakeRailing(80), Place({-40, 0, kShore}, {0, 90, 0}));
  for (const float x : {-24.f, -17.f, -11.5f, 10.5f, 15.f, 22.f, 29.f})
    view.Append(MakePalm(random),
                Place({x, 0, random.Range(18, 23)}, {0, random.Range(0, 360), 0}, Vec3(0.56f)));
  for (const Vec3& place : {Vec3(-44, -0.3f, 95), Vec3(52, -0.3f, 120)})
    view.Append(MakeSailingBoat(), Place(place, {0, 70, 0}));
  for (const Vec3& place :
       {Vec3(-250, 26, 380), Vec3(-150, 16, 400), Vec3(170, 20, 420), Vec3(290, 32, 400)}) {
    // Here place.y is the hill's vertical scale and not its position. All hills start at -0.3, the
    // level of the water, and the first is stretched by 26 upwards.
    view.Append(MakeHill(random, Color::Hex(0x5E9B5A), Color::Hex(0x8DB56B)),
                Place({place.x, -0.3f, place.z}, Vec3(0), {90, place.y, 60}));
  }
  return view;
}

}  // namespace kb
