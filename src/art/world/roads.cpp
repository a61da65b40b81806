/*
 * Lays each road of the land on its heights as meshes, and works out the loops that traffic
 * follows. AddRoads cuts a path into short pieces: a paved one gets asphalt, shoulders, paint and
 * a deck, a track only a strip of coloured soil, and Ribbon builds them all from lists of rails.
 * Paint and verge markers are left out near other paved roads, which keeps junctions clear.
 * ReadLane makes no meshes; it joins stops into a closed path, rounds it and shifts it to the
 * right.
 */
#include "art/world/roads.h"

#include "art/shapes.h"
#include "art/world/markings.h"
#include "art/world/picture_sheet.h"
#include "engine/assets/assets.h"

namespace kb::outdoors {
namespace {

constexpr Color kGravel = Color::Hex(0xC9BC98);
constexpr Color kTrack = Color::Hex(0xC29A63);
constexpr float kShoulderWidth = 2.6f;  // Metres, over which it sinks into the soil.
constexpr float kShoulderDrop = 0.22f;
constexpr int kPieceSegments = 8;

/// A line along a road.
struct Rail {
  float offset;  ///< Metres to the right of the middle.
  float lift = 0;
  Color color = kWhite;
};

/// The surface between rails, listed from the left, over the points `first` to `last`.
MeshData Ribbon(const Road& road, const Land& land, int first, int last, Finish finish,
                const std::vector<Rail>& rails) {
  shape::Rows rows;
  // Row order decides which way the lofted triangles face, so running from `first` to `last` would
  // turn the surface over.
  for (int i = last; i >= first; --i) {
    auto& row = rows.emplace_back();
    for (const Rail& rail : rails) {
      const Vec2 place = road.path.Beside(i, rail.offset);
      row.push_back(
          Raised(place, (road.paved ? land.RoadHeight(place) : land.Between(place).height) + rail.lift));
    }
  }
  MeshData mesh = shape::Loft(rows, false);
  for (size_t i = 0; i < mesh.vertices.size(); ++i) {
    Vertex& vertex = mesh.vertices[i];
    const Vec2 place = OnMap(vertex.position);
    // Measured from one metre before to one metre beyond, hence the 2 in the normal: a climb of
    // 0.2 towards +x gives (-0.2, 2, 0) before normalizing.
    const auto rise = [&](Vec2 step) {
      return land.RoadHeight(place + step) - land.RoadHeight(place - step);
    };
    // The colour lookup counts on Loft keeping vertices row by row: with three rails, vertex 7 is
    // in the third row and belongs to rail 1.
    vertex = {vertex.position, glm::normalize(Vec3(-rise({1, 0}), 2, -rise({0, 1}))), GroundUv(finish, place),
              rails[i % rails.size()].color};
  }
  return mesh;
}

bool IsOnAnotherRoad(const Road& road, const Land& land, Vec2 place, float margin) {
  // Roads are told apart by address, so `road` must be the element of land.roads itself; a copy of
  // a paved road would meet its own original here.
  return std::ranges::any_of(land.roads, [&](const Road& other) {
    return &other != &road && other.paved && other.path.DistanceTo(place) < other.width / 2 + margin;
  });
}

void PaintSegment(Prop& piece, const Road& road, const Land& land, int i) {
  constexpr float kLift = 0.012f, kHalfLine = 0.09f;
  const float edge = road.width / 2 - 0.4f;
  const auto paint = [&](float offset, Color color) {
    const Vec2 middle = (road.path.Beside(i, offset) + road.path.Beside(i + 1, offset)) / 2.f;
    if (IsOnAnotherRoad(road, land, middle, 2.5f)) return;
    piece.Add(Ribbon(road, land, i, i + 1, Finish::kRoadPaint,
                     {{offset - kHalfLine, kLift, color}, {offset + kHalfLine, kLift, color}}));
  };
  piece.Use(Finish::kRoadPaint, Reach::kMiddle);
  paint(-edge, kWhitePaint);
  paint(edge, kWhitePaint);
  // Odd segments stay bare, which makes the middle line dashed. The index counts along the whole
  // path, so the dashes run on evenly from piece to piece.
  if (i % 2 == 0) paint(0, kYellowPaint);
}

/// Marker posts along both verges, and chevrons round the outside of a bend.
void AddVergeMarkers(const Road& road, const Land& land, int i, Scenery& scenery) {
  constexpr float kBend = 0.075f;  // Radians from one point to the next.
  const Vec2 before = road.path.Direction(i - 1), after = road.path.Direction(i + 1);
  // Half the sine of the turn over two steps, which is near the angle per step, and positive to
  // the right. A right turn of 0.2 radians over both gives about 0.1; times -1 for the left side
  // that is below -kBend, so the chevrons stand on the left.
  const float rightTurn = (before.y * after.x - before.x * after.y) / 2;
  for (const float side : {-1.f, 1.f}) {
    const Vec2 place = road.path.Beside(i, side * (road.width / 2 + 2.2f));
    if (land.IsLevel(place, 10) || IsOnAnotherRoad(road, land, place, 6)) continue;
    Prop marker;
    marker.Use(Finish::kPlain, Reach::kNear).Block(Vec3(0), {0.14f, 1, 0.14f}, kWhitePaint);
    if (rightTurn * side < -kBend) {
      // It faces the road, and points the way that traffic in the outer lane goes.
      marker.Use(Finish::kSign, Reach::kMiddle);
      marker.Add(shape::Panel({0, 1.35f, 0}, kRight * 1.7f, kUp * 0.8f, PatternCell(Pattern::kChevrons).max,
                              PatternCell(Pattern::kChevrons).min));
    } else {
      marker.Use(Finish::kPlain, Reach::kNear)
          .Block({0, 0.72f, 0}, {0.16f, 0.16f, 0.16f}, Color::Hex(0xE8453C));
    }
    scenery.Add(road.zone, marker, Raised(place, land.Between(place).height),
                HeadingOf(road.path.Direction(i)) + side * 90);
  }
}

Prop PavedPiece(const Road& road, const Land& land, int first, int last) {
  const float edge = road.width / 2;
  Prop piece;
  const MeshData surface = Ribbon(road, land, first, last, Finish::kAsphalt, {{-edge}, {0}, {edge}});
  piece.Use(Finish::kAsphalt, Reach::kFar).Add(surface);
  piece.deck = surface;
  for (const std::vector<Rail>& rails :
       {std::vector<Rail>{{-edge - kShoulderWidth, -kShoulderDrop, kGravel}, {-edge, -0.02f, kGravel}},
        std::vector<Rail>{{edge, -0.02f, kGravel}, {edge + kShoulderWidth, -kShoulderDrop, kGravel}}}) {
    const MeshData shoulder = Ribbon(road, land, first, last, Finish::kSoil, rails);
    piece.Use(Finish::kSoil, Reach::kMiddle).Add(shoulder);
    piece.deck.Append(shoulder);
  }
  for (int i = first; i < last; ++i) PaintSegment(piece, road, land, i);
  return piece;
}

/// Two ruts with a greener crown between them. Wheels run on the soil beneath.
Prop TrackPiece(const Road& road, const Land& land, int first, int last) {
  // The strip takes the soil's height only at its own points, so this lift helps to keep ground
  // that bulges between them from showing through.
  constexpr float kLift = 0.05f;
  const float edge = road.width / 2;
  const Color crown = Lerp(kTrack, Color::Hex(0x8FA650), 0.55f);
  Prop piece;
  piece.Use(Finish::kSoil, Reach::kMiddle)
      .Add(Ribbon(road, land, first, last, Finish::kSoil,
                  {{-edge, kLift, crown},
                   {-edge / 2, kLift, kTrack},
                   {0, kLift, crown},
                   {edge / 2, kLift, kTrack},
                   {edge, kLift, crown}}));
  return piece;
}

/// Adds the road's points from the end of `way` to `goal`; round a loop, by the shorter way.
void Follow(const Path& road, Vec2 goal, Path& way) {
  const int from = road.NearestIndex(way.points.back());
  int count = road.NearestIndex(goal) - from;
  // On a loop of 100 points, 90 to 10 gives -80. That is more than half the loop, so it becomes
  // 20, and the points added are 91 to 109, which the path's index has to wrap.
  if (road.closed && 2 * std::abs(count) > road.Size()) count -= glm::sign(count) * road.Size();
  // Both ends are left out: `way` already ends near the first, and the caller adds the goal
  // itself.
  for (int i = 1; i < std::abs(count); ++i) way.points.push_back(road[from + i * glm::sign(count)]);
}

}  // namespace

void AddRoads(const Land& land, Scenery& scenery) {
  constexpr int kMarkerEvery = 3;
  for (const Road& road : land.roads) {
    for (int first = 0; first < road.path.Segments(); first += kPieceSegments) {
      // Neighbouring pieces share a row of points, so no gap opens between them: 20 segments give
      // 0 to 8, 8 to 16 and 16 to 20.
      const int last = std::min(first + kPieceSegments, road.path.Segments());
      scenery.Add(road.zone,
                  road.paved ? PavedPiece(road, land, first, last) : TrackPiece(road, land, first, last));
    }
    for (int i = 2; road.paved && i < road.path.Size() - 2; i += kMarkerEvery)
      AddVergeMarkers(road, land, i, scenery);
  }
}

std::vector<Vec3> ReadLane(const AssetValue& stops, const Land& land) {
  constexpr float kSpacing = 2, kLaneOffset = 2;
  constexpr int kRoundings = 10;
  Path way{.closed = true};
  for (const AssetValue& stop : stops.Items()) {
    const Vec2 goal = (stop.Has("to") ? stop["to"] : stop).AsVec2();
    // Follow starts from the last point of `way`, so a "by" on the first stop has no effect.
    if (stop.Has("by") && !way.points.empty()) Follow(land.RoadNamed(stop["by"]).path, goal, way);
    way.points.push_back(goal);
  }
  if (way.Size() < 3) stops.Fail("needs at least three stops");

  way = way.Resampled(kSpacing);
  for (int pass = 0; pass < kRoundings; ++pass) {
    // Each pass reads from a copy, so that a point already moved does not pull on the next. Ten
    // passes spread a corner over at most ten points, about 20 metres, to either side.
    const Path sharp = way;
    for (int i = 0; i < way.Size(); ++i) way.points[i] = (sharp[i - 1] + sharp[i] + sharp[i + 1]) / 3.f;
  }
  std::vector<Vec3> lane;
  for (int i = 0; i < way.Size(); ++i) {
    const Vec2 place = way.Beside(i, kLaneOffset);
    lane.push_back(Raised(place, land.RoadHeight(place)));
  }
  return lane;
}

}  // namespace kb::outdoors
