// The numbers of one of the race's maps, as assets/race/ holds them. Lengths are metres; x is across the road
// from its centre line, and z along a segment.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "art/race/roadside.h"

namespace kb {
class AssetValue;
}

namespace kb::race {

inline constexpr float kSegmentLength = 400;
inline constexpr float kLaneWidth = 10.0f / 3;
inline constexpr int kLaneCount = 4;
inline constexpr float kRoadHalfWidth = 7.7f;  ///< With the hard shoulder.

/// One kind of prop, over and over along the road.
struct PropRow {
  const RoadsideProp* prop = nullptr;
  Vec2 x{0};                  ///< Each stands somewhere between the two.
  Vec2 z{0, kSegmentLength};  ///< The first stands at the one, and the last before the other.
  float every = kSegmentLength;
  Vec2 scale{1};
  bool bothSides = false;
  bool wild = false;           ///< Unevenly spaced, and turned any way.
  std::optional<float> level;  ///< The height they stand at, if not the ground's.
};

/// A cross-section of the land, as (x, height) points from left to right.
using LandProfile = std::vector<Vec2>;

struct SegmentPlan {
  float weight = 1;
  LandProfile land;  ///< At its middle. Both its ends have the map's own, so that any two segments join.
  std::vector<PropRow> rows;
};

struct GroundColours {
  Color flat;
  Color patches;
  std::vector<Color> cliffs;  ///< In bands, from the bottom up.
  Color shore;                ///< Below the road's level.
};

struct SkylinePlan {
  enum class Kind { kHills, kMesas, kTowers, kPeaks };

  Kind kind = Kind::kHills;
  Color color;
  Color crest;
  Degrees height = 5;
  Degrees from = -90;  ///< The bearing at which it begins; open sea lies to the left of that.
};

struct MapPlan {
  std::string name;
  float hour = 12;
  Degrees noonHeading = 180;
  float cloudCover = 0;
  Color edgeLine;
  GroundColours ground;
  std::optional<Color> sea;
  SkylinePlan skyline;
  LandProfile land;
  std::vector<SegmentPlan> segments;
};

/// The rows that the file gives the whole map become part of each segment. Throws AssetError.
MapPlan ReadMapPlan(const AssetValue& file);

}  // namespace kb::race
