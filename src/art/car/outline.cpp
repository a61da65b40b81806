/*
 * Makes, tests and reshapes polygons held as closed loops, in which the last point joins the
 * first. The test and both reshaping functions work corner by corner from the two edges that meet
 * there. Grown and Rounded need outlines without repeated points, as they divide by edge lengths.
 */
#include "art/car/outline.h"

namespace kb::outline {
namespace {

/// The edges that arrive at and leave a corner.
std::pair<Vec2, Vec2> EdgesAt(const Points& points, std::size_t i) {
  const std::size_t count = points.size();
  // Adding count before taking 1 keeps the unsigned index from wrapping: corner 0 of 4 looks back
  // to 3.
  return {points[i] - points[(i + count - 1) % count], points[(i + 1) % count] - points[i]};
}

/// Positive to the left.
float TurnAt(const Points& points, std::size_t i) {
  const auto [in, out] = EdgesAt(points, i);
  return in.x * out.y - in.y * out.x;
}

}  // namespace

Points Rectangle(Vec2 corner, Vec2 opposite) {
  return {corner, {opposite.x, corner.y}, opposite, {corner.x, opposite.y}};
}

Points Circle(Vec2 centre, float radius, int sides) {
  Points points;
  for (int i = 0; i < sides; ++i) {
    const float angle = 2 * kPi * i / sides;
    points.push_back(centre + radius * Vec2(std::cos(angle), std::sin(angle)));
  }
  return points;
}

// Every corner must turn the same way as the first. Straight or repeated points turn by 0 and
// fail; fewer than three points fail too.
bool IsConvex(const Points& points) {
  for (std::size_t i = 0; i < points.size(); ++i) {
    if (TurnAt(points, i) * TurnAt(points, 0) <= 0) return false;
  }
  return points.size() >= 3;
}

Rect Extent(const Points& points) {
  Rect extent{points.front(), points.front()};
  for (const Vec2& point : points) extent = {glm::min(extent.min, point), glm::max(extent.max, point)};
  return extent;
}

Points Grown(const Points& points, float margin) {
  Points grown;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const auto [in, out] = EdgesAt(points, i);
    const Vec2 a = glm::normalize(in), b = glm::normalize(out);
    // Turned a quarter, this moves both edges by exactly the margin. At a square corner a = (1, 0)
    // and b = (0, 1) give (1, 1), so the corner shifts by (margin, -margin).
    const Vec2 mitre = (a + b) / (1 + glm::dot(a, b));
    grown.push_back(points[i] + Vec2(mitre.y, -mitre.x) * (TurnAt(points, 0) > 0 ? margin : -margin));
  }
  return grown;
}

Points Rounded(const Points& points, float reach) {
  if (reach <= 0) return points;
  Points rounded;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const auto [in, out] = EdgesAt(points, i);
    // Stopping at 0.45 of an edge keeps the cuts from its two ends apart. The middle point is
    // halfway along the quadratic curve that has the corner as its control point.
    const Vec2 before = -in * std::min(0.45f, reach / glm::length(in));
    const Vec2 after = out * std::min(0.45f, reach / glm::length(out));
    for (const Vec2& offset : {before, (before + after) / 4.f, after}) rounded.push_back(points[i] + offset);
  }
  return rounded;
}

}  // namespace kb::outline
