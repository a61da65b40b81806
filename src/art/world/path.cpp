/*
 * Reads lines across the map, smooths them and measures against them. Smoothing samples a spline
 * densely and then spaces the points evenly, relying on the index operator to supply neighbours
 * beyond the ends. The distance and enclosure tests work on the straight legs between points, so
 * they are only as fine as the spacing.
 */
#include "art/world/path.h"

#include <glm/gtx/spline.hpp>
#include <limits>

#include "engine/assets/assets.h"

namespace kb::outdoors {

Vec2 Path::operator[](int index) const {
  // The remainder of a negative index is negative in C++, hence the added size: -1 in a closed
  // path of 5 gives (-1 + 5) % 5 = 4.
  return points[closed ? (index % Size() + Size()) % Size() : std::clamp(index, 0, Size() - 1)];
}

Vec2 Path::Direction(int index) const { return glm::normalize((*this)[index + 1] - (*this)[index - 1]); }

Vec2 Path::Beside(int index, float offset) const {
  const Vec2 ahead = Direction(index);
  return (*this)[index] + Vec2(ahead.y, -ahead.x) * offset;
}

int Path::NearestIndex(Vec2 place) const {
  const auto nearest =
      std::ranges::min_element(points, {}, [&](Vec2 point) { return glm::distance(point, place); });
  return static_cast<int>(nearest - points.begin());
}

float Path::DistanceTo(Vec2 place) const {
  float least = std::numeric_limits<float>::max();
  for (int i = 0; i < Segments(); ++i)
    least = std::min(least, DistanceToSegment(place, points[i], points[i + 1 == Size() ? 0 : i + 1]));
  return least;
}

// Counts the edges crossed by a ray towards the east; an odd number means inside. Comparing with >
// on one side only counts a corner at the ray's height once, and it skips level edges, which would
// divide by 0.
bool Path::Encloses(Vec2 place) const {
  bool inside = false;
  Vec2 from = points.back();
  for (const Vec2& to : points) {
    if ((from.y > place.y) != (to.y > place.y) &&
        place.x < glm::mix(from.x, to.x, (place.y - from.y) / (to.y - from.y)))
      inside = !inside;
    from = to;
  }
  return inside;
}

Path Path::Curved(float spacing) const {
  constexpr int kSteps = 24;
  const Path& self = *this;
  Path curve{.closed = closed};
  for (int i = 0; i < Segments(); ++i) {
    for (int step = 0; step < kSteps; ++step)
      curve.points.push_back(
          glm::catmullRom(self[i - 1], self[i], self[i + 1], self[i + 2], step / float{kSteps}));
  }
  if (closed) return curve.Resampled(spacing);

  curve.points.push_back(points.back());
  curve = curve.Resampled(spacing);
  // Swings the point next to an end onto the line of the first or last leg, at the same distance:
  // with the end at (0, 0) and the leg towards (0, 10), (3, 4) moves to (0, 5).
  const auto straighten = [](Vec2& next, Vec2 end, Vec2 towards) {
    next = end + glm::normalize(towards - end) * glm::distance(end, next);
  };
  straighten(curve.points[1], self[0], self[1]);
  straighten(curve.points[curve.Size() - 2], self[Size() - 1], self[Size() - 2]);
  return curve;
}

Path Path::Resampled(float spacing) const {
  const Path& self = *this;
  std::vector<float> reached{0};
  for (int i = 0; i < Segments(); ++i)
    reached.push_back(reached.back() + glm::distance(self[i], self[i + 1]));

  // The spacing stretches to fit whole steps: 100 metres at 7 gives 14 steps of about 7.14. An
  // open path then has 15 points and a closed one 14, because its last step leads back to the
  // first.
  const int steps = std::max(1, static_cast<int>(std::round(reached.back() / spacing)));
  Path even{.closed = closed};
  for (int step = 0, i = 0; step < steps; ++step) {
    const float along = reached.back() * step / steps;
    while (i + 1 < Segments() && reached[i + 1] <= along) ++i;
    even.points.push_back(Lerp(self[i], self[i + 1], InverseLerp(reached[i], reached[i + 1], along)));
  }
  if (!closed) even.points.push_back(points.back());
  return even;
}

Path ReadPath(const AssetValue& points, bool closed) {
  Path path{.closed = closed};
  for (const AssetValue& point : points.Items()) path.points.push_back(point.AsVec2());
  if (path.Size() < 2) points.Fail("needs at least two points");
  return path;
}

Rect ReadRect(const AssetValue& edges) {
  const std::vector<AssetValue> items = edges.Items();
  if (items.size() != 4) edges.Fail("needs four edges");
  const Rect rect{{items[0].Float(), items[1].Float()}, {items[2].Float(), items[3].Float()}};
  if (rect.Empty()) edges.Fail("must run west, south, east, north");
  return rect;
}

// The ends must differ, since the squared length divides.
float DistanceToSegment(Vec2 place, Vec2 from, Vec2 to) {
  const Vec2 along = to - from;
  return glm::distance(place, from + along * Clamp01(glm::dot(place - from, along) / glm::dot(along, along)));
}

float DistanceToRect(Vec2 place, const Rect& rect) {
  return glm::distance(place, glm::clamp(place, rect.min, rect.max));
}

// North, (0, 1), gives 0 and east, (1, 0), gives 90, hence x before y.
Degrees HeadingOf(Vec2 direction) { return glm::degrees(std::atan2(direction.x, direction.y)); }

}  // namespace kb::outdoors
