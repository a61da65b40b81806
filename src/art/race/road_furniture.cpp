// What the road's builders put up: barriers, lamps, signs and bridges.
#include "art/race/roadside.h"
#include "art/shapes.h"

namespace kb::race {
namespace {

using shape::Panel;
using shape::Place;

constexpr Color kSteel = Color::Hex(0xC9D0D8);
constexpr Color kDarkSteel = Color::Hex(0x59626F);
constexpr Color kConcrete = Color::Hex(0xCFCABF);
constexpr Color kTimber = Color::Hex(0x8A6647);
constexpr Color kSignWhite = Color::Hex(0xF7F7F2);
constexpr Color kSignRed = Color::Hex(0xE5483F);
constexpr Color kLampLight = Color::Hex(0xFFE9B0);
constexpr float kHalfSpan = 9;  // From the centre line to what holds up a bridge or a gantry.

/// An outline of (x, y) points, from the road's side over the top, drawn out along z.
MeshData Run(std::initializer_list<Vec2> outline, float from = 0, float to = kRunLength) {
  // The far end comes first because Loft faces along cross(along a row, to the next row): an
  // outline that climbs, crossed with a step towards -z, faces -x, where the road is. Swapping the
  // rows would turn the skin away from it.
  shape::Rows rows(2);
  for (const Vec2& point : outline) {
    rows[0].emplace_back(point, to);
    rows[1].emplace_back(point, from);
  }
  return shape::Faceted(shape::Loft(rows, false));
}

/// A flat shape that faces the oncoming driver.
void Paint(MeshData& mesh, Vec3 centre, Vec2 size, Color color, Degrees roll = 0) {
  // Panel takes its normal from cross(up, right), which is -z here. Callers stack layers by giving
  // the upper one a smaller z.
  mesh.Append(Panel(Vec3(0), kRight * size.x, kUp * size.y), Place(centre, {0, 0, roll}), color);
}

void PaintDisc(MeshData& mesh, Vec3 centre, float radius, Color color) {
  // Rim first and centre second makes the flat lathe face up; the turn of -90 degrees then tips it
  // to face -z, as Paint does.
  mesh.Append(shape::Lathe({{radius, 0}, {0, 0}}, 14), Place(centre, {-90, 0, 0}), color);
}

/// Brightest in the middle, and nothing at the rim.
void AddPool(Dressing& prop, Vec3 centre, Vec2 radii, Color color) {
  // The ring at half radius bends the fade: 0.5 to the power 1.3 gives an alpha of 0.41 there,
  // where rim and centre alone would blend straight through 0.5. The alpha has to be worked out on
  // the unit disc, before Place stretches it to `radii`.
  MeshData pool = shape::Lathe({{1, 0}, {0.5f, 0}, {0, 0}}, 10);
  for (Vertex& vertex : pool.vertices)
    vertex.color.a = std::pow(Clamp01(1 - glm::length(vertex.position)), 1.3f);
  prop.pools.Append(pool, Place(centre + kUp * 0.02f, Vec3(0), {radii.x, 1, radii.y}), color);
}

Dressing Guardrail(Random&) {
  Dressing rail;
  rail.Add(Run({{0, 0.42f}, {-0.07f, 0.5f}, {0, 0.58f}, {-0.07f, 0.67f}, {0.03f, 0.74f}}), Vec3(0), kSteel);
  // No post at the far end, since the next run's first post stands there; the spacing of 6.25 m
  // carries on across the join.
  for (float z : {0.0f, kRunLength / 2}) rail.Bar({0.1f, -0.3f, z}, {0.1f, 0.7f, z}, 0.13f, kDarkSteel);
  Paint(rail.lights, {-0.04f, 0.58f, 0}, {0.12f, 0.1f}, Color::Hex(0xFFB627));
  return rail;
}

Dressing Fence(Color color) {
  Dressing fence;
  for (float z : {0.0f, kRunLength / 2}) fence.Box({0.16f, 1.1f, 0.16f}, {0, 0.25f, z}, color);
  for (float y : {0.3f, 0.64f}) fence.Bar({0, y, 0}, {0, y, kRunLength}, 0.06f, color);
  return fence;
}

Dressing Barrier(Random&) {
  Dressing barrier;
  // A dark half from 0 to 6.25 m and a pale one from there to 12.5 m, so the bands keep
  // alternating when barriers are set end to end.
  for (int half = 0; half < 2; ++half) {
    barrier.Add(Run({{-0.3f, 0}, {-0.12f, 0.3f}, {-0.08f, 0.8f}, {0.15f, 0.8f}}, half * kRunLength / 2,
                    (half + 1) * kRunLength / 2),
                Vec3(0), half ? kConcrete : Color::Hex(0xABA9A8));
  }
  Paint(barrier.lights, {0, 0.87f, 0}, {0.16f, 0.14f}, Color::Hex(0xFF8A3C));
  return barrier;
}

Dressing SnowBank(Random& random) {
  Dressing bank;
  shape::Rows rows;
  for (int i = 3; i >= 0; --i) {
    const float z = i * kRunLength / 3;
    // Both ends (i of 0 and 3) are fixed at 0.6 m so that neighbouring banks meet, whatever was
    // drawn for the two rows between. Counting i down lists the far row first, the order that Run
    // uses.
    const float height = i % 3 == 0 ? 0.6f : random.Range(0.45f, 0.95f);
    rows.push_back({{-0.6f, 0, z}, {-0.2f, height * 0.7f, z}, {0.5f, height, z}, {1.8f, -0.1f, z}});
  }
  bank.Add(shape::Faceted(shape::Loft(rows, false)), Vec3(0), Color::Hex(0xF6FAFF));
  return bank;
}

Dressing MarkerPole(Random&) {
  Dressing pole;
  for (int i = 0; i < 3; ++i)
    pole.Bar(kUp * (i * 0.75f), kUp * (i * 0.75f + 0.75f), 0.09f, i % 2 ? kSignWhite : kSignRed);
  return pole;
}

Dressing Lamp(Random&) {
  Dressing lamp;
  // The post starts a metre below the origin, so it still reaches the ground where that lies a
  // little lower.
  lamp.Bar(-kUp, {0, 7.4f, 0}, 0.17f, kSteel);
  lamp.Bar({0, 7.35f, 0}, {-2.4f, 8.3f, 0}, 0.12f, kSteel);
  lamp.Box({1.2f, 0.16f, 0.5f}, {-2.9f, 8.35f, 0}, kDarkSteel);
  return lamp;
}

Dressing LitLamp(Random& random) {
  Dressing lamp = Lamp(random);
  lamp.lights.Append(shape::Box({1, 0.2f, 0.4f}), Place({-2.9f, 8.18f, 0}), kLampLight);
  AddPool(lamp, {-4, 0, 0}, {5.5f, 11}, Color::Hex(0xFFB860, 0.42f));
  return lamp;
}

/// Its wires reach the next one, two runs further on.
Dressing TelegraphPole(Random&) {
  Dressing pole;
  pole.Bar(-kUp, {0, 7.6f, 0}, 0.24f, kTimber);
  pole.Box({2.2f, 0.16f, 0.14f}, {0, 6.9f, 0}, kTimber);
  for (float x : {-0.95f, 0.95f}) {
    pole.Bar({x, 6.95f, 0}, {x, 7.2f, 0}, 0.1f, kSignWhite);
    // Four points at z = 0, 8.33, 16.67 and 25: the ends are at 7.2 m, the top of the white pegs,
    // and the two between at 6.65 m, which makes the sag. With poles at another spacing than 25 m,
    // the wires would miss the next one.
    const auto wire = [x](int i) { return Vec3(x, i % 3 ? 6.65f : 7.2f, i * 2 * kRunLength / 3); };
    for (int i = 0; i < 3; ++i) pole.Bar(wire(i), wire(i + 1), 0.035f, Color::Hex(0x4A3F3A));
  }
  return pole;
}

Dressing RoadSign(Random& random) {
  Dressing sign;
  sign.Bar(-kUp, {0, 2.6f, 0}, 0.09f, kDarkSteel);
  if (random.Chance(0.5f)) {
    PaintDisc(sign.solid, {0, 2.6f, -0.06f}, 0.62f, kSignRed);
    PaintDisc(sign.solid, {0, 2.6f, -0.1f}, 0.46f, kSignWhite);
    for (float x : {-0.14f, 0.14f})
      Paint(sign.solid, {x, 2.6f, -0.14f}, {0.16f, 0.42f}, x < 0 ? kSignRed : kBlack);
  } else {
    Paint(sign.solid, {0, 2.6f, -0.06f}, Vec2(1), Color::Hex(0xFFC533), 45);
    Paint(sign.solid, {0, 2.72f, -0.1f}, {0.14f, 0.46f}, kBlack);
    Paint(sign.solid, {0, 2.33f, -0.1f}, Vec2(0.14f), kBlack);
  }
  return sign;
}

/// An arrow down to a lane, under two lines of lettering too far off to read.
void AddLaneBoard(Dressing& gantry, Random& random, float x, Color color) {
  constexpr float kHeight = 7;
  gantry.Box({5.6f, 2.7f, 0.1f}, {x, kHeight, -0.25f}, kSignWhite);
  Paint(gantry.lights, {x, kHeight, -0.4f}, {5.4f, 2.5f}, color);
  for (float y : {0.72f, 0.15f}) {
    const float length = random.Range(2, 3.4f);
    // The line's left end stays at x - 2.2 whatever its length. At its longest, 3.4, it stops at x
    // + 1.2, clear of the short block that starts at x + 1.6.
    Paint(gantry.lights, {x - 2.2f + length / 2, kHeight + y, -0.5f}, {length, 0.28f}, kSignWhite);
    Paint(gantry.lights, {x + 1.9f, kHeight + y, -0.5f}, {0.6f, 0.28f}, kSignWhite);
  }
  for (float lane : {-1.5f, 1.5f}) {
    // Two strokes rolled 45 degrees either way make a V. Each reaches about 0.24 m sideways from
    // its middle, a little more than the offset of 0.19 m, so the point at the bottom closes.
    for (float side : {-1.0f, 1.0f})
      Paint(gantry.lights, {x + lane + side * 0.19f, kHeight - 0.68f, -0.5f}, {0.68f, 0.16f}, kSignWhite,
            side * 45);
  }
}

Dressing Gantry(Random& random) {
  Dressing gantry;
  for (float x : {-kHalfSpan, kHalfSpan}) gantry.Bar({x, -1, 0}, {x, 7.8f, 0}, 0.36f, kSteel);
  for (float y : {6.4f, 7.6f}) gantry.Bar({-kHalfSpan, y, 0}, {kHalfSpan, y, 0}, 0.18f, kSteel);
  for (int i = 0; i < 12; ++i) {
    const float x = -kHalfSpan + i * kHalfSpan / 6;
    gantry.Bar({x, i % 2 ? 7.6f : 6.4f, 0}, {x + kHalfSpan / 6, i % 2 ? 6.4f : 7.6f, 0}, 0.09f, kSteel);
  }
  AddLaneBoard(gantry, random, -3.3f, Color::Hex(0x1C64B8));
  AddLaneBoard(gantry, random, 3.3f, Color::Hex(0x15855A));
  return gantry;
}

/// A poster of a sun over two hills.
Dressing Billboard(Random& random) {
  Dressing board;
  for (float x : {-2.6f, 2.6f}) board.Bar({x, -2, 0.3f}, {x, 5, 0.3f}, 0.3f, kDarkSteel);
  board.Box({9.4f, 4.6f, 0.3f}, {0, 6, 0}, kSignWhite);
  Paint(board.lights, {0, 6, -0.25f}, {9, 4.2f}, AnyOf(random, {0xF0605A, 0x1FA9C9, 0x7A55D0, 0xF58A2E}));
  PaintDisc(board.lights, {-2.5f, 6.2f, -0.35f}, 1.4f, Color::Hex(0xFFD84D));
  Paint(board.lights, {0, 4.45f, -0.45f}, {9, 1.1f}, Color::Hex(0x23365C));
  Paint(board.lights, {1.8f, 7, -0.35f}, {4.2f, 0.7f}, kSignWhite);
  Paint(board.lights, {1.2f, 5.9f, -0.35f}, {3, 0.4f}, kSignWhite);
  return board;
}

Dressing Overpass(Random& random) {
  constexpr float kLength = 110;
  Dressing bridge;
  bridge.Box({kLength, 0.9f, 9}, {0, 6.6f, 0}, kConcrete);
  bridge.Box({kLength, 0.55f, 0.3f}, {0, 7.3f, -4.5f}, AnyOf(random, {0xE5483F, 0x2F7FC1, 0xF2A230}));
  bridge.Bar({-kLength / 2, 8.2f, -4.5f}, {kLength / 2, 8.2f, -4.5f}, 0.1f, kSteel);
  for (float x = -18; x <= 18; x += 3) bridge.Bar({x, 7.5f, -4.5f}, {x, 8.2f, -4.5f}, 0.1f, kSteel);
  // The inner pair stands 10 m out, beyond the road. Piers reach from -2.5 to 6.5 m, into the
  // deck, whose underside is at 6.15 m.
  for (float x : {-53.0f, -30.0f, -kHalfSpan - 1, kHalfSpan + 1, 30.0f, 53.0f})
    bridge.Box({1.2f, 9, 6}, {x, 2, 0}, kConcrete);
  return bridge;
}

/// One bay of a roof on columns, with a lamp over each half of the road.
Dressing Gallery(Random&) {
  Dressing bay;
  bay.Box({2 * kHalfSpan + 2, 0.7f, kRunLength}, {0, 7.05f, kRunLength / 2}, kConcrete);
  // Frames stand at 0.5 and 6.75 m, so the next bay's first, at 13 m, keeps the same spacing.
  for (float z : {0.5f, 0.5f + kRunLength / 2}) {
    bay.Box({2 * kHalfSpan, 0.6f, 0.7f}, {0, 6.4f, z}, Color::Hex(0xB0ACA4));
    for (float x : {-kHalfSpan, kHalfSpan}) bay.Box({0.7f, 8, 0.7f}, {x, 2.7f, z}, kConcrete);
  }
  for (float x : {-3.4f, 3.4f}) {
    bay.lights.Append(shape::Box({0.5f, 0.14f, 3}), Place({x, 6, 3}), kLampLight);
    AddPool(bay, {x, 0, 3}, {4.5f, 6}, Color::Hex(0xFFC070, 0.26f));
  }
  return bay;
}

/// A portal with fans of cables that reach 60 m either way along the road.
Dressing BridgePylon(Random&) {
  constexpr Color kPaint = Color::Hex(0xF4F1EA);
  Dressing pylon;
  for (float side : {-1.0f, 1.0f}) {
    // Legs lean in by 0.17 m for each metre up: 10 m from the centre at the ground, about 3.5 m at
    // the top. The cross-beams' widths of 14 and 8.6 m follow from this at heights 18 and 34 (2 x
    // 6.94 and 2 x 4.22), so a new slope needs new widths.
    const auto leg = [side](float y) { return Vec3(side * (kHalfSpan + 1 - y * 0.17f), y, 0); };
    pylon.Bar(leg(-4), leg(38), 1.5f, kPaint);
    pylon.Box({1.7f, 2.4f, 1.7f}, leg(38.5f), kSignRed);
    for (int i = 1; i <= 6; ++i) {
      for (float way : {-1.0f, 1.0f})
        pylon.Bar(leg(21 + 2.6f * i), {side * 8.1f, 0, way * 10 * i}, 0.16f, Color::Hex(0xF0705A));
    }
  }
  pylon.Box({14, 1.6f, 1.2f}, {0, 18, 0}, kPaint);
  pylon.Box({8.6f, 1.4f, 1.2f}, {0, 34, 0}, kPaint);
  return pylon;
}

/// A hoop of coloured light over the road.
Dressing NeonArch(Random& random) {
  constexpr int kSides = 10;
  const auto at = [](int i) {
    return Vec3(std::cos(kPi * i / kSides), std::sin(kPi * i / kSides), 0) * (kHalfSpan + 0.3f);
  };
  const Color color = AnyOf(random, {0xFF5FB0, 0x45E0FF, 0xFFC247, 0xA583FF});
  // Bar writes to `solid` alone, so the hoop is built in a spare Dressing and its mesh then
  // becomes the arch's `lights`.
  Dressing hoop, arch;
  for (int i = 0; i < kSides; ++i) hoop.Bar(at(i), at(i + 1), 0.26f, color);
  arch.lights = hoop.solid;
  AddPool(arch, Vec3(0), {8, 4}, color.WithAlpha(0.3f));
  return arch;
}

}  // namespace

std::span<const RoadsideProp> RoadFurniture() {
  // Static, because the returned span points into this array after the call ends. The captureless
  // lambdas turn into plain function pointers and fix the colour that Fence needs. FindProp
  // matches these names exactly, so a renamed prop is no longer found under its old name.
  static constexpr RoadsideProp kProps[] = {
      {"guardrail", Guardrail},
      {"whiteFence", [](Random&) { return Fence(kSignWhite); }},
      {"timberFence", [](Random&) { return Fence(kTimber); }},
      {"barrier", Barrier},
      {"snowBank", SnowBank},
      {"markerPole", MarkerPole},
      {"lamp", Lamp},
      {"litLamp", LitLamp},
      {"telegraphPole", TelegraphPole},
      {"sign", RoadSign},
      {"gantry", Gantry},
      {"billboard", Billboard},
      {"overpass", Overpass},
      {"gallery", Gallery},
      {"bridgePylon", BridgePylon},
      {"neonArch", NeonArch},
  };
  return kProps;
}

}  // namespace kb::race
