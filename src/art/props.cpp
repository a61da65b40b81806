/*
 * Models small props and landscape by appending simple shapes, placed and coloured, to one mesh.
 * The plants and the hill start from a regular shape and move its vertices at random, drawing from
 * the caller's Random, so its state shapes the result and moves on with each call. Colours that
 * depend on height are set before the vertices move, and faceting comes after.
 */
#include "art/props.h"

#include "art/shapes.h"

namespace kb {
namespace {

using shape::Place;

constexpr Color kIron = Color::Hex(0x24404A);
constexpr Color kBark = Color::Hex(0x8A6647);
constexpr Color kWood = Color::Hex(0xC98B4E);
constexpr Color kDarkLeaf = Color::Hex(0x3C8A45);
constexpr Color kLightLeaf = Color::Hex(0x9BCF55);

/// A lumpy ball of leaves, lighter on top.
MeshData Clump(Random& random, int segments) {
  MeshData clump = shape::Sphere(segments);
  for (Vertex& vertex : clump.vertices) {
    // The sphere's height runs from -1 to 1, which this maps to 0..1 before the vertex is moved.
    vertex.color = Lerp(kDarkLeaf, kLightLeaf, 0.5f + vertex.position.y / 2);
    // Vertices that meet at a pole have to move together, so they take a fixed factor; random ones
    // would pull the tip apart.
    const bool isPole = std::abs(vertex.position.y) == 1;
    vertex.position *= isPole ? 0.9f : random.Range(0.88f, 1.1f);
  }
  return shape::Faceted(clump);
}

/// A leaf that arches out along +z, folded along its rib, with both of its sides.
MeshData Frond() {
  constexpr int kSteps = 5;
  shape::Rows rows;
  for (int i = 0; i <= kSteps; ++i) {
    const float t = static_cast<float>(i) / kSteps;
    // The rib rises to about 0.33 near t = 0.39, then falls to -0.5 at its tip, 2.6 out.
    const Vec3 rib(0, 1.7f * t - 2.2f * t * t, 2.6f * t);
    // The width starts at about 0.1, swells to 0.4 near the middle and ends in a point.
    const float halfWidth = 0.4f * std::sin(kPi * (0.08f + 0.92f * t));
    // The fourth point, 0.04 under the rib, closes the row into a thin loop, which gives the leaf
    // an underside.
    rows.push_back({rib + Vec3(halfWidth, -halfWidth * 0.6f, 0), rib,
                    rib + Vec3(-halfWidth, -halfWidth * 0.6f, 0), rib - Vec3(0, 0.04f, 0)});
  }
  return shape::Faceted(shape::Loft(rows, true));
}

}  // namespace

MeshData MakeTree(Random& random) {
  MeshData tree;
  tree.Append(shape::Lathe({{0.2f, 0}, {0.13f, 0.4f}, {0.09f, 3}}, 7), Mat4(1), kBark);
  tree.Append(Clump(random, 8), Place({0, 4, 0}, Vec3(0), Vec3(1.25f)));
  for (int i = 0; i < 3; ++i) {
    // Random turns of up to 60 on top of steps of 120 keep neighbouring clumps at least 60 degrees
    // apart.
    const Vec3 turn(0, 120.f * i + random.Range(0, 60), 0);
    const Vec3 centre = FromEuler(turn) * Vec3(0, random.Range(2.9f, 3.5f), 0.8f);
    tree.Append(Clump(random, 7), Place(centre, turn, Vec3(random.Range(0.75f, 0.95f))));
  }
  return tree;
}

MeshData MakePalm(Random& random) {
  const float height = random.Range(5.5f, 7);
  const float lean = random.Range(-0.02f, 0.02f);
  MeshData trunk = shape::Lathe({{0.26f, 0},
                                 {0.18f, height * 0.15f},
                                 {0.15f, height * 0.45f},
                                 {0.13f, height * 0.75f},
                                 {0.13f, height}},
                                6);
  // The shift grows with the square of the height, so the foot stays put and the trunk curves. A
  // lean of 0.02 on a height of 7 moves the top by 0.98; the fronds below use the same formula to
  // stay attached.
  for (Vertex& vertex : trunk.vertices) vertex.position.x += lean * vertex.position.y * vertex.position.y;

  MeshData palm;
  palm.Append(trunk, Mat4(1), Color::Hex(0xA8845C));
  const MeshData frond = Frond();
  constexpr int kFronds = 10;
  for (int i = 0; i < kFronds; ++i) {
    const bool isUpper = i % 2 == 0;
    // Even fronds are raised by about 28 degrees and are lighter, odd ones droop slightly.
    const Vec3 turn((isUpper ? -28 : 6) + random.Range(-8, 8), 360.f * i / kFronds, 0);
    palm.Append(frond, Place({lean * height * height, height - 0.1f, 0}, turn),
                Lerp(kDarkLeaf, kLightLeaf, isUpper ? 0.7f : 0.3f));
  }
  return palm;
}

MeshData MakeStreetLamp() {
  MeshData lamp;
  lamp.Append(shape::Lathe({{0.15f, 0}, {0.11f, 0.7f}, {0.055f, 0.85f}, {0.04f, 3.6f}, {0.13f, 3.75f}}, 8),
              Mat4(1), kIron);
  // The lantern glass shares its end heights with the post and the cap. Lamp in the parking
  // scenery fits a glowing shell round it by these numbers.
  lamp.Append(shape::Faceted(shape::Lathe({{0.13f, 3.75f}, {0.23f, 4.2f}}, 6)), Mat4(1),
              Color::Hex(0xFFF3CF));
  lamp.Append(shape::Faceted(shape::Lathe({{0, 4.2f}, {0.3f, 4.2f}, {0.06f, 4.42f}, {0, 4.6f}}, 6)), Mat4(1),
              kIron);
  return lamp;
}

MeshData MakeBench() {
  MeshData bench;
  // Each step lays one seat slat and one back slat. The back slats move 0.2 backwards per unit of
  // height, close to the tangent of their 11 degree tilt, so they lie in one plane.
  for (float step : {0.f, 0.15f, 0.3f}) {
    bench.Append(shape::Box({1.7f, 0.04f, 0.125f}), Place({0, 0.45f, step - 0.18f}), kWood);
    bench.Append(shape::Box({1.7f, 0.115f, 0.04f}), Place({0, 0.58f + step, 0.22f + step * 0.2f}, {11, 0, 0}),
                 kWood);
  }
  for (float x : {-0.7f, 0.7f}) {
    bench.Append(shape::Box({0.06f, 0.43f, 0.06f}), Place({x, 0.215f, -0.18f}), kIron);
    bench.Append(shape::Box({0.06f, 0.06f, 0.44f}), Place({x, 0.4f, 0}), kIron);
    bench.Append(shape::Box({0.06f, 0.94f, 0.06f}), Place({x, 0.46f, 0.24f}, {11, 0, 0}), kIron);
  }
  return bench;
}

MeshData MakePlanter(Random& random) {
  MeshData planter;
  planter.Append(shape::BevelledBox({1.3f, 0.48f, 0.55f}, 0.04f), Place({0, 0.22f, 0}), Color::Hex(0xC9704B));
  for (float x : {-0.38f, 0.f, 0.38f}) {
    planter.Append(Clump(random, 6), Place({x, 0.6f, 0}, Vec3(0), Vec3(0.32f)));
    for (int i = 0; i < 4; ++i) {
      // A negative pitch raises the direction, so blooms sit on the upper side of the shrub. At
      // 0.3 from its centre they are partly sunk in the leaves.
      const Vec3 bloom =
          Vec3(x, 0.6f, 0) + FromEuler({random.Range(-70, -10), random.Range(0, 360), 0}) * kForward * 0.3f;
      planter.Append(shape::Sphere(4), Place(bloom, Vec3(0), Vec3(0.055f)),
                     Color::Hex(i % 2 ? 0xFF7FA8 : 0xFFE27A));
    }
  }
  return planter;
}

MeshData MakeRailing(float length) {
  constexpr float kPostPitch = 2.5f;
  MeshData railing;
  for (float height : {0.55f, 1.f})
    railing.Append(shape::Box({0.07f, 0.08f, length}), Place({0, height, length / 2}));
  // Posts start at 0. A length of 5 gets one at both ends, while 6 has them at 0, 2.5 and 5 and
  // the rails run on alone.
  for (float z = 0; z <= length; z += kPostPitch)
    railing.Append(shape::Box({0.13f, 1.12f, 0.13f}), Place({0, 0.56f, z}));
  return railing;
}

MeshData MakeKerbStone(float length, float height) {
  // The chamfer is on the -x edge. `height` must exceed 0.03, and neither the underside nor the
  // ends get faces.
  const auto section = [height](float z) {
    return std::vector<Vec3>{
        {-0.12f, 0, z}, {-0.11f, height - 0.03f, z}, {-0.08f, height, z}, {0.12f, height, z}, {0.12f, 0, z}};
  };
  return shape::Faceted(shape::Loft({section(length), section(0)}, false));
}

MeshData MakeSailingBoat() {
  MeshData boat;
  boat.Append(shape::Cylinder(0.7f, 1, 0.9f, 8), Place(Vec3(0), Vec3(0), {3.6f, 1, 1.1f}));
  // A four-sided cone, flattened to 0.1 in z when placed, gives a triangular sail that can be seen
  // from both sides.
  const MeshData sail = shape::Faceted(shape::Cylinder(1, 0, 1, 4));
  boat.Append(sail, Place({-1.1f, 1.3f, 0}, {0, 0, -9}, {2, 7.5f, 0.1f}));
  boat.Append(sail, Place({2, 1.3f, 0}, {0, 0, 14}, {1.2f, 6, 0.1f}), Color::Hex(0xFF8A5C));
  return boat;
}

MeshData MakeHill(Random& random, Color foot, Color peak) {
  MeshData hill = shape::Lathe({{1, 0}, {0.78f, 0.26f}, {0.55f, 0.6f}, {0.28f, 0.88f}, {0, 1}}, 14);
  for (Vertex& vertex : hill.vertices) {
    vertex.color = Lerp(foot, peak, vertex.position.y);
    // The tip is left alone and stays the highest point: the ring below reaches at most 0.88 *
    // 1.12 = 0.99. The foot has height 0, so it stays on the ground.
    if (vertex.position.y < 1)
      vertex.position *= Vec3(random.Range(0.9f, 1.1f), random.Range(0.82f, 1.12f), 1);
  }
  return shape::Faceted(hill);
}

}  // namespace kb
