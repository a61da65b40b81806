#include "art/car/car_body.h"

#include <glm/gtx/spline.hpp>

#include "art/car/wheels.h"

namespace kb {
namespace {

/// One line round the body. The last three say how much of an End's number applies there.
struct Level {
  float height;  ///< Fraction of the way from sill to deck.
  float inset;   ///< Metres in from the widest point, at a roundness of 1.
  float behindBumper, rake, chin;
};
// A sill, a hollow above it, the bumpers' ledge, the crease of the shoulder line, and the shoulder.
constexpr Level kFullLevels[] = {
    {0, 0.04f, 0, 0, 1},           {0.1f, 0.022f, 0, 0, 0.6f},   {0.24f, 0.04f, 0, 0, 0.15f},
    {0.44f, 0.022f, 0, 0, 0},      {0.49f, 0.017f, 0.15f, 0, 0}, {0.53f, 0.013f, 1, 0.03f, 0},
    {0.76f, 0, 1, 0.3f, 0},        {0.76f, 0, 1, 0.3f, 0},       {0.89f, 0.032f, 1, 0.6f, 0},
    {0.965f, 0.068f, 1, 0.85f, 0}, {1, 0.125f, 1, 1, 0}};
constexpr Level kSimpleLevels[] = {
    {0, 0.03f, 0, 0, 1}, {0.44f, 0.015f, 0, 0, 0}, {0.85f, 0.01f, 1, 0.5f, 0}, {1, 0.125f, 1, 1, 0}};

/// The lines along the deck inside its edge, as fractions of the car's half width.
constexpr float kFullDeckLines[] = {0.7f, 0.55f, 0.43f, 0.31f, 0};
constexpr float kSimpleDeckLines[] = {0.7f, 0};  // The first is needed only as the rim of a load bed.
/// Where the cross-sections stand round an end, in degrees from its side to its middle.
constexpr Degrees kFullEndAngles[] = {12, 24, 34, 42, 50, 59, 69, 79, 90};
constexpr Degrees kSimpleEndAngles[] = {36, 56, 90};

constexpr float kArchWall = 0.004f;  // Metres between the sections on either side of an arch's upright edge.
constexpr float kBedWall = 0.1f;     // Metres.
/// Where the camera that follows the car looks from: metres above the road, and behind the tail.
constexpr Vec2 kChaseEye{2.8f, 5};

/// A cross-section. One on an end stands at `angle` round the nose (`end` 1) or the tail (-1).
struct Station {
  float z = 0;
  float end = 0;
  Degrees angle = 0;
};

std::vector<Station> Stations(const CarShape& car, CarDetail detail) {
  const bool full = detail == CarDetail::kFull;
  const float radius = car.ArchRadius();
  const auto angles = full ? std::span<const Degrees>(kFullEndAngles) : kSimpleEndAngles;
  std::vector<Station> stations;
  const auto addArch = [&](float axleZ) {
    const int steps = full ? 10 : 4;
    stations.push_back({axleZ + radius + kArchWall});
    for (int i = 0; i <= steps; ++i) stations.push_back({axleZ + radius * std::cos(kPi * i / steps)});
    stations.push_back({axleZ - radius - kArchWall});
  };
  const float doorsFront = car.wheels.frontZ - radius, doorsRear = car.wheels.rearZ + radius;
  const int doorSteps = full ? std::ceil((doorsFront - doorsRear) / 0.26f) : 1;

  for (auto angle = angles.rbegin(); angle != angles.rend(); ++angle)
    stations.push_back({car.wheels.frontZ + radius, 1, *angle});
  addArch(car.wheels.frontZ);
  for (int i = 1; i < doorSteps; ++i)
    stations.push_back({glm::mix(doorsFront, doorsRear, float(i) / doorSteps)});
  addArch(car.wheels.rearZ);
  for (Degrees angle : angles) stations.push_back({car.wheels.rearZ - radius, -1, angle});
  return stations;
}

/// 1 at the edge of either arch, fading to 0 away from them.
float NearArch(const CarShape& car, float y, float z) {
  const float along = std::min(std::abs(z - car.wheels.frontZ), std::abs(z - car.wheels.rearZ));
  const float distance = glm::length(Vec2(along, std::max(0.f, y - car.wheels.radius)));
  return 1 - glm::smoothstep(-0.05f, 0.45f, distance - car.ArchRadius());
}

/// A level's (x, z) at a station before the arches swell it, and how far it is into an end, in 0..1.
Vec3 PlanPoint(const CarShape& car, const Station& station, const Level& level) {
  const float halfWidth = car.width / 2 - car.flare - level.inset * car.roundness;
  if (station.end == 0) return {halfWidth, station.z, 0};
  const CarShape::End& end = station.end > 0 ? car.nose : car.tail;
  Vec2 corner(std::max(0.f, std::cos(glm::radians(station.angle))), std::sin(glm::radians(station.angle)));
  corner /=
      std::pow(std::pow(corner.x, end.squareness) + std::pow(corner.y, end.squareness), 1 / end.squareness);
  const float setBack = end.bumper * level.behindBumper + end.rake * level.rake + end.chin * level.chin +
                        0.25f * level.inset * level.rake;
  const float overhang = std::max(0.05f, car.length / 2 - std::abs(station.z) - setBack);
  return {(halfWidth - end.taper * corner.y * corner.y) * corner.x,
          station.z + station.end * overhang * corner.y, corner.y};
}

}  // namespace

std::vector<Vec2> EndOutline(const CarShape& car) {
  constexpr Level kOutermost{0, 0, 0, 0, 0};
  constexpr Degrees kAngles[] = {0, 25, 45, 60, 75, 90};
  std::vector<Vec2> outline;
  for (const float end : {1.f, -1.f}) {
    const float z = (end > 0 ? car.wheels.frontZ : car.wheels.rearZ) + end * car.ArchRadius();
    for (const Degrees angle : kAngles) outline.emplace_back(PlanPoint(car, {z, end, angle}, kOutermost));
  }
  return outline;
}

namespace {

Skin MakeFlank(const CarShape& car, const std::vector<Station>& stations, std::span<const Level> levels) {
  shape::Rows rows(levels.size());
  for (const Station& station : stations) {
    const Vec3 edge = PlanPoint(car, station, levels.back());
    const float top = DeckHeight(car, edge.x, edge.y);
    const float bottom = car.sillHeight + edge.z * (station.end > 0 ? car.nose : car.tail).lift;
    for (std::size_t row = 0; row < levels.size(); ++row) {
      const Vec3 plan = PlanPoint(car, station, levels[row]);
      const float y = glm::mix(bottom, top, levels[row].height);
      const float swell = car.flare * NearArch(car, y, plan.y) * (1 - plan.z * plan.z);
      // The hollow of the doors fills out towards the wheels, so that the arches stand upright.
      const float filled = levels[row].height > 0.2f && levels[row].height < 0.7f
                               ? 0.6f * levels[row].inset * car.roundness
                               : 0;
      rows[row].emplace_back(plan.x + swell + filled * NearArch(car, y, plan.y) * (1 - plan.z), y, plan.y);
    }
  }
  return Skin(rows);
}

Skin MakeDeck(const CarShape& car, Skin& flank, std::span<const float> lines) {
  const auto height = [&car](float x, float z) { return DeckHeight(car, x, z); };
  shape::Rows rows(lines.size() + 1);
  for (int column = 0; column < flank.columns; ++column) {
    const Vec3 edge = flank.At(flank.rows - 1, column).position;
    rows[0].push_back(edge);
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const float x = lines[i] * car.width / 2;
      rows[i + 1].push_back(x < edge.x ? Vec3(x, height(x, edge.z), edge.z) : edge);
    }
  }
  Skin deck(rows);
  for (int column = 0; column < deck.columns; ++column) {
    Vertex& edge = flank.At(flank.rows - 1, column);
    edge.normal =
        glm::normalize(0.4f * edge.normal + NormalOfHeight(height, edge.position.x, edge.position.z));
    for (int row = 0; row < deck.rows; ++row) {
      Vertex& vertex = deck.At(row, column);
      const Vec3 at = vertex.position;
      vertex.normal = at == edge.position ? edge.normal : NormalOfHeight(height, at.x, at.z);
    }
  }
  return deck;
}

/// Slides a column's lower vertices up the flank to `height`. They keep the uncut surface's normals, so
/// that reflections run past the arch undisturbed. Returns the point on the cut edge.
Vec3 RaiseColumn(Skin& flank, int column, float height) {
  int above = 1;
  while (above + 1 < flank.rows && flank.At(above, column).position.y < height) ++above;
  const Vertex low = flank.At(above - 1, column), high = flank.At(above, column);
  const float t = InverseLerp(low.position.y, high.position.y, height);
  const Vertex edge{.position = glm::mix(low.position, high.position, t),
                    .normal = glm::normalize(glm::mix(low.normal, high.normal, t))};
  for (int row = 0; row < above; ++row) flank.At(row, column) = edge;
  return edge.position;
}

void CutArch(BodyHalf& body, Skin& flank, const CarShape& car, float axleZ, CarDetail detail) {
  const float radius = car.ArchRadius();
  std::vector<Vec3> edge;
  for (int column = 0; column < flank.columns; ++column) {
    const float offset = std::abs(flank.At(0, column).position.z - axleZ);
    if (offset > radius + 1.5f * kArchWall) continue;
    const float rise = std::sqrt(std::max(0.f, radius * radius - offset * offset));
    edge.push_back(
        RaiseColumn(flank, column, offset > radius + kArchWall / 2 ? 0 : car.wheels.radius + rise));
  }
  const auto offsetEdge = [&](float outwards, float fromWheel) {
    std::vector<Vec3> row;
    for (const Vec3& p : edge) {
      const Vec3 radial = glm::normalize(Vec3(0, std::max(0.f, p.y - car.wheels.radius), p.z - axleZ));
      row.push_back(p + kRight * outwards + radial * fromWheel);
    }
    return row;
  };
  const float proud = detail == CarDetail::kSimple ? 0 : car.clad ? 0.035f : 0.016f;
  const float band = car.clad ? 0.055f : 0.018f;
  body.underside.Append(shape::Loft({offsetEdge(-0.5f, 0), offsetEdge(proud, 0)}, false));
  if (detail == CarDetail::kSimple) return;
  body.lips.Append(
      shape::Loft({offsetEdge(proud, 0), offsetEdge(proud, band), offsetEdge(-0.035f, band + 0.04f)}, false));
}

/// How far the skirt hangs below the bottom of the flank.
float SkirtDepth(const CarShape& car) { return car.clad ? 0.075f : 0.035f; }

/// Cuts the tail's lower corners up and in behind the rear wheels, so that from the camera that follows the
/// car the lower half of each rear tyre's back shows below the bumper. The cut follows the line from that
/// camera past the back of the tyre a little above its axle, and fades out inwards of the tyre's inner face.
void CutTailCorners(Skin& flank, const CarShape& car, CarDetail detail) {
  const float radius = car.wheels.radius;
  const Vec2 tyre(car.wheels.rearZ - radius, 1.15f * radius);  // (z, y)
  const Vec2 eye(-car.length / 2 - kChaseEye.y, kChaseEye.x);
  const float slope = (eye.y - tyre.y) / (tyre.x - eye.x);
  const float skirt = detail == CarDetail::kFull ? SkirtDepth(car) : 0;
  const float inner = WheelX(car) - kTyreWidth / 2 * radius / kTyreRadius;
  for (int column = 0; column < flank.columns; ++column) {
    const Vec3 foot = flank.At(0, column).position;
    if (foot.z > car.wheels.rearZ - car.ArchRadius()) continue;
    // Where the line from the eye through the foot meets the plane of the tyre's back.
    const float x = foot.x * (tyre.x - eye.x) / (foot.z - eye.x);
    // Never below the top of the arch's back edge, so that the arch stays open to the back.
    const float line = std::max(tyre.y + slope * (tyre.x - foot.z) + skirt, car.wheels.radius);
    const float height = glm::mix(foot.y, line, glm::smoothstep(inner - 0.12f, inner + 0.02f, x));
    if (height > foot.y) RaiseColumn(flank, column, height);
  }
}

/// Splitter, side skirts and valance in one band, which sits the car on the road; and the floor inside it.
void AddSkirt(BodyHalf& body, const Skin& flank, const CarShape& car) {
  const float depth = SkirtDepth(car);
  shape::Rows rows(4);
  std::vector<bool> inArch;
  for (int column = 0; column < flank.columns; ++column) {
    const Vertex& foot = flank.At(0, column);
    const Vec3 out = glm::normalize(foot.normal * Vec3(1, 0, 1)) * 0.022f;
    const Vec3 bottom = foot.position + out - kUp * depth;
    rows[0].push_back(bottom * Vec3(0, 1, 1));
    rows[1].push_back(bottom);
    rows[2].push_back(foot.position + out + kUp * (car.clad ? 0.04f : 0.005f));
    rows[3].push_back(foot.position - out + kUp * (car.clad ? 0.09f : 0.03f));
    const float z = foot.position.z;
    inArch.push_back(std::min(std::abs(z - car.wheels.frontZ), std::abs(z - car.wheels.rearZ)) <
                     car.ArchRadius() + kArchWall / 2);
  }
  const Skin skirt(rows);
  const auto isOpen = [&](int column) { return inArch[column] || inArch[column + 1]; };
  body.skirt = skirt.Cells([&](int row, int column) { return row > 0 && !isOpen(column); });
  body.underside.Append(skirt.Cells([&](int row, int column) { return row == 0 && !isOpen(column); }));
}

/// What is seen through the arches, between the wheels.
void AddChassis(BodyHalf& body, const CarShape& car) {
  const float x = car.width / 2 - 0.38f;
  const float front = car.wheels.frontZ + car.ArchRadius(), rear = car.wheels.rearZ - car.ArchRadius();
  const float bottom = car.sillHeight - 0.03f, top = car.wheels.radius + car.ArchRadius();
  for (float z : {car.wheels.frontZ, car.wheels.rearZ}) {
    body.underside.Append(
        shape::Panel({x, (bottom + top) / 2, z}, kForward * 2.f * car.ArchRadius(), kUp * (top - bottom)));
  }
  body.underside.Append(InsideOut(shape::Floor({0, rear}, {x, front}, bottom)));
  // Only the paint casts a shadow, which without this would have holes under the cabin and the load bed.
  body.shade = shape::Floor({0, rear}, {x - 0.01f, front}, top - 0.2f);
}

/// The columns of the deck between which the load bed is sunk.
std::pair<int, int> BedColumns(const CarShape& car, const Skin& deck) {
  int first = 0, last = deck.columns - 1;
  if (!car.hasBed) return {0, 0};
  while (first < last && deck.At(0, first).position.z > car.cabin.foot.rearZ - 0.02f) ++first;
  const float tailgate = deck.At(0, last).position.z + kBedWall / 2;
  while (last > first && deck.At(0, last).position.z < tailgate) --last;
  return {first, last};
}

MeshData MakeBed(const CarShape& car, const Skin& deck, int first, int last) {
  const float floor = car.wheels.radius + car.ArchRadius() + 0.01f;
  shape::Rows rows(3);
  const auto add = [&](int row, int column) {
    const Vec3 rim = deck.At(row, column).position;
    rows[0].push_back(rim);
    rows[1].emplace_back(rim.x, floor, rim.z);
    rows[2].emplace_back(0, floor, rim.z);
  };
  for (int row = deck.rows - 1; row > 1; --row) add(row, first);
  for (int column = first; column <= last; ++column) add(1, column);
  for (int row = 2; row < deck.rows; ++row) add(row, last);
  return shape::Faceted(shape::Loft(rows, false));
}

/// (height along the middle, height at the shoulder)
Vec2 ProfileAt(const CarShape& car, float z) {
  const auto& points = car.profile;
  const int last = static_cast<int>(points.size()) - 1;
  int i = 0;
  while (i + 1 < last && z > points[i + 1].x) ++i;
  const float span = points[i + 1].x - points[i].x;
  const auto slope = [&](int at) {
    const Vec3 run = points[std::min(at + 1, last)] - points[std::max(at - 1, 0)];
    return run * (span / run.x);
  };
  const Vec3 point =
      glm::hermite(points[i], slope(i), points[i + 1], slope(i + 1), Clamp01((z - points[i].x) / span));
  return {point.y, point.z};
}

}  // namespace

