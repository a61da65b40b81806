#include "art/car/car_body.h"

#include <algorithm>
#include <cmath>
#include <glm/gtx/spline.hpp>

#include "art/shapes.h"

namespace kb {
namespace {

constexpr float kEndLength = 0.62f;     // Metres over which nose and tail round off, seen from above.
constexpr float kEndSquareness = 3.2f;  // 2 is an ellipse; more is boxier.
constexpr float kCrown = 0.075f;        // Metres that the deck falls from its middle to the sides.
constexpr float kWingBulge = 0.045f;    // Metres that the body swells round each wheel.
constexpr int kArchSteps = 10;

/// The flank from sill to deck: (metres in from the widest point, fraction of its height). The close pair
/// at the widest point is the shoulder line.
constexpr Vec2 kFlank[] = {{0.05f, 0}, {0.02f, 0.08f},  {0.035f, 0.2f},  {0.025f, 0.42f}, {0.004f, 0.64f},
                           {0, 0.7f},  {0.012f, 0.75f}, {0.045f, 0.87f}, {0.09f, 0.955f}, {0.16f, 1}};
/// The rows that cross the deck, as fractions of the way out from its middle.
constexpr float kDeckRows[] = {0.86f, 0.68f, 0.5f, 0.25f, 0};

/// 1 at either axle, fading to 0 between them.
float NearAxle(const CarShape& car, float z) {
  const float distance = std::min(std::abs(z - car.wheels.frontZ), std::abs(z - car.wheels.rearZ));
  return 1 - glm::smoothstep(0.15f, 1.f, distance);
}

float ProfileHeight(const CarShape& car, float z) {
  const auto& points = car.profile;
  const int last = static_cast<int>(points.size()) - 1;
  int i = 0;
  while (i + 1 < last && z > points[i + 1].x) ++i;
  const auto slope = [&](int at) {
    const Vec2 run = points[std::min(at + 1, last)] - points[std::max(at - 1, 0)];
    return run.y / run.x;
  };
  const float span = points[i + 1].x - points[i].x;
  const float t = std::clamp((z - points[i].x) / span, 0.f, 1.f);
  return glm::hermite(points[i], Vec2(1, slope(i)) * span, points[i + 1], Vec2(1, slope(i + 1)) * span, t).y;
}

/// Where the body's cross-sections stand, from nose to tail: close together round the ends and the arches.
std::vector<float> Stations(const CarShape& car) {
  const float radius = ArchRadius(car);
  std::vector<float> stations;
  for (float axle : {car.wheels.frontZ, car.wheels.rearZ}) {
    for (int i = 0; i <= kArchSteps; ++i) stations.push_back(axle + radius * std::cos(kPi * i / kArchSteps));
    for (float side : {-1.f, 1.f}) stations.push_back(axle + side * (radius + 0.004f));
  }
  constexpr int kDoorSteps = 6;
  for (int i = 1; i < kDoorSteps; ++i) {
    stations.push_back(
        glm::mix(car.wheels.rearZ + radius, car.wheels.frontZ - radius, float(i) / kDoorSteps));
  }
  for (float across : {0.f, 0.2f, 0.38f, 0.54f, 0.67f, 0.78f, 0.86f, 0.92f, 0.96f}) {
    const float along = std::pow(1 - std::pow(across, kEndSquareness), 1 / kEndSquareness);
    const float z = car.length / 2 - kEndLength * (1 - along);
    if (z > car.wheels.frontZ + radius + 0.02f) stations.push_back(z);
    if (-z < car.wheels.rearZ - radius - 0.02f) stations.push_back(-z);
  }
  std::ranges::sort(stations, std::greater());
  return stations;
}

/// The (x, z) of a station's outline, drawn in by `inset` metres.
Vec2 Plan(const CarShape& car, float z, float inset) {
  const float intoEnd = std::clamp(1 - (car.length / 2 - std::abs(z)) / kEndLength, 0.f, 1.f);
  const float across = std::pow(1 - std::pow(intoEnd, kEndSquareness), 1 / kEndSquareness);
  const float halfWidth = car.width / 2 - kWingBulge * (1 - NearAxle(car, z)) - inset;
  // The ends bow, so that a bumper is never a flat wall.
  const float setBack = (inset + 0.1f * across * across) * intoEnd * intoEnd;
  return {halfWidth * across, z - std::copysign(setBack, z)};
}

/// Shades a half as the smooth whole that it makes with its mirror image.
void SmoothSeam(MeshData& half) {
  for (Vertex& vertex : half.vertices) {
    if (vertex.position.x < 1e-4f) vertex.normal = glm::normalize(vertex.normal * Vec3(0, 1, 1));
  }
}

/// Slides a column's lower vertices up the flank to `height`. They keep the uncut surface's normals, so
/// that reflections run past the arch undisturbed. Returns the point on the cut edge.
Vec3 RaiseColumn(MeshData& shell, int column, int columns, float height) {
  const auto at = [&](int row) -> Vertex& { return shell.vertices[row * columns + column]; };
  int above = 1;
  while (above + 1 < std::ssize(kFlank) && at(above).position.y < height) ++above;
  const Vertex low = at(above - 1), high = at(above);
  const float t = std::clamp((height - low.position.y) / (high.position.y - low.position.y), 0.f, 1.f);
  const Vertex edge{.position = glm::mix(low.position, high.position, t),
                    .normal = glm::normalize(glm::mix(low.normal, high.normal, t))};
  for (int row = 0; row < above; ++row) at(row) = edge;
  return edge.position;
}

void CutArch(BodyHalf& body, const CarShape& car, const std::vector<float>& stations, float axleZ) {
  const float radius = ArchRadius(car);
  std::vector<Vec3> edge;
  for (int column = 0; column < std::ssize(stations); ++column) {
    const float offset = std::abs(stations[column] - axleZ);
    if (offset > radius + 0.005f) continue;
    const float rise = std::sqrt(std::max(0.f, radius * radius - offset * offset));
    const float height = offset > radius + 0.001f ? car.sillHeight : car.wheels.radius + rise;
    edge.push_back(RaiseColumn(body.shell, column, stations.size(), height));
  }
  const auto offsetEdge = [&](float outwards, float fromWheel) {
    std::vector<Vec3> row;
    for (Vec3 p : edge) {
      const Vec3 radial = glm::normalize(Vec3(0, std::max(0.f, p.y - car.wheels.radius), p.z - axleZ));
      row.push_back(p + Vec3(outwards, 0, 0) + radial * fromWheel);
    }
    return row;
  };
  body.lips.Append(shape::Loft(
      {offsetEdge(0.014f, -0.008f), offsetEdge(0.018f, 0.018f), offsetEdge(-0.03f, 0.07f)}, false));
  body.wells.Append(shape::Loft({offsetEdge(-0.5f, -0.008f), offsetEdge(0.014f, -0.008f)}, false));
}

enum class Pane { kGlass, kSeal, kPillar };

/// A point of the cabin's outline, and what runs from it to the next one.
struct CabinColumn {
  float across;  ///< Fraction of the half width.
  float along;   ///< Fraction of the way from front to rear.
  Pane pane;
};
constexpr CabinColumn kCabinColumns[] = {{0, 0, Pane::kGlass},
                                         {0.3f, 0.006f, Pane::kGlass},
                                         {0.58f, 0.026f, Pane::kGlass},
                                         {0.78f, 0.054f, Pane::kGlass},
                                         {0.87f, 0.074f, Pane::kSeal},
                                         {0.89f, 0.08f, Pane::kPillar},
                                         {0.95f, 0.104f, Pane::kPillar},
                                         {0.98f, 0.135f, Pane::kSeal},
                                         {0.985f, 0.147f, Pane::kGlass},
                                         {1, 0.28f, Pane::kGlass},
                                         {1, 0.42f, Pane::kGlass},
                                         {1, 0.56f, Pane::kSeal},
                                         {1, 0.6f, Pane::kGlass},
                                         {0.99f, 0.7f, Pane::kGlass},
                                         {0.975f, 0.78f, Pane::kSeal},
                                         {0.972f, 0.79f, Pane::kPillar},
                                         {0.94f, 0.875f, Pane::kPillar},
                                         {0.87f, 0.935f, Pane::kPillar},
                                         {0.76f, 0.963f, Pane::kSeal},
                                         {0.74f, 0.966f, Pane::kGlass},
                                         {0.5f, 0.987f, Pane::kGlass},
                                         {0.25f, 0.997f, Pane::kGlass},
                                         {0, 1, Pane::kGlass}};
/// The cabin's wall from belt to roof: (fraction of the way from footprint to roof outline, of its height).
constexpr Vec2 kCabinWall[] = {{-0.02f, -0.04f}, {0.04f, 0.06f}, {0.28f, 0.36f}, {0.56f, 0.64f},
                               {0.82f, 0.83f},   {0.85f, 0.85f}, {1, 0.925f}};
/// The roof from its edge to its middle: (size of the outline, fraction of the cabin's height).
constexpr Vec2 kRoofRows[] = {{0.82f, 0.965f}, {0.45f, 0.992f}, {0, 1}};
constexpr int kFirstGlassRow = 1;
constexpr int kTopSealRow = 4;

shape::Rows CabinRows(const CarShape& car) {
  const CarShape::Cabin& cabin = car.cabin;
  const Vec2 roofCentre(0, (cabin.roofFrontZ + cabin.roofRearZ) / 2);
  shape::Rows rows(std::size(kCabinWall) + std::size(kRoofRows));
  for (const CabinColumn& column : kCabinColumns) {
    const Vec2 foot(column.across * cabin.width / 2, glm::mix(cabin.frontZ, cabin.rearZ, column.along));
    const Vec2 top(column.across * cabin.roofWidth / 2,
                   glm::mix(cabin.roofFrontZ, cabin.roofRearZ, column.along));
    const float belt = DeckHeight(car, foot.x, foot.y);
    auto row = rows.begin();
    const auto add = [&](Vec2 plan, float rise) {
      (row++)->emplace_back(plan.x, glm::mix(belt, cabin.roofHeight, rise), plan.y);
    };
    for (Vec2 level : kCabinWall) add(glm::mix(foot, top, level.x), level.y);
    for (Vec2 level : kRoofRows) add(glm::mix(roofCentre, top, level.x), level.y);
  }
  return rows;
}

}  // namespace

float ArchRadius(const CarShape& car) { return car.wheels.radius + 0.045f; }

float DeckHeight(const CarShape& car, float x, float z) {
  const float across = std::abs(x) / (car.width / 2);
  const float wing = kWingBulge * NearAxle(car, z) * glm::smoothstep(0.4f, 0.75f, across);
  return ProfileHeight(car, z) - kCrown * across * across + wing;
}

BodyHalf MakeBodyHalf(const CarShape& car) {
  const std::vector<float> stations = Stations(car);
  shape::Rows rows(std::size(kFlank) + std::size(kDeckRows));
  for (float z : stations) {
    const Vec2 deckEdge = Plan(car, z, std::rbegin(kFlank)->x);
    const float top = DeckHeight(car, deckEdge.x, deckEdge.y);
    auto row = rows.begin();
    for (Vec2 level : kFlank) {
      const Vec2 plan = Plan(car, z, level.x);
      (row++)->emplace_back(plan.x, glm::mix(car.sillHeight, top, level.y), plan.y);
    }
    for (float across : kDeckRows) {
      const float x = deckEdge.x * across;
      (row++)->emplace_back(x, DeckHeight(car, x, deckEdge.y), deckEdge.y);
    }
  }
  BodyHalf body;
  body.shell = shape::Loft(rows, false);
  SmoothSeam(body.shell);
  for (float axleZ : {car.wheels.frontZ, car.wheels.rearZ}) CutArch(body, car, stations, axleZ);
  shape::DropEmptyTriangles(body.shell);
  return body;
}

CabinHalf MakeCabinHalf(const CarShape& car) {
  MeshData skin = shape::Loft(CabinRows(car), false);
  SmoothSeam(skin);
  for (int column = 1; column <= std::ssize(kCabinColumns); ++column)
    skin.vertices.end()[-column].normal = {0, 1, 0};

  // One skin is dealt out among the parts, so that glass and pillars meet without a step.
  CabinHalf cabin;
  for (std::size_t first = 0; first < skin.indices.size(); first += 3) {
    const int row = skin.indices[first] / std::size(kCabinColumns);
    const Pane pane = kCabinColumns[skin.indices[first] % std::size(kCabinColumns)].pane;
    const bool isGlass = pane == Pane::kGlass && row >= kFirstGlassRow && row < kTopSealRow;
    MeshData& part = row > kTopSealRow       ? cabin.roof
                     : pane == Pane::kPillar ? cabin.pillars
                     : isGlass               ? cabin.glass
                                             : cabin.seals;
    for (int corner = 0; corner < 3; ++corner) {
      part.indices.push_back(part.vertices.size());
      part.vertices.push_back(skin.vertices[skin.indices[first + corner]]);
    }
  }
  return cabin;
}

}  // namespace kb
