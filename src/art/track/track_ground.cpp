/*
 * Builds the level ground of the test track as one prop: floor cells first, then the paint and
 * kerbs on them. The floor is a grid cut along the plan's rectangles, and the paint functions read
 * the same rectangles, so moving one moves its surface and its markings together. The paint
 * functions choose no finish of their own and draw with whatever the prop was last set to.
 */
#include <set>

#include "art/track/track_model.h"
#include "art/track/track_plan.h"
#include "art/world/markings.h"

namespace kb::track {
namespace {

using namespace outdoors;

constexpr Color kLushGrass = Color::Hex(0x5A9E44), kMownGrass = Color::Hex(0x72AE4A);
constexpr Color kPadBlue = Color::Hex(0x2F8FC8);
constexpr Rect kCountry{{-2600, -2200}, {2600, 3700}};
constexpr float kMownStrip = 20;  // m

/// Cuts the country along every edge of the plan, so that no two surfaces overlap and none leaves a crack.
void LaySurfaces(Prop& ground) {
  // Sets sort the cuts and merge equal ones, such as the z = -40 that several rectangles share, so
  // no cell has zero width. Any rectangle tested below has to be cut here too: then no edge
  // crosses a cell, and testing the cell's centre settles it for the whole cell.
  std::set<float> xs, zs;
  const auto cut = [&](const Rect& rect) {
    xs.insert({rect.min.x, rect.max.x});
    zs.insert({rect.min.y, rect.max.y});
  };
  for (const Rect& rect : kPaved) cut(rect);
  cut(kSand);
  // The country has to enclose the other rectangles, as the outermost cuts bound the grid.
  cut(kCountry);
  for (float z = kStraight.min.y; z < kStraight.max.y; z += kMownStrip) zs.insert(z);

  for (auto z = zs.begin(); std::next(z) != zs.end(); ++z) {
    for (auto x = xs.begin(); std::next(x) != xs.end(); ++x) {
      const Rect cell{{*x, *z}, {*std::next(x), *std::next(z)}};
      const auto covers = [&cell](const Rect& rect) { return rect.Contains(cell.Centre()); };
      // Strips are counted from the start of the straight, and the odd ones are mown. A cell that
      // begins inside a strip keeps its shade: z = 36 gives 76 / 20, cut down to 3, the same as z
      // = 20.
      const bool mown = static_cast<int>((*z - kStraight.min.y) / kMownStrip) % 2;
      if (std::ranges::any_of(kPaved, covers))
        AddFloor(ground, Finish::kAsphalt, cell, 0);
      else
        AddFloor(ground, Finish::kSoil, cell, 0, covers(kSand) ? kSandColor : mown ? kMownGrass : kLushGrass);
    }
  }
}

void Line(Prop& paint, Vec2 from, Vec2 to, const Stroke& stroke = {.width = 0.22f}) {
  PaintLine(paint, Raised(from), Raised(to), stroke);
}

/// Red and white in turn.
void Kerb(Prop& paint, Vec2 from, Vec2 to) {
  constexpr float kWidth = 1.1f, kBlock = 3;
  // Rounds down and then stretches the blocks to fill the way exactly: 68 m gives 22 blocks of
  // 3.09 m. The way must be at least one block long.
  const int blocks = static_cast<int>(glm::distance(from, to) / kBlock);
  const Vec2 step = (to - from) / static_cast<float>(blocks);
  for (float i = 0; i < blocks; ++i)
    Line(paint, from + step * i, from + step * (i + 1), {kWidth, std::fmod(i, 2.f) ? kKerbRed : kWhitePaint});
}

/// Points towards +z.
void Chevron(Prop& paint, Vec2 tip, float halfWidth, Color color) {
  // The arms reach back as far as they reach sideways. A half width of 2.6 gives arms 1.56 m deep
  // along z.
  const Vec3 point = Raised(tip), depth = kForward * (halfWidth * 0.6f);
  const Vec3 left = point + Vec3(-halfWidth, 0, -halfWidth), right = point + Vec3(halfWidth, 0, -halfWidth);
  paint.Quad(left, point, point - depth, left - depth, color);
  paint.Quad(point, right, right - depth, point - depth, color);
}

void PaintStraight(Prop& paint) {
  constexpr float kStartLine = 8, kBrakingZone = 200;
  const float left = kStraight.min.x, right = kStraight.max.x, end = kStraight.max.y;
  for (const float side : {-1.f, 1.f}) {
    // Mirroring by `side` relies on the straight being centred on x = 0.
    Line(paint, {side * (right - 1.6f), kStraight.min.y}, {side * (right - 1.6f), end});
    Line(paint, {side * 2.8f, kStartLine + 6}, {side * 2.8f, end - kBrakingZone},
         {.width = 0.2f, .dash = 4, .gap = 8});
    // Together with the line across its front, this marks a box round the origin, where the car
    // starts.
    Line(paint, {side * 1.7f, -1}, {side * 1.7f, 3.4f});
  }
  Line(paint, {-1.8f, 3.4f}, {1.8f, 3.4f});
  for (int row = 0; row < 4; ++row) {
    // The rows shift by 0.4 m either way, so neighbours differ by 0.8 m, one whole square.
    const Vec2 shift(row % 2 ? 0.4f : -0.4f, kStartLine + 0.8f * row);
    Line(paint, Vec2(left + 2, 0) + shift, Vec2(right - 2, 0) + shift,
         {.width = 0.8f, .dash = 0.8f, .gap = 0.8f});
  }
  // Bars run from z = 1300 to 1490. Those from 1440 on, in the last 60 m, are red.
  for (float z = end - kBrakingZone; z < end; z += 10)
    Line(paint, {left + 2.4f, z}, {right - 2.4f, z}, {1.2f, z < end - 60 ? kYellowPaint : kKerbRed});

  // Painted islands part it from the pad and from the slope's lane.
  Line(paint, {left - 2, kStraight.min.y + 1.1f}, {left - 2, kSkidPad.max.y}, {4, kPadBlue});
  Line(paint, {right + 2, kStraight.min.y + 1.1f}, {right + 2, kSlopeLane.max.y}, {4, kPadBlue});
  // The 0.55 is half a kerb's width and keeps the kerb inside the lane's edge. The 1.1 leaves room
  // for the kerb that PaintSkidPad lays across the near end of all three areas.
  Kerb(paint, {right - 0.55f, kStraight.min.y + 1.1f}, {right - 0.55f, end});
  // The left kerb is broken where the way from the landing joins the straight.
  Kerb(paint, {left + 0.55f, kStraight.min.y + 1.1f}, {left + 0.55f, kJumpExit.min.y});
  Kerb(paint, {left + 0.55f, kJumpExit.max.y}, {left + 0.55f, end});
}

void PaintSkidPad(Prop& paint) {
  constexpr int kSides = 72;
  const Vec3 centre = Raised(kSkidPad.Centre());
  // A ring as wide as twice its radius fills the disc, here out to 8 m, where the white ring
  // begins.
  PaintRing(paint, centre, 4, {8, kPadBlue}, kSides);
  PaintRing(paint, centre, 8.5f, {1, kWhitePaint}, kSides);
  for (const float radius : {20.f, 40.f, 60.f})
    PaintRing(paint, centre, radius, {1.2f, kYellowPaint}, kSides);
  for (const float radius : {30.f, 50.f, 70.f}) PaintRing(paint, centre, radius, {0.8f}, kSides);
  PaintRing(paint, centre, 73, {4, kPadBlue}, kSides);

  const Vec2 min = kSkidPad.min + 0.55f, max = kSkidPad.max - 0.55f;
  // The kerbs leave openings at the yard gate and at the circuit's road, and the far one stops at
  // the jump lane.
  Kerb(paint, min, {min.x, kYardGate.min.y});
  Kerb(paint, {min.x, kYardGate.max.y}, {min.x, max.y});
  Kerb(paint, min, {kSlopeLane.max.x, min.y});
  Kerb(paint, {min.x, max.y}, {kCircuitRoad.min.x, max.y});
  Kerb(paint, {kCircuitRoad.max.x, max.y}, {kJumpLane.min.x, max.y});
}

void PaintLanes(Prop& paint) {
  for (const float x : {kJumpLane.min.x + 0.55f, kJumpLane.max.x - 0.55f})
    Kerb(paint, {x, kJumpLane.min.y}, {x, kJumpExit.min.y});
  for (float z = kJumpLane.min.y + 10; z < kRampFoot.y; z += 20)
    Chevron(paint, {kRampFoot.x, z}, 2.6f, kYellowPaint);
  // A line for every ten metres of the jump, and a bold one for every fifty.
  for (int metres = 10; metres <= 100; metres += 10) {
    // Counted from the far end of the ramp, z = 353, so the 50 m line lies at z = 403.
    const float z = kRampFoot.y + kRampLength + metres;
    Line(paint, {kJumpLane.min.x + 2, z}, {kJumpLane.max.x - 2, z},
         metres % 50 ? Stroke{0.4f} : Stroke{1.5f, kYellowPaint});
  }

  Kerb(paint, {kSlopeLane.max.x - 0.55f, kSlopeLane.min.y + 1.1f}, kSlopeLane.max - Vec2(0.55f, 0));
  for (float z = kSlopeFoot.y - 40; z < kSlopeFoot.y; z += 12)
    Chevron(paint, {kSlopeFoot.x, z}, 2.6f, kWhitePaint);

  for (float z = kCircuitRoad.min.y + 6; z < kCircuitRoad.max.y - 8; z += 10)
    Chevron(paint, {kCircuitRoad.Centre().x, z}, 2.6f, kWhitePaint);
  // Each stripe climbs 2 m in z as it crosses the gate. The last starts at z = 61 and ends at 63,
  // still inside the gate.
  for (float z = kYardGate.min.y + 1; z < kYardGate.max.y - 2; z += 2)
    Line(paint, {kYardGate.min.x, z}, {kYardGate.max.x, z + 2}, {0.8f, kYellowPaint});
  PaintRing(paint, Raised(kPatrolPost), 12, {0.6f, kYellowPaint}, 36);
}

/// The trailer's stall, and the guides along which a car backs up to it.
void PaintTrailerBay(Prop& paint) {
  Line(paint, kTrailerBay - Vec2(0, 6), kTrailerBay, {3.8f, kPadBlue});
  for (const float side : {-1.f, 1.f}) {
    const Vec2 corner = kTrailerBay + Vec2(side * 1.75f, 0.3f);
    Line(paint, corner, corner + Vec2(0, 10), {0.3f, kYellowPaint, 1.2f, 0.8f});
  }
}

}  // namespace

void AddGround(Scenery& scenery) {
  Prop ground;
  LaySurfaces(ground);
  // Without this the paint would go into the finish of the floor.
  ground.Use(Finish::kRoadPaint, Reach::kFar);
  PaintStraight(ground);
  PaintSkidPad(ground);
  PaintLanes(ground);
  PaintTrailerBay(ground);
  scenery.Add(Zone::kLand, ground);
}

}  // namespace kb::track
