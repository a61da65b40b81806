/*
 * Turns a circuit read from JSON into a road with sand, kerbs, brake bars and a chequered finish
 * line. Load resamples the file's line at kSpacing, and the other functions walk it point by
 * point, placing geometry by offsets to its right. LayRoad has to run before PaintRoad on the
 * shared prop, because it rewrites the texture coordinates of every mesh there and copies the
 * asphalt to the deck, and the paint must go through neither.
 */
#include "art/track/circuit.h"

#include "art/track/track_model.h"
#include "art/world/markings.h"
#include "engine/assets/assets.h"

namespace kb::track {
namespace {

using namespace outdoors;

constexpr float kSpacing = 4;           // m between the points of the line
constexpr float kRoadHeight = 0.02f;    // m above the grass
// With points 4 m apart, a sine of 0.04 means a radius of about 100 m. Sharper bends get kerbs.
constexpr float kGentlestBend = 0.04f;  // The sine of the turn from one point to the next.
constexpr float kKerbWidth = 1.3f, kRunOff = 9;

/// Positive to the right.
float BendAt(const Path& line, int i) {
  const Vec2 before = line.Direction(i), after = line.Direction(i + 1);
  return before.y * after.x - before.x * after.y;
}

/// A piece from point `i` to the next. Each end spans two offsets to the right of the line.
void Strip(Prop& prop, const Path& line, int i, Vec2 start, Vec2 end, float height, Color color) {
  // Sorting the offsets keeps the quad facing the same way when a caller mirrors them for the left
  // side.
  const auto at = [&](int index, float offset) { return Raised(line.Beside(index, offset), height); };
  prop.Quad(at(i + 1, std::min(end.x, end.y)), at(i + 1, std::max(end.x, end.y)),
            at(i, std::max(start.x, start.y)), at(i, std::min(start.x, start.y)), color);
}

void LayRoad(Prop& road, const Circuit& circuit) {
  const Path& line = circuit.line;
  const float half = circuit.width / 2;
  // The sand swells and shrinks with the sharpness of the bend.
  const auto runOff = [&](int i, float side) {
    // Sums nine bends, from six points back to two ahead, so the sand begins before a bend and
    // trails on after it. The sign makes the outside positive: a bend to the right widens the
    // left. A sum of 0.45, midway between 0.1 and 0.8, gives 4.5 m. The indices run below 0 and
    // past the end, so the line has to wrap them.
    float outwards = 0;
    for (int near = i - 6; near <= i + 2; ++near) outwards -= side * BendAt(line, near);
    return side * Vec2(half, half + kRunOff * glm::smoothstep(0.1f, 0.8f, outwards));
  };
  for (int i = 0; i < line.Size(); ++i) {
    Strip(road.Use(Finish::kAsphalt, Reach::kFar), line, i, {-half, half}, {-half, half}, kRoadHeight,
          kWhite);
    for (const float side : {-1.f, 1.f}) {
      const Vec2 start = runOff(i, side), end = runOff(i + 1, side);
      // A piece is left out when it has no width at either end; with width at one end it tapers to
      // a point.
      if (start.x != start.y || end.x != end.y)
        Strip(road.Use(Finish::kSoil, Reach::kFar), line, i, start, end, kRoadHeight / 2, kSandColor);
    }
  }
  for (auto& [coat, mesh] : road.meshes) {
    for (Vertex& vertex : mesh.vertices) vertex.uv = GroundUv(coat.finish, OnMap(vertex.position));
  }
  road.deck.Append(road.meshes[{Finish::kAsphalt, Reach::kFar}]);
}

void PaintRoad(Prop& paint, const Circuit& circuit) {
  const Path& line = circuit.line;
  const float half = circuit.width / 2;
  const auto across = [&](int i, float offset) { return Raised(line.Beside(i, offset), kRoadHeight); };
  for (int i = 0; i < line.Size(); ++i) {
    const bool bends = std::abs(BendAt(line, i)) > kGentlestBend;
    for (const float side : {-1.f, 1.f}) {
      const Vec2 edge = side * Vec2(half - (bends ? kKerbWidth : 0.35f), half);
      Strip(paint, line, i, edge, edge, kRoadHeight, bends && i % 2 ? kKerbRed : kWhitePaint);
    }
    const auto slows = [&](const Circuit::BrakeZone& zone) { return zone.area.Contains(line[i]); };
    if (std::ranges::any_of(circuit.brakeZones, slows))
      PaintLine(paint, across(i, 2 - half), across(i, half - 2), {0.7f, kYellowPaint});
  }
  constexpr float kSquare = 1;
  for (float row = 0; row < 4; ++row) {
    const Vec3 ahead = Raised(line.Direction(0)) * (row * kSquare);
    // The inset alternates between 0.5 and 1.5 m, which moves every other row by one square and
    // makes the chequers.
    const float inset = 0.5f + std::fmod(row, 2.f) * kSquare;
    PaintLine(paint, across(0, inset - half) + ahead, across(0, half - 0.5f) + ahead,
              {.width = kSquare, .dash = kSquare, .gap = kSquare});
  }
}

}  // namespace

Circuit Circuit::Load() {
  const AssetValue file = AssetValue::Load("track/circuit.json");
  Circuit circuit{ReadPath(file["line"], /*closed=*/true).Curved(kSpacing), file["width"].Float(6, 30), {}};
  for (const AssetValue& zone : file["brakeZones"].Items())
    circuit.brakeZones.push_back({ReadRect(zone["area"]), zone["speed"].Float(0, 300)});
  return circuit;
}

void AddCircuit(Scenery& scenery, const Circuit& circuit) {
  Prop road;
  LayRoad(road, circuit);
  PaintRoad(road.Use(Finish::kRoadPaint, Reach::kFar), circuit);
  scenery.Add(Zone::kLand, road);
}

}  // namespace kb::track
