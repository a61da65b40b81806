/*
 * Builds what stands on the test track: the slope, the ramp, the end wall and the barriers. Slope
 * and Wall make props about their own origin, which AddStructures places by the plan, while
 * AddBarrier writes straight into the scenery. What a car meets is kept apart from what is seen:
 * the slope fills a deck, and the wall and barriers get plain boxes as solids.
 */
#include "art/track/track_model.h"
#include "art/track/track_plan.h"
#include "art/world/markings.h"
#include "art/world/path.h"
#include "art/world/picture_sheet.h"
#include "art/world/props/catalogue.h"

namespace kb::track {
namespace {

using namespace outdoors;

constexpr Color kTrackBlue = Color::Hex(0x2F8FE0);

/// One stretch of the slope's road between two points of its middle line, with a parapet on each side.
void AddSpan(Prop& slope, Vec3 from, Vec3 to) {
  constexpr float kParapet = 0.7f, kThickness = 0.5f;
  const Vec3 half = kRight * (kSlopeWidth / 2);
  Prop road;
  road.Use(Finish::kAsphalt, Reach::kFar).Quad(to - half, to + half, from + half, from - half, kWhite);
  // The road is built in a prop of its own so that its first mesh is its only one. The deck gets a
  // copy before the centre line is painted.
  MeshData& surface = road.meshes.begin()->second;
  for (Vertex& vertex : surface.vertices) vertex.uv = GroundUv(Finish::kAsphalt, OnMap(vertex.position));
  slope.deck.Append(surface);
  slope.Include(road, Vec3(0));
  slope.Use(Finish::kRoadPaint, Reach::kFar);
  PaintLine(slope, from, to, {0.25f, kYellowPaint, 2, 2});

  for (const float side : {-1.f, 1.f}) {
    const Vec3 edge = half * side, top = kUp * kParapet;
    // The ends swap with the side, so that on both sides the first quad faces outwards and the
    // second faces the road.
    const Vec3 a = (side > 0 ? from : to) + edge, b = (side > 0 ? to : from) + edge;
    Prop flank;
    flank.Use(Finish::kPlain, Reach::kFar);
    // The outer face goes down to height 0, which closes the side beneath the raised road.
    flank.Quad(a + top, b + top, Raised(OnMap(b)), Raised(OnMap(a)), kOffWhite);
    flank.Quad(b + top, a + top, a, b, kOffWhite);
    // Copied before the beam is added, so the blue coping is seen but is not part of the deck.
    slope.deck.Append(flank.meshes.begin()->second);
    flank.Beam(a + top, b + top, kThickness, kTrackBlue);
    slope.Include(flank, Vec3(0));
  }
}

Prop Slope() {
  // kSlopeRun is measured along the ground: 30 m at 10 degrees rises about 5.3 m.
  const float height = kSlopeRun * std::tan(glm::radians(kSlopeAngle));
  const Vec3 crest(0, height, kSlopeRun), brow = crest + kForward * kSlopeTop;
  Prop slope;
  AddSpan(slope, Vec3(0), crest);
  AddSpan(slope, crest, brow);
  AddSpan(slope, brow, {0, 0, brow.z + kSlopeRun});
  return slope;
}

/// Its face is the plane z = 0.
Prop Wall() {
  constexpr Vec3 kSize{36, 5, 8};
  constexpr float kPanel = 6;
  Prop wall;
  // The block stands 0.1 m behind the boards at z = 0, so the two don't share a plane. The solid
  // below still starts at z = 0.
  wall.Use(Finish::kPlain, Reach::kFar).Block(kForward * (kSize.z / 2 + 0.1f), kSize, kOffWhite);
  wall.Use(Finish::kPictured, Reach::kFar);
  // Panels are centred at -15, -9 and so on up to 15, six in all, and fill the 36 m.
  for (float x = (kPanel - kSize.x) / 2; x < kSize.x / 2; x += kPanel) {
    wall.Board({x, 1, 0}, {kPanel, 2}, PatternCell(Pattern::kHazard));
    wall.Board({x, 3.5f, 0}, {kPanel - 1, 2.2f}, PatternCell(Pattern::kChevrons));
  }
  wall.AddSolid(kForward * (kSize.z / 2), kSize);
  return wall;
}

/// A low wall of coloured blocks, to the left of the way from `from` to `to` and so outside the boundary.
void AddBarrier(Scenery& scenery, Vec2 from, Vec2 to) {
  constexpr float kBlock = 10, kHeight = 1, kThickness = 0.6f;
  constexpr float kSolidHeight = 4, kSolidThickness = 3;  // More than is seen, so that no car gets past.
  // The blocks stretch or shrink to fit: 89.4 m gives nine of 9.94 m. A stretch must round to at
  // least one block.
  const float length = glm::distance(from, to), blocks = std::round(length / kBlock);
  const Degrees heading = HeadingOf(to - from);
  const Quat turn = FromEuler({0, heading, 0});
  for (float i = 0; i < blocks; ++i) {
    Prop block;
    block.Use(Finish::kPlain, Reach::kFar)
        .Block({-kThickness / 2, 0, 0}, {kThickness, kHeight, length / blocks},
               std::fmod(i, 2.f) ? kTrackBlue : kOffWhite);
    scenery.Add(Zone::kLand, block, Raised(glm::mix(from, to, (i + 0.5f) / blocks)), heading);
  }
  // One box serves the whole stretch. It is shifted left by half its thickness, so its inner face
  // stays on the line, and raised by half its height, so it stands on the ground.
  scenery.solids.push_back({Raised((from + to) / 2.f) + turn * Vec3(-kSolidThickness, kSolidHeight, 0) / 2.f,
                            {kSolidThickness, kSolidHeight, length},
                            heading});
}

}  // namespace

void AddStructures(Scenery& scenery) {
  Random random(1);
  scenery.Add(Zone::kLand, Slope(), Raised(kSlopeFoot));
  scenery.Add(Zone::kLand, FindProp("ramp")({random}), Raised(kRampFoot));
  scenery.Add(Zone::kLand, Wall(), kForward * kStraight.max.y);
  using Corners = std::span<const Vec2>;
  for (const Corners corners :
       std::initializer_list<Corners>{kBoundary, kFieldFence, kYardFenceSouth, kYardFenceNorth}) {
    // The boundary is left open between its last corner and its first, at x = -16 and 16, where
    // the wall spans -18 to 18. The order of the corners decides on which side a barrier stands.
    for (size_t i = 1; i < corners.size(); ++i) AddBarrier(scenery, corners[i - 1], corners[i]);
  }
}

}  // namespace kb::track
