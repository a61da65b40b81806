// Lines across the map: roads, the coast and the ways that traffic takes.
#pragma once

#include <vector>

#include "engine/math/math.h"

namespace kb {
class AssetValue;
}

namespace kb::outdoors {

struct Path {
  std::vector<Vec2> points;
  bool closed = false;

  int Size() const { return static_cast<int>(points.size()); }
  int Segments() const { return closed ? Size() : Size() - 1; }
  /// The index wraps round a closed path, and stops at the ends of an open one.
  Vec2 operator[](int index) const;
  Vec2 Direction(int index) const;
  /// The point that many metres to the right of a point of the path.
  Vec2 Beside(int index, float offset) const;
  int NearestIndex(Vec2 place) const;
  float DistanceTo(Vec2 place) const;
  bool Encloses(Vec2 place) const;

  /// A smooth curve through its points, with points about `spacing` metres apart. Each end is square to
  /// the first or last leg, so that roads which meet end to end leave no gap.
  Path Curved(float spacing) const;
  /// The same line, with points evenly about `spacing` metres apart.
  Path Resampled(float spacing) const;
};

/// A list of at least two [x, z] points.
Path ReadPath(const AssetValue& points, bool closed = false);
/// From [west, south, east, north].
Rect ReadRect(const AssetValue& edges);
float DistanceToSegment(Vec2 place, Vec2 from, Vec2 to);
float DistanceToRect(Vec2 place, const Rect& rect);
/// The yaw that looks along a direction of the map.
Degrees HeadingOf(Vec2 direction);

}  // namespace kb::outdoors
