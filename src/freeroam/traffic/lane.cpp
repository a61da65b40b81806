/*
 * Turns a distance along a closed circuit into a place and a heading, by searching the running
 * lengths of its points.
 */
#include "freeroam/traffic/lane.h"

namespace kb {

Lane::Lane(std::vector<Vec3> circuit) : points(std::move(circuit)), reached{0} {
  // Repeating the first point makes the closing stretch a segment like the others. The circuit
  // must not be empty.
  points.push_back(points.front());
  for (size_t i = 1; i < points.size(); ++i)
    reached.push_back(reached.back() + glm::distance(points[i - 1], points[i]));
}

Vec3 Lane::At(float along) const {
  along = Repeat(along, Length());
  // The last entry is kept out of the search, so `next` cannot pass the end. With reached {0, 4,
  // 9}, 5 m gives next = 2 and a place a fifth of the way from point 1 to point 2.
  const size_t next = std::upper_bound(reached.begin(), reached.end() - 1, along) - reached.begin();
  return Lerp(points[next - 1], points[next], InverseLerp(reached[next - 1], reached[next], along));
}

Quat Lane::FacingAt(float along) const {
  constexpr float kHalfWheelbase = 2;  // Metres.
  return LookRotation(At(along + kHalfWheelbase) - At(along - kHalfWheelbase));
}

}  // namespace kb