float WheelX(const CarShape& car) {
  return (car.width - kTyreWidth * car.wheels.radius / kTyreRadius) / 2 + (car.clad ? 0.04f : 0.022f);
}

float DeckHeight(const CarShape& car, float x, float z) {
  constexpr float kDome = 0.016f;  // Metres that the middle of the hood stands up between two soft creases.
  const Vec2 heights = ProfileAt(car, z);
  const float across = std::abs(x) / (car.width / 2);
  const float onHood = InverseLerp(car.cabin.foot.rearZ, car.cabin.foot.frontZ, z);
  return glm::mix(heights.x, heights.y, glm::smoothstep(0.1f, 0.85f, across)) +
         kDome * onHood * (1 - glm::smoothstep(0.33f, 0.53f, across));
}

BodyHalf MakeBodyHalf(const CarShape& car, CarDetail detail) {
  const bool full = detail == CarDetail::kFull;
  const std::vector<Station> stations = Stations(car, detail);
  Skin flank = MakeFlank(car, stations, full ? std::span<const Level>(kFullLevels) : kSimpleLevels);
  const Skin deck = MakeDeck(
      car, flank,
      full ? std::span<const float>(kFullDeckLines) : std::span(kSimpleDeckLines).last(car.hasBed ? 2 : 1));

  BodyHalf body;
  CutTailCorners(flank, car, detail);
  for (float axleZ : {car.wheels.frontZ, car.wheels.rearZ}) CutArch(body, flank, car, axleZ, detail);
  if (full) AddSkirt(body, flank, car);
  AddChassis(body, car);
  const auto endOf = [&](int column) { return stations[column].end + stations[column + 1].end; };
  body.nose = flank.Cells([&](int, int column) { return endOf(column) > 0; });
  body.flank = flank.Cells([&](int, int column) { return endOf(column) == 0; });
  body.tail = flank.Cells([&](int, int column) { return endOf(column) < 0; });
  for (int column = 0; column < deck.columns; ++column) body.deckEdge.push_back(deck.At(0, column).position);

  const auto [bedFirst, bedLast] = BedColumns(car, deck);
  if (car.hasBed) {
    body.bed = MakeBed(car, deck, bedFirst, bedLast);
    MeshData behindLiner = body.bed;
    for (Vertex& vertex : behindLiner.vertices) vertex.position -= (vertex.normal + kUp) * 0.015f;
    body.shade.Append(behindLiner);
  }
  const CarShape::Plan& cabin = car.cabin.foot;
  body.hoodHalfWidth = kFullDeckLines[0] * car.width / 2;
  body.hoodRearZ = cabin.frontZ - car.cabin.bow;
  const auto isHood = [&](int row, int column) {
    return row > 0 && body.deckEdge[column].z > body.hoodRearZ;
  };
  const auto isOpen = [&, first = bedFirst, last = bedLast](int row, int column) {
    const bool underCabin =
        body.deckEdge[column].z < cabin.frontZ - 0.6f && body.deckEdge[column + 1].z > cabin.rearZ + 0.6f;
    return row > 0 && ((underCabin && row > 1) || (column >= first && column < last));
  };
  body.hood = deck.Cells(isHood);
  body.deck = deck.Cells([&](int row, int column) { return !isHood(row, column) && !isOpen(row, column); });
  return body;
}

}  // namespace kb
