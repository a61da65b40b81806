/*
 * Draws a route as closely spaced points by rolling a car along it, then derives the lengthened
 * lanes and the painted guides from the finished route. The pen keeps its present state apart from
 * the points already drawn, and Drive copies that state into each new point. Settings therefore
 * show from the next point on, except at the very start, where the one existing point is
 * rewritten.
 */
#include "parking/level/route.h"

#include <ranges>

namespace kb::Parking {
namespace {

// Narrowing from 5 metres to 3 takes 5 metres of driving.
constexpr float kTaper = 0.4f;         // Metres of width for each metre driven.
constexpr float kStoppingRoom = 3.5f;  // Metres beyond the middle of a standing car.
constexpr float kArrowPitch = 4;
constexpr float kUnpaintedEnd = 3.5f;  // Metres at the end of a leg that its mark or the bay takes up.

float Direction(const Leg& leg) { return leg.reverse ? -1 : 1; }

/// Points that carry on straight from `from`, nearest first.
std::vector<RoutePoint> RunOut(const RoutePoint& from, float direction) {
  std::vector<RoutePoint> points;
  for (float metres = kRouteStep; metres <= kStoppingRoom; metres += kRouteStep)
    points.emplace_back(from).position = from.At({0, direction * metres});
  return points;
}

}  // namespace

void RoutePen::SetEdges(const PieceKind* left, const PieceKind* right) {
  here.left = left;
  here.right = right;
  if (AtStart()) route[0].points[0] = here;
}

void RoutePen::SetWidth(float metres) {
  wantedWidth = metres;
  if (AtStart()) route[0].points[0].width = here.width = metres;
}

// At the start the first leg just changes its gear, which leaves nothing for the second test to
// do. Later a new leg opens at the point where the last one ended, so neighbouring legs share a
// point and differ in gear.
void RoutePen::SetReverse(bool reverse) {
  if (AtStart()) route[0].reverse = reverse;
  if (reverse != route.back().reverse) route.push_back({reverse, {here}});
}

void RoutePen::Drive(float length, Degrees turn, float rise) {
  // Rounding up keeps the points within kRouteStep: 1.2 metres become 3 steps of 0.4. The length
  // must be above 0, or the step would be a division by zero.
  const float steps = std::ceil(length / kRouteStep);
  const float direction = Direction(route.back());
  const float step = length / steps, halfTurn = direction * turn / steps / 2;
  const float startHeight = here.position.y;
  for (int done = 1; done <= steps; ++done) {
    // Half of the turn comes before the move and half after, because the chord of an arc points
    // midway between its two headings. The rear axle is what rolls; the car's middle is then set
    // ahead of it.
    Frame axle{here.RearAxle(), here.yaw + halfTurn};
    axle = {axle.At({0, direction * step}), axle.yaw + halfTurn};
    here.position = axle.At({0, kRearAxleOffset});
    // Worked out from the start height each time, so no error builds up and the last point lands
    // on the full rise.
    here.position.y = startHeight + rise * glm::smoothstep(0.f, steps, static_cast<float>(done));
    here.yaw = axle.yaw;
    here.width = MoveTowards(here.width, wantedWidth, kTaper * step);
    // With a reach of 3 and steps of 0.5, the first five points after a ride are still on the
    // platform.
    platformLeft -= step;
    here.onLift = platformLeft > 0;
    route.back().points.push_back(here);
  }
}

void RoutePen::Ride(float rise, float reach) {
  // Marks the points on which the car rolled onto the platform. It has to run before the height
  // changes, or the rise would count towards the distances.
  for (RoutePoint& point : route.back().points | std::views::reverse) {
    if (glm::distance(point.position, here.position) >= reach) break;
    point.onLift = true;
  }
  here.position.y += rise;
  platformLeft = reach;
}

Route Lanes(const Route& route) {
  Route lanes = route;
  for (Leg& lane : lanes) {
    const std::vector<RoutePoint> after = RunOut(lane.points.back(), Direction(lane));
    lane.points.insert(lane.points.end(), after.begin(), after.end());
  }
  Leg& first = lanes.front();
  // Later legs need no room added at their start, since the run-out of the leg before covers it.
  // The points come nearest first, so they go in backwards to keep the driving order.
  const std::vector<RoutePoint> before = RunOut(first.points.front(), -Direction(first));
  first.points.insert(first.points.begin(), before.rbegin(), before.rend());
  return lanes;
}

std::vector<Piece> PaintedGuides(const Route& route) {
  constexpr int kPointsApart = kArrowPitch / kRouteStep, kPointsLeft = kUnpaintedEnd / kRouteStep;
  std::vector<Piece> guides;
  for (const Leg& leg : route) {
    const std::vector<RoutePoint>& points = leg.points;
    const PieceKind& arrow = KindNamed(leg.reverse ? "reverse arrow" : "arrow");
    // With 8 points apart and 7 left free, a leg of 20 points gets one arrow, at 8. Both
    // neighbours exist at every index that passes.
    for (int i = kPointsApart; i + kPointsLeft <= std::ssize(points); i += kPointsApart) {
      if (points[i - 1].onLift || points[i + 1].onLift) continue;
      // Aims along the points instead of the nose, so the arrow shows the way of travel in reverse
      // too.
      guides.push_back(
          {&arrow, points[i].position, LookRotation(points[i + 1].position - points[i - 1].position)});
    }
    if (&leg == &route.back()) break;
    const RoutePoint& end = points.back();
    // Legs alternate in gear, so the mark names the gear that comes next.
    guides.push_back({&KindNamed(leg.reverse ? "drive mark" : "reverse mark"), end.position, end.Rotation()});
  }
  return guides;
}

}  // namespace kb::Parking
