/*
 * Turns one entry of an asset file into a list of positions and headings. ReadSpots looks for
 * "along" first, then "around", and otherwise reads "at", so an entry with several of these
 * follows the first. The chosen reader settles the height and a base heading, and only then are
 * the entry's "lift" and "yaw" added to each spot.
 */
#include "art/world/placement.h"

#include "engine/assets/assets.h"

namespace kb::outdoors {
namespace {

constexpr int kMostSpots = 1000;

// The fraction is cut off, so 12.9 gives 12. Scattered divides by this count, hence the lower
// bound of 1.
int ReadCount(const AssetValue& entry) { return static_cast<int>(entry["count"].Float(1, kMostSpots)); }

std::vector<Spot> InLine(const AssetValue& entry, const Land& land, Random& random) {
  // The length of "at" decides how both ends are read, so "to" must have as many numbers as "at".
  const bool hasHeight = entry["at"].Items().size() == 3;
  const auto read = [&](const AssetValue& place) {
    return hasHeight ? place.AsVec3() : Raised(place.AsVec2());
  };
  const Vec3 from = read(entry["at"]), to = entry.Has("to") ? read(entry["to"]) : from;
  const int count = entry.Has("to") ? ReadCount(entry) : 1;
  const float jitter = NumberOr(entry, "jitter", 0);
  std::vector<Spot> spots;
  for (int i = 0; i < count; ++i) {
    Vec3 position = Lerp(from, to, InverseLerp(0, count - 1, i));
    position += Vec3{random.Range(-jitter, jitter), 0, random.Range(-jitter, jitter)};
    // Comes after the jitter, so that the spot rests on the ground where it ends up.
    if (!hasHeight) position.y = land.SurfaceHeight(OnMap(position));
    spots.push_back({position, jitter > 0 ? random.Range(0, 360) : 0});
  }
  return spots;
}

std::vector<Spot> BesideRoad(const AssetValue& entry, const Land& land) {
  const Road& road = land.RoadNamed(entry["along"]);
  const Path path = road.path.Resampled(entry["every"].Float(1, 1000));
  const float offset = entry["offset"].Float();
  const Vec2 span = entry.Has("span") ? entry["span"].AsVec2() : Vec2(0, 1);
  std::vector<Spot> spots;
  for (int i = 0; i < path.Size(); ++i) {
    // Taken at the middle of each step: with 10 points the shares run from 0.05 to 0.95, and a
    // span of 0 to 0.5 keeps the first five.
    const float share = (i + 0.5f) / path.Size();
    const Vec2 place = path.Beside(i, offset);
    const bool blocksAnother = std::ranges::any_of(land.roads, [&](const Road& other) {
      return &other != &road && other.path.DistanceTo(place) < other.width / 2 + 4;
    });
    // A spot within 4 metres of another road's edge is dropped, but only if it stands off its own
    // road. Things placed on the road itself stay at crossings.
    if (share < span.x || share > span.y || (blocksAnother && std::abs(offset) > road.width / 2)) continue;
    spots.push_back(
        {Raised(place, land.SurfaceHeight(place)), HeadingOf(path.Direction(i)) + (offset < 0 ? -90 : 90)});
  }
  return spots;
}

std::vector<Spot> Scattered(const AssetValue& entry, const Land& land, Random& random) {
  constexpr float kClearance = 5;  // Metres from roads, level ground and the sea.
  const Vec2 centre = entry["around"].AsVec2();
  const float radius = entry["radius"].Float(1, Land::kHalfSize);
  std::vector<Spot> spots;
  // A sunflower's spiral, shaken a little, covers the disc without clumps.
  const int count = ReadCount(entry);
  const float shake = 0.55f * radius / std::sqrt(static_cast<float>(count));
  for (int i = 0; i < count; ++i) {
    constexpr float kGoldenAngle = 2.39996f;
    // The square root gives each spot an equal share of the disc's area; without it they would
    // crowd the centre.
    const Vec2 out =
        Vec2(std::sin(i * kGoldenAngle), std::cos(i * kGoldenAngle)) * std::sqrt((i + 0.5f) / count);
    const Vec2 place = centre + out * radius + Vec2{random.Range(-shake, shake), random.Range(-shake, shake)};
    const Land::Sample ground = land.Between(place);
    // A rejected spot is not replaced, so the list may be shorter than "count", or empty.
    if (ground.clearance > kClearance && ground.inland > kClearance && !land.IsLevel(place, kClearance))
      spots.push_back({Raised(place, ground.height), random.Range(0, 360)});
  }
  return spots;
}

}  // namespace

float NumberOr(const AssetValue& entry, std::string_view key, float otherwise) {
  return entry.Has(key) ? entry[key].Float() : otherwise;
}

std::vector<Spot> ReadSpots(const AssetValue& entry, const Land& land, Random& random) {
  std::vector<Spot> spots = entry.Has("along")    ? BesideRoad(entry, land)
                            : entry.Has("around") ? Scattered(entry, land, random)
                                                  : InLine(entry, land, random);
  for (Spot& spot : spots) {
    spot.position.y += NumberOr(entry, "lift", 0);
    spot.yaw += NumberOr(entry, "yaw", 0);
  }
  return spots;
}

}  // namespace kb::outdoors
