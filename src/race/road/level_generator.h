// A map of the race: it lays road segments ahead of the car, and takes them back behind it.
#pragma once

#include <string>
#include <vector>

#include "race/road/object_pool.h"
#include "race/road/road_segment.h"
#include "race/road/route.h"

namespace kb::race {

struct SegmentTemplate {
  std::string path;  ///< Its root carries a RoadSegment, longer than 0 and no longer than the road's reach.
  float spawnRate = 1;  ///< Its weight in the draw.
};

class LevelGenerator : public Component {
 public:
  static constexpr float kReach = 5000;  ///< How far ahead of the car the road is laid.

  std::vector<Ref<Route>> routes;
  std::vector<SegmentTemplate> segments;
  Ref<Object> boundLeftPoint;  ///< Markers whose x is the road's edge.
  Ref<Object> boundRightPoint;

  /// A fresh road from z = 0, measured against wherever the car stands now.
  void ResetState();
  /// Moves the road and its traffic back along z.
  void ShiftBack(float distance);

  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  bool CheckSpawnDistanceFarEnough() const;
  int FindIndex(float rate) const;
  void Spawn();
  float SpawnPositionZThreshold() const;

  std::vector<ObjectPool<RoadSegment>> objectPools;  ///< Lightest first.
  std::vector<float> spawnRates;                     ///< The running sums of their weights.
  std::vector<Ref<RoadSegment>> activeSegments;      ///< Nearest first.
  float totalSpawnRate = 0;
  Vec3 lastPosition{0};  ///< Where the road ends.
};

}  // namespace kb::race
