// What grows and lies beside the race's road: trees, cacti and rocks.
#include "art/props.h"
#include "art/race/roadside.h"
#include "art/shapes.h"

namespace kb::race {
namespace {

using shape::Faceted;
using shape::Lathe;

constexpr Color kSnow = Color::Hex(0xF6FAFF);
constexpr Color kBark = Color::Hex(0x6E5038);
constexpr std::uint32_t kStrata[] = {0xC9683C, 0xB5512F, 0xE08E55, 0xC25C36, 0xD97A45, 0xEBAA6E};

/// A rough ball of radius 1, from `low` in colour at its middle to `high` on top.
MeshData Lump(Random& random, Color low, Color high) {
  MeshData lump = Lathe({{0.7f, -0.6f}, {1, 0.05f}, {0.68f, 0.68f}, {0, 0.95f}}, 6);
  for (Vertex& vertex : lump.vertices) {
    vertex.color = Lerp(low, high, vertex.position.y);
    // The vertices move before Faceted splits them, so neighbouring triangles stay joined. The tip
    // at 0.95 is left alone, and the colour is taken first, from the height before the shift.
    if (vertex.position.y < 0.9f) vertex.position *= random.Range(0.8f, 1.15f);
  }
  return Faceted(lump);
}

Dressing Boulder(Random& random, std::uint32_t low, std::uint32_t high) {
  return {.solid = Lump(random, Color::Hex(low), Color::Hex(high))};
}

Dressing Bush(Random& random) {
  Dressing bush;
  bush.Add(Lump(random, Color::Hex(0x3C8A45), AnyOf(random, {0x9BCF55, 0xFF7FA8, 0x7DBF4E})), kUp * 0.3f);
  return bush;
}

Dressing Broadleaf(Random& random) {
  Dressing tree;
  tree.Bar(-kUp, kUp * 3.0f, 0.32f, kBark);
  const Color light = AnyOf(random, {0x9BCF55, 0x7DBF4E, 0xB5D45A});
  tree.Add(Lump(random, Color::Hex(0x3C8A45), light), {0, 4.4f, 0}, kWhite, Vec3(2.1f));
  tree.Add(Lump(random, Color::Hex(0x357D42), light), {1.2f, 3.2f, 0.3f}, kWhite, Vec3(1.4f));
  tree.Add(Lump(random, Color::Hex(0x357D42), light), {-1.1f, 3.3f, -0.5f}, kWhite, Vec3(1.5f));
  return tree;
}

Dressing Cypress(Random& random) {
  Dressing tree;
  // Stretched five times upwards, the lump has its lowest ring at 2.6 - 0.6 * 5 = -0.4 before
  // roughening and its tip at 7.35, so it goes without a trunk.
  tree.Add(Lump(random, Color::Hex(0x24603F), Color::Hex(0x4E9A55)), kUp * 2.6f, kWhite, {1, 5, 1});
  return tree;
}

/// Three tiers, each white above and green at its hem.
Dressing SnowyPine(Random& random) {
  Dressing pine;
  pine.Bar(-kUp, kUp * 1.6f, 0.34f, kBark);
  const Color green = AnyOf(random, {0x1F5C4A, 0x276B4F, 0x1B5048});
  for (int tier = 0; tier < 3; ++tier) {
    // The feet are at 1.2, 3.1 and 5 m while a tier is 3.2 m high, so each of the upper two covers
    // the tip of the one below.
    const Vec3 foot = kUp * (1.2f + tier * 1.9f);
    const Vec3 scale = Vec3(2.3f - tier * 0.55f, 3.2f, 2.3f - tier * 0.55f);
    pine.Add(Faceted(Lathe({{0, 0.05f}, {1, 0}, {0.66f, 0.33f}}, 6)), foot, green, scale);
    // The snow starts at 0.31, a little lower and wider than where the green ends at 0.33, so no
    // gap shows between them.
    pine.Add(Faceted(Lathe({{0.7f, 0.31f}, {0, 1}}, 6)), foot, kSnow, scale);
  }
  return pine;
}

Dressing Cactus(Random& random) {
  const Color green = AnyOf(random, {0x4F9150, 0x5FA055, 0x458556});
  // It starts 0.2 m below its foot, to sink into the ground or the elbow, and closes in a point
  // one radius above `height`.
  const auto limb = [](float radius, float height) {
    return Lathe(
        {{radius * 0.8f, -0.2f}, {radius, height * 0.5f}, {radius * 0.85f, height}, {0, height + radius}}, 6);
  };
  Dressing cactus;
  cactus.Add(limb(0.36f, random.Range(4, 5.2f)), Vec3(0), green);
  for (float side : {-1.0f, 1.0f}) {
    const Vec3 elbow(side * 1.05f, random.Range(1.7f, 2.9f), 0);
    cactus.Bar({0, elbow.y - 0.35f, 0}, elbow, 0.36f, green);
    cactus.Add(limb(0.26f, random.Range(0.9f, 1.5f)), elbow, green);
  }
  return cactus;
}

/// Bands of red rock, from (radius, height) points listed upwards.
Dressing LayeredRock(Random& random, const std::vector<Vec2>& profile) {
  constexpr int kSides = 8;
  MeshData rock = Lathe(profile, kSides);
  float bulges[kSides];
  for (float& bulge : bulges) bulge = random.Range(0.75f, 1.2f);
  for (size_t i = 0; i < rock.vertices.size(); ++i) {
    // Lathe lists its vertices ring by ring, so i % kSides is the side. One bulge per side for all
    // rings makes ridges that run the whole height; y is left alone to keep the bands level.
    const float bulge = bulges[i % kSides] * random.Range(0.96f, 1.04f);
    rock.vertices[i].position *= Vec3(bulge, 1, bulge);
  }
  rock = Faceted(rock);
  // A band between two profile points is kSides quads of 6 vertices, 48 in all, so vertex 100 lies
  // in band 2. The colours start over after six bands.
  for (size_t i = 0; i < rock.vertices.size(); ++i)
    rock.vertices[i].color = Color::Hex(kStrata[i / (6 * kSides) % std::size(kStrata)]);
  return {.solid = rock};
}

Dressing Butte(Random& random) {
  return LayeredRock(random, {{24, -3}, {14, 7}, {12.5f, 13}, {12.6f, 16}, {11.5f, 24}, {11, 27}, {0, 28}});
}

Dressing Hoodoo(Random& random) {
  return LayeredRock(
      random, {{3.2f, -1}, {1.9f, 2.5f}, {1.3f, 6}, {1.1f, 8}, {2.1f, 8.8f}, {1.8f, 10.2f}, {0, 10.8f}});
}

Dressing RockArch(Random& random) {
  constexpr int kSteps = 10, kSides = 6;
  shape::Rows rows(kSteps + 1);
  for (int step = 0; step <= kSteps; ++step) {
    const float angle = kPi * step / kSteps;
    const Vec3 out(std::cos(angle), std::sin(angle), 0);
    // A leg is 5.5 m in girth at its foot, where out.y is 0, and thins to 2 m at the top.
    const float girth = Lerp(5.5f, 2.0f, std::pow(std::abs(out.y), 0.7f));
    for (int side = 0; side < kSides; ++side) {
      const float round = 2 * kPi * side / kSides;
      const Vec3 across = out * std::sin(round) + kForward * std::cos(round) * 1.4f;
      // Sunk by 1 m to bury the feet. At its thickest a foot reaches in to 16 - 5.5 * 1.1 = 9.95
      // m, so at scale 1 an arch centred on the road clears the half width of 7.7 m.
      rows[step].push_back(out * Vec3(16, 16, 0) - kUp + across * girth * random.Range(0.85f, 1.1f));
    }
  }
  MeshData arch = Faceted(shape::Loft(rows, true));
  for (size_t i = 0; i < arch.vertices.size(); ++i) {
    // The step is mirrored below to colour both legs alike: 0 and 9 take the first colour, 4 and 5
    // the fifth.
    const size_t step = i / (6 * kSides);
    arch.vertices[i].color = Color::Hex(kStrata[std::min(step, kSteps - 1 - step)]);
  }
  return {.solid = arch};
}

}  // namespace

// Map files call props by name, and ReadRow fails on one that is not found, so renaming a prop
// means changing its maps too.
std::span<const RoadsideProp> Nature() {
  static constexpr RoadsideProp kProps[] = {
      {"palm", [](Random& random) { return Dressing{.solid = MakePalm(random)}; }},
      {"tree", Broadleaf},
      {"cypress", Cypress},
      {"bush", Bush},
      {"pine", SnowyPine},
      {"cactus", Cactus},
      {"scrub", [](Random& random) { return Boulder(random, 0x7E8446, 0xB3B064); }},
      {"greyRock", [](Random& random) { return Boulder(random, 0x85878C, 0xC4C0B6); }},
      {"redRock", [](Random& random) { return Boulder(random, 0xB5512F, 0xE59A60); }},
      {"snowyRock", [](Random& random) { return Boulder(random, 0x5C6678, 0xFFFFFF); }},
      {"butte", Butte},
      {"hoodoo", Hoodoo},
      {"rockArch", RockArch},
  };
  return kProps;
}

}  // namespace kb::race
