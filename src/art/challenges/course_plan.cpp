/*
 * Reads a course and lays it out as a row of points about 2 m apart, either by rounding a list of
 * corners or by following one lap of a road. The route must be complete, heights included, before
 * checkpoints and boxes are taken from it, because SpotAt copies a position and derives its
 * heading from the neighbouring points. The queries on the plan work on the same row by index and
 * expect that index to be within it.
 */
#include "art/challenges/course_plan.h"

#include "engine/assets/assets.h"

namespace kb::challenges {
namespace {

using namespace outdoors;

constexpr float kUsualWidth = 10, kUsualPace = 100;
constexpr float kLeastLeg = 1;  // Metres.

struct Corner : RoutePoint {
  float round = 0;
  bool checkpoint = false, box = false;
};

bool IsSet(const AssetValue& entry, std::string_view key) { return entry.Has(key) && entry[key].Bool(); }

std::vector<Corner> ReadCorners(const AssetValue& list) {
  std::vector<Corner> corners;
  // One corner is reused for the whole list, which is how width and pace carry on from entry to
  // entry. Every other field has to be set afresh each time, or a gap or a checkpoint would carry
  // on too.
  Corner corner{{.width = kUsualWidth, .pace = kUsualPace}};
  for (const AssetValue& entry : list.Items()) {
    const AssetValue at = entry["at"];
    corner.onDeck = at.Items().size() == 3;
    corner.position = corner.onDeck ? at.AsVec3() : Raised(at.AsVec2());
    // Measured on the map, so a corner straight above the one before it is refused as well.
    if (!corners.empty() && glm::distance(OnMap(corners.back().position), OnMap(corner.position)) < kLeastLeg)
      at.Fail("is too near the corner before it");
    if (entry.Has("width")) corner.width = entry["width"].Float(3, 30);
    if (entry.Has("pace")) corner.pace = entry["pace"].Float(10, 400);
    corner.round = entry.Has("round") ? entry["round"].Float(0, 200) : 0;
    corner.overGap = IsSet(entry, "gap");
    corner.checkpoint = IsSet(entry, "checkpoint");
    corner.box = IsSet(entry, "box");
    corners.push_back(corner);
  }
  if (corners.size() < 2) list.Fail("needs at least two corners");
  return corners;
}

/// Where the bend at `corner` ends on the way to `other`. Two bends share a leg that is too short for both.
Vec3 BendEnd(const Corner& corner, const Corner& other) {
  const float length = glm::distance(corner.position, other.position);
  // With rounds of 20 and 10 on a leg of 60 m, the bend ends 20 m out. On a leg of 15 m the
  // divisor becomes 30, so the two bends end 10 m and 5 m from their corners and meet in one
  // place.
  return Lerp(corner.position, other.position, corner.round / std::max(length, corner.round + other.round));
}

/// Adds points along a curve that leaves `from` towards `control`, up to but without `to`.
void AddCurve(std::vector<RoutePoint>& route, RoutePoint style, Vec3 from, Vec3 control, Vec3 to) {
  // The mean of the chord and the way round by the control point, which is exact for a straight
  // leg. A corner with no rounding has a length of 0, and so adds no points and never divides by
  // zero.
  const float length =
      (glm::distance(from, control) + glm::distance(control, to) + glm::distance(from, to)) / 2;
  const long steps = std::lround(length / CoursePlan::kSpacing);
  for (long step = 0; step < steps; ++step) {
    const float t = static_cast<float>(step) / steps;
    style.position = Lerp(Lerp(from, control, t), Lerp(control, to, t), t);
    route.push_back(style);
  }
}

/// Gives the index in the route of the middle of each corner's bend.
std::vector<size_t> Trace(const std::vector<Corner>& corners, std::vector<RoutePoint>& route) {
  std::vector<size_t> middles;
  for (size_t i = 0; i + 1 < corners.size(); ++i) {
    const Corner &corner = corners[i], &next = corners[i + 1];
    RoutePoint style = corner;
    // A deck needs both ends of its leg on deck. The bend at a corner takes the style of the leg
    // that leaves it, so a gap starts with the bend.
    style.onDeck = corner.onDeck && next.onDeck && !corner.overGap;
    const Vec3 leaving = i == 0 ? corner.position : BendEnd(corner, next);
    const Vec3 arriving = i + 2 == corners.size() ? next.position : BendEnd(next, corner);
    const size_t first = route.size();
    if (i > 0) AddCurve(route, style, BendEnd(corner, corners[i - 1]), corner.position, leaving);
    // Taken between the bend and the straight, so it halves the bend's points alone. A corner
    // without a bend gets the first point of its straight.
    middles.push_back((first + route.size()) / 2);
    AddCurve(route, style, leaving, (leaving + arriving) / 2.f, arriving);
  }
  middles.push_back(route.size());
  route.push_back(corners.back());
  route.back().onDeck = false;
  return middles;
}

void PlanCorners(const AssetValue& list, const Land& land, CoursePlan& plan) {
  const std::vector<Corner> corners = ReadCorners(list);
  const std::vector<size_t> middles = Trace(corners, plan.route);
  for (RoutePoint& point : plan.route) {
    // Points on a deck or over a gap keep the heights they were traced with, so a jump runs from
    // deck to deck and not along the ground.
    if (!point.onDeck && !point.overGap) point.position.y = land.SurfaceHeight(OnMap(point.position));
  }
  for (size_t i = 0; i < corners.size(); ++i) {
    if (corners[i].checkpoint) plan.checkpoints.push_back(plan.SpotAt(middles[i]));
    if (corners[i].box) plan.pointBoxes.push_back(plan.SpotAt(middles[i]));
  }
}

void PlanLap(const AssetValue& file, const Land& land, CoursePlan& plan) {
  const Road& road = land.RoadNamed(file["road"]);
  if (!road.path.closed) file["road"].Fail("is no circuit");
  const Path lap = road.path.Resampled(CoursePlan::kSpacing);
  const int start = lap.NearestIndex(file["at"].AsVec2());
  const float pace = NumberOr(file, "pace", kUsualPace);
  // Runs one past the lap's size, so the starting place is there again as the last point. The
  // index goes beyond the size and relies on the closed path wrapping round.
  for (int i = start; i <= start + lap.Size(); ++i)
    plan.route.push_back({Raised(lap[i], land.SurfaceHeight(lap[i])), road.width, pace});
  const int count = static_cast<int>(file["checkpoints"].Float(2, 50));
  // With 100 points and 4 checkpoints these are 25, 50, 75 and 100, the last of which is that
  // repeated start.
  for (int i = 1; i <= count; ++i) plan.checkpoints.push_back(plan.SpotAt(i * lap.Size() / count));
}

}  // namespace

Spot CoursePlan::SpotAt(size_t index) const {
  const Vec3 before = route[index > 0 ? index - 1 : 0].position;
  const Vec3 after = route[std::min(index + 1, route.size() - 1)].position;
  // The heading runs from the point before to the point after, which evens out kinks; at either
  // end of the route it uses one side only.
  return {route[index].position, HeadingOf(OnMap(after - before))};
}

std::vector<Spot> CoursePlan::Verges(float offset, size_t every) const {
  std::vector<Spot> verges;
  for (size_t i = every; i < route.size(); i += every) {
    const Spot middle = SpotAt(i);
    for (const float side : {-offset, offset}) {
      const Vec3 place = middle.position + FromEuler({0, middle.yaw, 0}) * kRight * side;
      const auto crowds = [&](const RoutePoint& point) {
        // The place is exactly `offset` from its own point, so the limit has to be a little less
        // or each would rule itself out. At 10 m, a place is dropped if some point of the route
        // comes within 9 m.
        return glm::distance(point.position, place) < 0.9f * offset;
      };
      if (std::ranges::none_of(route, crowds)) verges.push_back({place, middle.yaw});
    }
  }
  return verges;
}

float CoursePlan::BendAt(size_t index) const {
  constexpr size_t kReach = 3;  // Points each way, which smooths over a road's own corners.
  const size_t first = index - std::min(index, kReach), last = std::min(index + kReach, route.size() - 1);
  const Spot from = SpotAt(first), to = SpotAt(last);
  // The remainder takes the short way round: from 350 to 10 degrees is 20, not -340. Turning 24
  // degrees over 12 m gives 2.
  return std::remainder(to.yaw - from.yaw, 360.f) / glm::distance(from.position, to.position);
}

CoursePlan ReadCoursePlan(const AssetValue& file, const Land& land) {
  CoursePlan plan;
  plan.rails = IsSet(file, "rails");
  // A road takes precedence: where the file names one, its "route" is not read.
  if (file.Has("road")) {
    PlanLap(file, land, plan);
  } else {
    PlanCorners(file["route"], land, plan);
  }
  if (!file.Has("penaltyBoxes")) return plan;
  Random random;
  for (const AssetValue& entry : file["penaltyBoxes"].Items()) {
    for (const Spot& spot : ReadSpots(entry, land, random)) plan.penaltyBoxes.push_back(spot);
  }
  return plan;
}

}  // namespace kb::challenges
