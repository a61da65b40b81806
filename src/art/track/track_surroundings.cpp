/*
 * Fills the land round the track with props from a file, woods and two rings of hills. PlaceProps
 * must run before PlantTrees, because it collects the clearings that the trees keep out of. The
 * steps share one Random with a fixed seed, so a change in the number of draws in one step alters
 * what the later ones produce.
 */
#include "art/props.h"
#include "art/shapes.h"
#include "art/track/track_model.h"
#include "art/track/track_plan.h"
#include "art/world/path.h"
#include "art/world/picture_sheet.h"
#include "art/world/props/catalogue.h"
#include "engine/assets/assets.h"

namespace kb::track {
namespace {

using namespace outdoors;

/// Each row of the file puts a prop at a place, or `count` of them a `step` apart.
void PlaceProps(Scenery& scenery, Random& random, std::vector<Vec2>& clearings) {
  const auto point = [](const AssetValue& pair) {
    return Vec2(pair.Items()[0].Float(), pair.Items()[1].Float());
  };
  for (const AssetValue& row : AssetValue::Load("track/props.json")["props"].Items()) {
    const PropMaker make = FindProp(row["kind"].Text());
    if (!make) row["kind"].Fail("is not a kind of prop");
    PropStyle style{random};
    if (row.Has("color")) style.color = row["color"].AsColor();
    if (row.Has("sign")) style.sign = SignCell(row["sign"]);
    const auto number = [&row](const char* key, float otherwise) {
      return row.Has(key) ? row[key].Float() : otherwise;
    };
    const Vec2 step = row.Has("step") ? point(row["step"]) : Vec2(0);
    // The prop is made anew for each place, while height, yaw and scale are the same along the
    // row. Without a `step`, the whole count lands on one spot.
    for (float i = 0; i < number("count", 1); ++i) {
      const Vec2 place = point(row["at"]) + step * i;
      scenery.Add(Zone::kLand, make(style), Raised(place, number("height", 0)), number("yaw", 0),
                  number("scale", 1));
      // The presence of the key is what counts, whatever its value.
      if (row.Has("clearing")) clearings.push_back(place);
    }
  }
}

/// Woods that thin out away from the barrier, and a copse within the circuit.
void PlantTrees(Scenery& scenery, Random& random, const std::vector<Vec2>& clearings, const Path& circuit) {
  // Repeats set the odds: three in eight are oaks and two in eight pines.
  constexpr const char* kKinds[] = {"oak", "oak", "oak", "pine", "pine", "poplar", "maple", "bush"};
  constexpr Rect kWoods{{-420, -150}, {200, 1620}};
  constexpr float kSpacing = 14, kVerge = 6, kDepth = 90, kClearing = 27, kRunOff = 19;  // m
  // Closing the path joins the two ends of the barrier across the wall, so that inside and outside
  // are defined.
  const Path boundary{{std::begin(kBoundary), std::end(kBoundary)}, true};
  for (float z = kWoods.min.y; z < kWoods.max.y; z += kSpacing) {
    for (float x = kWoods.min.x; x < kWoods.max.x; x += kSpacing) {
      // Places move up to 5 m each way on a 14 m grid, so neighbours in a row stay at least 4 m
      // apart. The braces fix the order of the two draws.
      const Vec2 place{x + random.Range(-5, 5), z + random.Range(-5, 5)};
      const float distance = boundary.DistanceTo(place);
      const auto near = [place](Vec2 clearing) { return glm::distance(place, clearing) < kClearing; };
      const bool inside = boundary.Encloses(place);
      const bool infield = inside && circuit.Encloses(place) && circuit.DistanceTo(place) > kRunOff;
      // The middle test drops places that are inside the barrier but not in the circuit's infield.
      if (distance < kVerge || inside != infield || std::ranges::any_of(clearings, near)) continue;
      // Outside, the chance falls with distance: 0.375 at 45 m and nothing from 90 m on.
      if (!random.Chance(infield ? 0.5f : 0.75f * (1 - distance / kDepth))) continue;
      Prop tree = FindProp(kKinds[random.Int(0, std::size(kKinds))])({random});
      // Trees beyond the barrier are out of a car's reach and need no solids.
      if (!inside) tree.solids.clear();
      // Drawn in its own statement, because C++ sets no order for two draws among a call's
      // arguments.
      const Degrees yaw = random.Range(0, 360);
      scenery.Add(Zone::kLand, tree, Raised(place), yaw, random.Range(1, 1.6f));
    }
  }
}

struct HillRing {
  int count;
  Vec2 reach;  ///< The half axes of the oval that they stand on.
  float radius, height;
  Color foot, peak;
};

void RaiseHills(Scenery& scenery, Random& random) {
  constexpr HillRing kRings[] = {{30, {760, 1330}, 230, 62, Color::Hex(0x4F9444), Color::Hex(0x8DBB55)},
                                 {24, {1400, 1900}, 520, 270, Color::Hex(0x3C7A58), Color::Hex(0x93A3A8)}};
  Prop hills;
  // The hills must keep to one finish, as the first mesh alone is handed on at the end.
  hills.Use(Finish::kPlain, Reach::kFar);
  for (const HillRing& ring : kRings) {
    for (int i = 0; i < ring.count; ++i) {
      // Even steps, each shifted by up to 0.3 of a step: with 30 hills that is 12 degrees, give or
      // take 3.6.
      const float angle = 2 * kPi * (i + random.Range(-0.3f, 0.3f)) / ring.count;
      const Vec2 place = kStraight.Centre() + ring.reach * Vec2(std::sin(angle), std::cos(angle));
      const Vec3 size(ring.radius, ring.height * random.Range(0.55f, 1.3f), ring.radius);
      // Lowered by 1 m, so that a hill's foot sinks into the level ground.
      const Mat4 transform = shape::Place(Raised(place, -1), {0, random.Range(0, 360), 0}, size);
      hills.Add(MakeHill(random, ring.foot, ring.peak), transform);
    }
  }
  // As a finish of the ground they cast no shadow, and so stay out of the shadow pass.
  scenery.batches[{Zone::kCountryside, {Finish::kSoil, Reach::kFar}, 0, 0}].Append(
      hills.meshes.begin()->second);
}

}  // namespace

void AddSurroundings(Scenery& scenery, const Path& circuit) {
  Random random(7);
  std::vector<Vec2> clearings;
  PlaceProps(scenery, random, clearings);
  PlantTrees(scenery, random, clearings, circuit);
  RaiseHills(scenery, random);
}

}  // namespace kb::track
