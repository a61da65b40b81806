// Trees, bushes and rocks. A tree is three shells, one inside the next, so that it only fills out as the
// camera nears it.

#include "art/shapes.h"
#include "art/world/props/catalogue.h"

namespace kb::outdoors {
namespace {

using shape::Place;

constexpr Color kBark = Color::Hex(0x7E5C40);

struct Leaves {
  Color dark, light;
};
constexpr Leaves kGreen{Color::Hex(0x2F7D43), Color::Hex(0x93CC50)};
constexpr Leaves kDeepGreen{Color::Hex(0x1F6248), Color::Hex(0x55A65A)};
constexpr Leaves kGolden{Color::Hex(0xC8702C), Color::Hex(0xF7C548)};
constexpr Leaves kPink{Color::Hex(0xD9709B), Color::Hex(0xFFCFDF)};

/// Colours it from dark below to light above, and shades it between faceted and round.
MeshData Foliage(MeshData mesh, Leaves leaves, Random& random) {
  const Bounds bounds = mesh.ComputeBounds();
  // One tone for the whole mesh, so that the lumps of one crown differ slightly from each other.
  const float tone = random.Range(0.9f, 1.06f);
  // Colours must be set before Faceted copies the vertices, as the result is made from those
  // copies.
  for (Vertex& vertex : mesh.vertices)
    vertex.color = Shaded(
        Lerp(leaves.dark, leaves.light, InverseLerp(bounds.min.y, bounds.max.y, vertex.position.y)), tone);
  MeshData faceted = shape::Faceted(mesh);
  // Vertex i of the faceted mesh comes from index i of the smooth one, so the face's normal and
  // the round one can be summed. The upward part makes the foliage catch more light from above.
  for (size_t i = 0; i < mesh.indices.size(); ++i) {
    Vec3& normal = faceted.vertices[i].normal;
    normal = glm::normalize(normal + mesh.vertices[mesh.indices[i]].normal + kUp * 0.4f);
  }
  return faceted;
}

/// A lumpy ball of radius about 1, in twenty triangles.
MeshData Lump(Random& random) {
  // Built once and copied for each lump. Five sides give five triangles at each pole and ten
  // between the two rings.
  static const MeshData ball = [] {
    MeshData mesh = shape::Lathe({{0, -0.9f}, {0.95f, -0.42f}, {0.92f, 0.48f}, {0, 0.98f}}, 5);
    for (Vertex& vertex : mesh.vertices) {
      // Half of a side's 72 degrees, so each upper corner stands over the middle of a lower edge,
      // as in an icosahedron. The pole is on the axis, and turning does not move it.
      if (vertex.position.y > 0) vertex.position = FromEuler({0, -36, 0}) * vertex.position;
      vertex.normal = glm::normalize(vertex.position);
    }
    return mesh;
  }();
  MeshData lump = ball;
  for (Vertex& vertex : lump.vertices) {
    // Points on the axis are left alone: where several vertices meet at a pole, each would get a
    // factor of its own and the tip would split open.
    if (OnMap(vertex.position) != Vec2(0)) vertex.position *= random.Range(0.9f, 1.12f);
  }
  return lump;
}

// Leaves the tree set to the plain finish at middle reach. Broadleaf, Pine and Poplar rely on this
// when they add their crown next without another Use.
void AddTrunk(Prop& tree, float radius, float height) {
  tree.Use(Finish::kPlain, Reach::kMiddle)
      .Turn(Vec3(0), {{radius * 1.3f, -0.5f}, {radius * 0.6f, height}}, 4, kBark);
  tree.AddSolid(Vec3(0), {radius * 1.6f, height, radius * 1.6f});
}

// The trunk and one large lump show at middle range; three smaller lumps round it are added only
// for the near view.
Prop Broadleaf(Leaves leaves, Random& random) {
  const float height = random.Range(4.6f, 5.6f), radius = random.Range(2.2f, 2.7f);
  Prop tree;
  AddTrunk(tree, 0.26f, height - 1);
  tree.Add(Foliage(Lump(random), leaves, random), Place(kUp * height, Vec3(0), Vec3(radius)));
  tree.Use(Finish::kPlain, Reach::kNear);
  for (int i = 0; i < 3; ++i) {
    // The lumps are a third of a turn apart, each moved on by up to 50 degrees, so two neighbours
    // are never closer than 70.
    const Vec3 turn(0, 120.f * i + random.Range(0, 50), 0);
    const Vec3 centre = FromEuler(turn) * Vec3(0, height + random.Range(-1.3f, 0.3f), radius * 0.62f);
    tree.Add(Foliage(Lump(random), leaves, random),
             Place(centre, turn, Vec3(radius * random.Range(0.52f, 0.66f))));
  }
  return tree;
}

/// One that grows in the open, and so is seen from afar.
Prop WildBroadleaf(Leaves leaves, Random& random) {
  Prop tree = Broadleaf(leaves, random);
  // The core has a fixed size, set near the smallest crown: at height 4.6 and radius 2.2 the
  // lump's lower pole is at about 2.6, where the core begins.
  const MeshData core = shape::Lathe({{0, 2.6f}, {2.2f, 5.3f}, {0, 6.9f}}, 3);
  // The core has not been through Foliage and so carries no leaf colours; it gets one halfway
  // between dark and light.
  tree.Use(Finish::kPlain, Reach::kLong).Add(core, Mat4(1), Lerp(leaves.dark, leaves.light, 0.5f));
  return tree;
}

Prop Pine(const PropStyle& style) {
  const float height = style.random.Range(9, 12.5f);
  Prop tree;
  AddTrunk(tree, 0.28f, 3);
  // `from` and `to` are shares of the tree's height: in a tree of 10, the lowest tier goes from
  // 1.6 to 6.6. A tier lands in whichever finish and reach the tree was last set to, so the order
  // of Use and these calls matters.
  const auto tier = [&](float radius, float from, float to, int sides) {
    tree.Add(
        Foliage(shape::Lathe({{radius, from * height}, {0, to * height}}, sides), kDeepGreen, style.random),
        Place(Vec3(0), {0, style.random.Range(0, 60), 0}));
  };
  tier(3, 0.16f, 0.66f, 7);
  tier(2.35f, 0.4f, 0.84f, 6);
  tier(1.55f, 0.64f, 1.02f, 5);
  tree.Use(Finish::kPlain, Reach::kFar);
  // The far view makes do with one four-sided cone. It is narrower than the lowest tier, 2.2
  // against 3, and ends below the top one, so up close the three tiers mostly hide it.
  tier(2.2f, 0.17f, 1, 4);
  return tree;
}

Prop Poplar(const PropStyle& style) {
  const float height = style.random.Range(10, 13);
  Prop tree;
  AddTrunk(tree, 0.22f, 2);
  const MeshData crown =
      shape::Lathe({{0, 1.1f}, {1.35f, height * 0.26f}, {1.15f, height * 0.62f}, {0, height}}, 6);
  // The crown pairs the dark of one green with the light of another, for a stronger contrast from
  // foot to tip.
  tree.Add(Foliage(crown, {kDeepGreen.dark, kGreen.light}, style.random));
  tree.Use(Finish::kPlain, Reach::kFar)
      .Add(Foliage(shape::Lathe({{1.2f, 2.4f}, {0, height}}, 3), kDeepGreen, style.random));
  return tree;
}

/// An arching leaf along +z, folded along its rib and seen from both sides.
void AddFrond(Prop& palm, const Mat4& place, Color color) {
  const auto at = [&](float x, float y, float z) { return Vec3(place * Vec4(x, y, z, 1)); };
  // The rib lies 0.4 higher than the two edges, which makes the fold, and the tip hangs below the
  // root.
  const Vec3 root = at(0, 0, 0), rib = at(0, 0.75f, 1.7f), tip = at(0, -0.35f, 3.6f);
  const Vec3 left = at(-0.6f, 0.35f, 1.8f), right = at(0.6f, 0.35f, 1.8f);
  // Two quads make the folded upper side. The third is wound the other way to be seen from below,
  // and it does without the rib.
  palm.Quad(root, left, tip, rib, color);
  palm.Quad(root, rib, tip, right, Shaded(color, 0.9f));
  palm.Quad(left, root, right, tip, color);
}

Prop Palm(const PropStyle& style) {
  constexpr int kFronds = 11;
  const float height = style.random.Range(7, 9.5f), lean = style.random.Range(0.004f, 0.014f);
  MeshData trunk = shape::Lathe({{0.32f, -0.3f}, {0.2f, height * 0.4f}, {0.15f, height}}, 4);
  // The trunk bends with the square of the height, so it stands upright at the foot and leans more
  // towards the top. A lean of 0.01 moves the top of a 9 metre palm by 0.81.
  for (Vertex& vertex : trunk.vertices) vertex.position.x += lean * vertex.position.y * vertex.position.y;

  Prop palm;
  palm.Use(Finish::kPlain, Reach::kMiddle).Add(trunk, Mat4(1), Color::Hex(0xB08D64));
  for (int i = 0; i < kFronds; ++i) {
    const bool isUpper = i % 2 == 0;
    // A negative pitch lifts the frond and a positive one lets it droop. With an odd number of
    // fronds, the last and the first are both upper ones.
    const Vec3 turn((isUpper ? -22 : 16) + style.random.Range(-8, 8), 360.f * i / kFronds, 0);
    // The crown's x uses the same formula as the trunk's bend; change one and the fronds part from
    // the trunk.
    AddFrond(palm, Place({lean * height * height, height - 0.1f, 0}, turn),
             Lerp(kGreen.dark, kGreen.light, isUpper ? 0.8f : 0.45f));
  }
  // The solid is upright and only 4 high. Up to there the trunk strays by 0.014 * 16, or 0.22 at
  // most.
  palm.AddSolid(Vec3(0), {0.45f, 4, 0.45f});
  return palm;
}

Prop Bush(const PropStyle& style) {
  const float radius = style.random.Range(0.8f, 1.4f);
  Prop bush;
  // The centre is at 0.4 of the radius while the lump reaches down about twice as far, so the bush
  // is partly in the ground and shows no gap under it.
  bush.Use(Finish::kPlain, Reach::kMiddle)
      .Add(Foliage(Lump(style.random), style.random.Chance(0.2f) ? kPink : kGreen, style.random),
           Place(kUp * (0.4f * radius), Vec3(0), Vec3(1.25f, 0.85f, 1.1f) * radius));
  return bush;
}

Prop Rock(const PropStyle& style) {
  const Vec3 size = Vec3(1.3f, 0.85f, 1) * style.random.Range(0.9f, 2.2f);
  Prop rock;
  rock.Use(Finish::kPlain, Reach::kMiddle)
      .Add(shape::Faceted(Lump(style.random)), Place(kUp * 0.2f, Vec3(0), size), Color::Hex(0xA7A499));
  // The lump is nearly twice `size` across and the solid 1.3 times, so the ragged edge lies
  // outside it.
  rock.AddSolid(Vec3(0), size * Vec3(1.3f, 0.9f, 1.3f));
  return rock;
}

/// A few tufts of grass in flower.
Prop Flowers(const PropStyle& style) {
  constexpr Color kPetals[] = {Color::Hex(0xFFFFFF), Color::Hex(0xFFD84A), Color::Hex(0xFF6B5E),
                               Color::Hex(0xB98CF2)};
  // Int leaves out its upper bound, so the array's size is the right one to pass.
  const Color petals = kPetals[style.random.Int(0, std::size(kPetals))];
  Prop flowers;
  flowers.Use(Finish::kPlain, Reach::kNear);
  for (int i = 0; i < 4; ++i) {
    const Vec3 spot(style.random.Range(-1.3f, 1.3f), -0.05f, style.random.Range(-1.3f, 1.3f));
    // The tuft widens upwards to height 0.42, and the blossom starts there, slightly wider, to
    // cover its open top.
    flowers.Turn(spot, {{0.02f, 0}, {0.15f, 0.42f}}, 3, kGreen.light);
    flowers.Turn(spot, {{0.17f, 0.42f}, {0, 0.56f}}, 3, petals);
  }
  return flowers;
}

}  // namespace

// A kind's maker is a plain function pointer. These lambdas capture nothing and so convert to one,
// which lets a single function serve two kinds with different leaves.
PropKinds Plants() {
  return {{"streetTree", [](const PropStyle& style) { return Broadleaf(kGreen, style.random); }},
          {"blossom", [](const PropStyle& style) { return Broadleaf(kPink, style.random); }},
          {"oak", [](const PropStyle& style) { return WildBroadleaf(kGreen, style.random); }},
          {"maple", [](const PropStyle& style) { return WildBroadleaf(kGolden, style.random); }},
          {"pine", Pine},
          {"poplar", Poplar},
          {"palm", Palm},
          {"bush", Bush},
          {"rock", Rock},
          {"flowers", Flowers}};
}

}  // namespace kb::outdoors
