// A circuit that traffic drives round. No two lanes cross, so cars need only keep clear of what is ahead.
#pragma once

#include <vector>

#include "engine/math/math.h"

namespace kb {

class Lane {
 public:
  /// The points are a few metres apart, and the last leads back to the first.
  explicit Lane(std::vector<Vec3> points);

  float Length() const { return reached.back(); }
  /// The place that many metres from the first point, going round as often as need be.
  Vec3 At(float along) const;
  /// The pose of a vehicle whose middle is there.
  Quat FacingAt(float along) const;

 private:
  std::vector<Vec3> points;
  std::vector<float> reached;  ///< Metres to each point, and lastly round to the first again.
};

}  // namespace kb
