/*
 * Checks that race map segments can follow one another in any order and that the lanes stay clear,
 * then that a misspelt prop is reported by file and field. The maps are those listed in the race
 * file, so a new one is covered once it is listed.
 */
#include <gmock/gmock.h>

#include <set>

#include "art/race/landscape.h"
#include "engine/assets/assets.h"

namespace kb::race {
namespace {

/// The ground's points across the road at a stretch's `z`, to the centimetre.
std::set<std::pair<long, long>> Edge(const Stretch& stretch, float z) {
  std::set<std::pair<long, long>> points;
  for (const Vertex& vertex : stretch.ground.vertices) {
    // An exact comparison, so the ground must have vertices at precisely this z; nearly there is
    // not counted.
    if (vertex.position.z == z)
      points.emplace(std::lround(vertex.position.x * 100), std::lround(vertex.position.y * 100));
  }
  return points;
}

TEST(RaceMaps, AnyTwoSegmentsJoinAndNothingStandsInTheLanes) {
  for (const AssetValue& key : AssetValue::Load("race/race.json")["maps"].Items()) {
    const MapPlan map = ReadMapPlan(AssetValue::Load("race/" + key.Text() + ".json"));
    // The start of the first segment is the model: if each segment begins and ends with it, any
    // two join.
    const auto seam = Edge(MakeSegment(map, 0).front(), 0);
    for (int i = 0; i < std::ssize(map.segments); ++i) {
      SCOPED_TRACE(fmt::format("{}, segment {}", map.name, i));
      const std::vector<Stretch> stretches = MakeSegment(map, i);
      EXPECT_EQ(Edge(stretches.front(), 0), seam);
      EXPECT_EQ(Edge(stretches.back(), kStretchLength), seam);
      for (const Stretch& stretch : stretches) {
        for (const Vertex& vertex : stretch.nearby.solid.vertices)
          ASSERT_FALSE(std::abs(vertex.position.x) < kLaneWidth * kLaneCount / 2 && vertex.position.y < 4);
      }
    }
  }
}

TEST(RaceMaps, AnUnknownPropIsNamedByItsFileAndField) {
  std::string text = ReadAssetText("race/map_1.json");
  // Turns the first "guardrail" into "handrail".
  text.replace(text.find("guardrail"), 5, "hand");
  EXPECT_THAT([&] { ReadMapPlan(AssetValue::Parse(text, "coast.json")); },
              testing::ThrowsMessage<AssetError>(testing::ContainsRegex("coast.json.*prop")));
}

}  // namespace
}  // namespace kb::race
