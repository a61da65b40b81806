/*
 * Turns the values of a level file into a Level by following the steps of its course in order. One
 * pen carries position, heading, gear and lane from step to step, so a step depends on those
 * before it, and a "put" is measured from wherever the pen stands. The edge pieces and painted
 * guides are added once the route is complete, because they are worked out from it.
 */
#include "parking/level/level.h"

#include <fmt/format.h>

#include <array>
#include <span>

#include "engine/assets/assets.h"

namespace kb::Parking {
namespace {

constexpr float kTightestRadius = 4.5f;  // Metres. Every car can turn tighter, which leaves room to correct.
constexpr float kUsualRadius = 7;
// Rise per metre driven, as an average: 10 metres may climb 2.5. The ramp is eased at both ends,
// so its middle is up to one and a half times as steep.
constexpr float kSteepestRamp = 0.25f;

const PieceKind* ReadEdge(const AssetValue& name) {
  return name.Text() == "none" ? nullptr : &ReadKind(name);
}

/// The settings that hold from this step on. False if it has none.
bool ReadLane(const AssetValue& step, RoutePen& pen) {
  if (step.Has("gear")) {
    const std::string gear = step["gear"].Text();
    if (gear != "D" && gear != "R") step["gear"].Fail("must be \"D\" or \"R\"");
    pen.SetReverse(gear == "R");
  }
  if (step.Has("width")) pen.SetWidth(step["width"].Float(2.4f, 30));
  if (step.Has("edges")) pen.SetEdges(ReadEdge(step["edges"]), ReadEdge(step["edges"]));
  // Comes after "edges", so a step can set both sides and then replace one of them.
  if (step.Has("leftEdge")) pen.SetEdges(ReadEdge(step["leftEdge"]), pen.Here().right);
  if (step.Has("rightEdge")) pen.SetEdges(pen.Here().left, ReadEdge(step["rightEdge"]));
  return std::ranges::any_of(std::array{"gear", "width", "edges", "leftEdge", "rightEdge"},
                             [&step](const char* key) { return step.Has(key); });
}

/// A box round the points of a ramp, in which the car has the torque to climb it.
Piece TorqueZoneOver(std::span<const RoutePoint> ramp) {
  Vec3 low = ramp.front().position, high = low;
  for (const RoutePoint& point : ramp) {
    // Half the lane's width, split over the world's axes, so that the box holds the lane's edges
    // as well as its middle line.
    const Vec3 reach = glm::abs(point.Rotation() * kRight) * point.width / 2.f;
    low = glm::min(low, point.position - reach);
    high = glm::max(high, point.position + reach + kUp);
  }
  const Vec3 middle = (low + high) / 2.f;
  // The box is not turned, so a ramp that runs diagonally gets a roomier one. A piece stands on
  // its origin, hence the low height. The scale is in metres, which fits only if the kit's torque
  // zone measures 1 by 1 by 1.
  return {.kind = &KindNamed("torque zone"), .position = {middle.x, low.y, middle.z}, .scale = high - low};
}

void ReadDrive(const AssetValue& step, RoutePen& pen, std::vector<Piece>& pieces) {
  Degrees turn = 0;
  if (step.Has("left")) turn = -step["left"].Float(1, 720);
  if (step.Has("right")) turn = step["right"].Float(1, 720);
  const float radius = step.Has("radius") ? step["radius"].Float(kTightestRadius, 200) : kUsualRadius;
  // A turn gets its length from its arc, and "go" is then ignored: 90 degrees at the usual radius
  // of 7 is about 11 metres.
  const float length = turn == 0 ? step["go"].Float(0.1f, 200) : glm::radians(std::abs(turn)) * radius;
  const float rise =
      step.Has("rise") ? step["rise"].Float(-kSteepestRamp * length, kSteepestRamp * length) : 0;

  // The last point already drawn, where the ramp begins. It is kept as an index because Drive
  // appends to the vector and may move it.
  const size_t before = pen.Drawn().back().points.size() - 1;
  pen.Drive(length, turn, rise);
  if (rise > 0) pieces.push_back(TorqueZoneOver(std::span(pen.Drawn().back().points).subspan(before)));
}

// Lane settings are applied first, so they already hold for a drive in the same step. Of the
// actions, driving goes before "lift" and "lift" before "put"; a step carries out just one.
void ReadStep(const AssetValue& step, RoutePen& pen, std::vector<Piece>& pieces) {
  const bool setsLane = ReadLane(step, pen);
  if (step.Has("go") || step.Has("left") || step.Has("right")) {
    ReadDrive(step, pen, pieces);
  } else if (step.Has("lift")) {
    const Piece& lift = pieces.emplace_back(Piece{.kind = &KindNamed("lift"),
                                                  .position = pen.Here().position,
                                                  .rotation = pen.Here().Rotation(),
                                                  .travel = step["lift"].Float(-20, 20),
                                                  .name = step.Has("name") ? step["name"].Text() : ""});
    if (pen.Drawn().back().reverse) step["lift"].Fail("must be entered in drive");
    // The lift's origin is its middle, so half its length is how far the platform reaches either
    // way.
    pen.Ride(lift.travel, lift.Size().z / 2);
  } else if (step.Has("put")) {
    std::ranges::copy(ReadPieces(step, pen.Here()), std::back_inserter(pieces));
  } else if (!setsLane) {
    step.Fail("does nothing");
  }
  // The margin allows for rounding. Looking at the end of each step is enough, since the height
  // moves in one direction within a step.
  if (pen.Here().position.y < -0.01f) step.Fail("goes below the ground");
}

}  // namespace

Level ReadLevel(const AssetValue& file) {
  Level level;
  level.title = file["title"].Text();
  level.hint = file["hint"].Text();
  level.setting = file["setting"].Text();
  if (file.Has("hour")) level.hour = file["hour"].Float(0, 24);
  if (file.Has("briefing")) level.briefing = file["briefing"].Text();
  if (file.Has("timeLimit")) level.timeLimit = file["timeLimit"].Float(5, 600);
  if (file.Has("barrierClock")) level.barrierClock = file["barrierClock"].Float(1, 120);

  RoutePoint start;
  if (file.Has("height")) start.position.y = file["height"].Float(0, 20);
  RoutePen pen(start);
  for (const AssetValue& step : file["course"].Items()) ReadStep(step, pen, level.pieces);
  level.route = pen.Drawn();
  // A leg starts with the point where the gear was changed, so a single point means that nothing
  // was driven in it. An empty course fails here too.
  for (const Leg& leg : level.route) {
    if (leg.points.size() < 2) file["course"].Fail("has a gear in which the car does not move");
  }

  std::ranges::copy(EdgePieces(level.route), std::back_inserter(level.pieces));
  std::ranges::copy(PaintedGuides(level.route), std::back_inserter(level.pieces));
  return level;
}

Level LoadLevel(std::string_view name) {
  return ReadLevel(AssetValue::Load(fmt::format("parking/levels/{}.json", name)));
}

}  // namespace kb::Parking
