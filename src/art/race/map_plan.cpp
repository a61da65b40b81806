/*
 * Turns the parsed file of one race map into a MapPlan, and reports a broken rule through Fail on
 * the value concerned. ReadMapPlan reads the map's own parts first, since a segment without a land
 * takes the map's. Some of the limits checked here are ones the landscape code relies on: sorted
 * profiles of two points or more, at least one cliff colour, and rows that stay inside their
 * segment with `every` no less than 1.
 */
#include "art/race/map_plan.h"

#include "engine/assets/assets.h"

namespace kb::race {
namespace {

/// One number stands for a range with no width.
Vec2 ReadRange(const AssetValue& owner, const std::string& key, Vec2 fallback) {
  // The plain key wins over its "Range" twin: an "x" of 12 gives (12, 12), and "xRange" is read
  // only without "x".
  if (owner.Has(key)) return Vec2(owner[key].Float());
  return owner.Has(key + "Range") ? owner[key + "Range"].AsVec2() : fallback;
}

PropRow ReadRow(const AssetValue& item) {
  PropRow row;
  row.prop = FindProp(item["prop"].Text());
  if (!row.prop) item["prop"].Fail("is not the name of a prop");
  row.x = ReadRange(item, "x", row.x);
  row.z = ReadRange(item, "z", row.z);
  if (row.z.x < 0 || row.z.y > kSegmentLength) item.Fail("reaches beyond its segment");
  row.scale = ReadRange(item, "scale", row.scale);
  if (item.Has("every")) row.every = item["every"].Float(1, kSegmentLength);
  if (item.Has("level")) row.level = item["level"].Float();
  row.bothSides = item.Has("bothSides") && item["bothSides"].Bool();
  row.wild = item.Has("wild") && item["wild"].Bool();
  return row;
}

LandProfile ReadLand(const AssetValue& list) {
  LandProfile land;
  for (const AssetValue& point : list.Items()) land.push_back(point.AsVec2());
  // Equal x passes, so a profile may hold an upright step.
  if (land.size() < 2 || !std::ranges::is_sorted(land, {}, [](Vec2 point) { return point.x; }))
    list.Fail("needs two points or more, from left to right");
  return land;
}

GroundColours ReadGround(const AssetValue& ground) {
  GroundColours colours{ground["flat"].AsColor(), ground["patches"].AsColor(), {}, ground["shore"].AsColor()};
  for (const AssetValue& band : ground["cliffs"].Items()) colours.cliffs.push_back(band.AsColor());
  if (colours.cliffs.empty()) ground["cliffs"].Fail("is empty");
  return colours;
}

SkylinePlan ReadSkyline(const AssetValue& skyline) {
  constexpr std::string_view kKinds[] = {"hills", "mesas", "towers", "peaks"};
  const auto kind = std::ranges::find(kKinds, skyline["kind"].Text());
  if (kind == std::end(kKinds)) skyline["kind"].Fail("is not hills, mesas, towers or peaks");
  // The place in kKinds becomes the enum's value, so both lists have to keep the same order.
  return {static_cast<SkylinePlan::Kind>(kind - kKinds), skyline["colour"].AsColor(),
          skyline["crest"].AsColor(), skyline["height"].Float(1, 30), skyline["from"].Float(-90, 90)};
}

}  // namespace

MapPlan ReadMapPlan(const AssetValue& file) {
  MapPlan map{.name = file["name"].Text(),
              .hour = file["hour"].Float(0, 24),
              .noonHeading = file["noonHeading"].Float(),
              .cloudCover = file["cloudCover"].Float(0, 1),
              .edgeLine = file["edgeLine"].AsColor(),
              .ground = ReadGround(file["ground"]),
              .skyline = ReadSkyline(file["skyline"]),
              .land = ReadLand(file["land"])};
  if (file.Has("sea")) map.sea = file["sea"].AsColor();
  for (const AssetValue& item : file["segments"].Items()) {
    SegmentPlan segment{item["weight"].Float(0.01f, 100),
                        item.Has("land") ? ReadLand(item["land"]) : map.land};
    // The map's rows come before the segment's own, and MakeSegment draws its random numbers in
    // that order.
    for (const AssetValue& owner : {file, item}) {
      for (const AssetValue& row : owner["rows"].Items()) segment.rows.push_back(ReadRow(row));
    }
    map.segments.push_back(std::move(segment));
  }
  if (map.segments.empty()) file["segments"].Fail("is empty");
  return map;
}

}  // namespace kb::race
