// The island that the open world lies on, as assets/world/land.json gives it: its coast, its roads, and the
// height and cover of the ground.
#pragma once

#include <string>
#include <vector>

#include "art/world/path.h"
#include "art/world/scenery.h"

namespace kb::outdoors {

struct Road {
  std::string name;
  Zone zone = Zone::kLand;
  Path path;
  float width = 0;  ///< Metres.
  bool paved = true;
};

/// The shares of a place that are not grass, each in 0..1.
struct Cover {
  float sand = 0;
  float dirt = 0;
};

class Land {
 public:
  static constexpr float kHalfSize = 800;  ///< Metres from the origin to each edge of the map.
  static constexpr float kSpacing = 10;    ///< Metres between samples.
  static constexpr int kSamples = 161;     ///< Along each edge.
  static constexpr float kSeaLevel = -1.6f;
  static constexpr float kRoadLift = 0.1f;  ///< Metres by which roads and slabs stand above the soil.

  struct Sample {
    float height = 0;
    float inland = 0;     ///< Metres from the coast; negative at sea.
    float clearance = 0;  ///< Metres to the edge of the nearest road, when that is near.
    Cover cover;
  };

  explicit Land(const AssetValue& file);

  Path coast;
  std::vector<Road> roads;
  std::vector<Rect> levels;  ///< Built-up ground, whose surface is at height 0.

  static Vec2 PlaceOf(ivec2 index) { return Vec2(index) * kSpacing - kHalfSize; }
  /// An index beyond the map reads its edge.
  const Sample& At(ivec2 index) const;
  /// Between samples, on the very triangles that are drawn and driven on.
  Sample Between(Vec2 place) const;
  /// The height that a road has there: the hills without their roughness.
  float RoadHeight(Vec2 place) const;
  /// The height of whatever is on top there: road, level ground or soil.
  float SurfaceHeight(Vec2 place) const;
  bool IsLevel(Vec2 place, float margin = 0) const;
  /// The road that a field of an asset names.
  const Road& RoadNamed(const AssetValue& name) const;

 private:
  struct Mound {
    Vec2 centre;
    float radius = 0;
    float height = 0;

    /// From 1 at the centre smoothly down to 0 at the rim.
    float ShareAt(Vec2 place) const;
  };

  static std::vector<Mound> ReadMounds(const AssetValue& list);
  /// 0 on level ground, rising to 1 in the open country.
  float Wildness(Vec2 place) const;
  void MarkRoad(const Road& road);
  void Shape(Vec2 place, Sample& sample) const;

  std::vector<Mound> hills, crags, dunes;
  std::vector<Sample> samples;
};

/// Smooth chance in about -1..1, with bumps about `size` metres across.
float MapNoise(Vec2 place, float size);
Zone ReadZone(const AssetValue& name);

}  // namespace kb::outdoors
