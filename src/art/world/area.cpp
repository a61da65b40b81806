/*
 * Turns the world's JSON files into scenery. MakeScenery adds terrain and roads, then loads each
 * listed area, and AddArea reads its city grid, slabs, paint and props in turn. The Read functions
 * return a prop in world coordinates, so it is added without a place, while AddProps makes props
 * about their own origin and sets each on a spot. Bad names are reported through Fail on the entry
 * that holds them.
 */
#include "art/world/area.h"

#include "art/world/city.h"
#include "art/world/markings.h"
#include "art/world/picture_sheet.h"
#include "art/world/placement.h"
#include "art/world/props/catalogue.h"
#include "art/world/roads.h"
#include "art/world/terrain.h"
#include "engine/assets/assets.h"

namespace kb::outdoors {
namespace {

// A missing list counts as an empty one, so callers can loop or test without asking first.
std::vector<AssetValue> ItemsOr(const AssetValue& file, std::string_view key) {
  return file.Has(key) ? file[key].Items() : std::vector<AssetValue>{};
}

Color ColorOr(const AssetValue& entry, Color otherwise) {
  return entry.Has("color") ? entry["color"].AsColor() : otherwise;
}

/// Level ground at height 0, whose walls go down to the sea bed; or a pavement on such ground.
Prop ReadSlab(const AssetValue& entry) {
  constexpr float kDepth = 10;
  const Rect rect = ReadRect(entry["rect"]);
  const std::string surface = entry["surface"].Text();
  Prop slab;
  if (surface == "pavement") {
    // A pavement returns early: it gets neither side walls nor the solid made below.
    AddPavement(slab, rect, ColorOr(entry, kWhite));
    return slab;
  }
  if (surface != "asphalt" && surface != "concrete")
    entry["surface"].Fail("must be asphalt, concrete or pavement");
  AddFloor(slab, surface == "asphalt" ? Finish::kAsphalt : Finish::kConcrete, rect, 0,
           ColorOr(entry, kWhite));
  // In this order each side's first corner is on the left when seen from outside, which turns the
  // walls outwards.
  const Vec3 corners[] = {
      Raised(rect.min), {rect.max.x, 0, rect.min.y}, Raised(rect.max), {rect.min.x, 0, rect.max.y}};
  slab.Use(Finish::kConcrete, Reach::kFar);
  for (int i = 0; i < 4; ++i) {
    const Vec3 left = corners[i], right = corners[(i + 1) % 4], down = kUp * -kDepth;
    // The texture repeats every 10 m along the wall and spans its depth once: a 25 m side runs to
    // 2.5.
    slab.Quad(left, right, right + down, left + down, Color::Hex(0xA9A69C),
              {{0, 0}, {glm::distance(left, right) / kDepth, 1}});
  }
  // Starts 10 m down and is 10 m tall, so its top is level with the floor at height 0.
  slab.AddSolid(Raised(rect.Centre(), -kDepth), Raised(rect.Size(), kDepth));
  return slab;
}

Prop ReadPaint(const AssetValue& entry) {
  // The pair holds the dash and then the gap; zeros stand for a line without dashes.
  const Vec2 dashes = entry.Has("dashes") ? entry["dashes"].AsVec2() : Vec2(0);
  const Stroke stroke{entry["width"].Float(0.05f, 100), ColorOr(entry, kWhitePaint), dashes.x, dashes.y};
  Prop paint;
  paint.Use(Finish::kRoadPaint, Reach::kLong);
  // An entry with a ring is drawn as a ring, even if it has a line as well.
  if (entry.Has("ring")) {
    PaintRing(paint, Raised(entry["ring"].AsVec2()), entry["radius"].Float(0.1f, 200), stroke);
  } else {
    const Path line = ReadPath(entry["line"]);
    for (int i = 0; i < line.Segments(); ++i) PaintLine(paint, Raised(line[i]), Raised(line[i + 1]), stroke);
  }
  return paint;
}

/// Tilts a prop's pools of light to lie on the hillside where it will stand.
void DrapePools(Prop& prop, const Spot& spot, const Land& land) {
  for (auto& [coat, mesh] : prop.meshes) {
    if (coat.finish != Finish::kGlow) continue;
    for (Vertex& vertex : mesh.vertices) {
      const Vec3 place = spot.position + FromEuler({0, spot.yaw, 0}) * vertex.position;
      // Vertices that face up are taken as the pool; other parts of the glow keep their height.
      // The result is relative to the prop: with the spot at kerb height over the road, a vertex
      // right there gets 0.02 m. This has to happen before the prop is added to the scenery.
      if (vertex.normal.y > 0.9f)
        vertex.position.y = land.RoadHeight(OnMap(place)) + kKerbHeight + 0.02f - spot.position.y;
    }
  }
}

/// "prop" names a kind, or "props" several to pick from; "color" and "colors" likewise.
void AddProps(const AssetValue& entry, Zone zone, const Land& land, Scenery& scenery, Random random) {
  const std::vector<AssetValue> kinds =
      entry.Has("props") ? entry["props"].Items() : std::vector{entry["prop"]};
  const std::vector<AssetValue> colors = ItemsOr(entry, "colors");
  const Vec2 scales = entry.Has("scales") ? entry["scales"].AsVec2() : Vec2(1);
  // An empty list would leave nothing to index in the loop.
  if (kinds.empty()) entry["props"].Fail("is empty");
  PropStyle style{random, ColorOr(entry, kWhite), entry.Has("sign") ? SignCell(entry["sign"]) : Rect{}};
  size_t placed = 0;
  for (const Spot& spot : ReadSpots(entry, land, random)) {
    // Int has to leave out its upper bound, since the result is used as an index.
    const AssetValue& kind = kinds[random.Int(0, kinds.size())];
    const PropMaker make = FindProp(kind.Text());
    if (!make) kind.Fail("is not a kind of prop");
    // Colours go round in order, unlike the kinds, which are drawn at random: with three colours,
    // the fourth prop has the first one again.
    if (!colors.empty()) style.color = colors[placed++ % colors.size()].AsColor();
    const float scale = random.Range(scales.x, scales.y);
    Prop prop = make(style);
    DrapePools(prop, spot, land);
    scenery.Add(zone, prop, spot.position, spot.yaw, scale);
  }
}

void AddArea(const AssetValue& file, const Land& land, Scenery& scenery) {
  const Zone zone = ReadZone(file["zone"]);
  if (file.Has("grid")) AddCityGrid(file["grid"], scenery);
  for (const AssetValue& entry : ItemsOr(file, "slabs")) scenery.Add(zone, ReadSlab(entry));
  for (const AssetValue& entry : ItemsOr(file, "paint")) scenery.Add(zone, ReadPaint(entry));
  // Each entry gets a Random of its own, so changing how many draws one entry makes leaves the
  // others as they were. Inserting an entry still changes the seeds of those after it.
  Random seeds;
  for (const AssetValue& entry : file["props"].Items())
    AddProps(entry, zone, land, scenery, Random(seeds.Next()));
}

}  // namespace

Scenery MakeScenery(const AssetValue& file, const Land& land) {
  Scenery scenery;
  AddTerrain(file, land, scenery);
  AddRoads(land, scenery);
  // The main file lists areas by file name, relative to the world folder.
  for (const AssetValue& area : file["areas"].Items())
    AddArea(AssetValue::Load("world/" + area.Text()), land, scenery);
  return scenery;
}

}  // namespace kb::outdoors
