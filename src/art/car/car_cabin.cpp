#include "art/car/car_cabin.h"

namespace kb {
namespace {

enum class Pane { kWindscreen, kWindow, kSeal, kPillar, kRoof };

/// A line up the cabin's wall between two (x, z) points, and what fills the wall from it to the next.
struct Rib {
  Vec2 foot;
  Vec2 top;
  Pane pane;
};

/// A rib of the windscreen or the back window, from the middle round the corner.
struct CornerRib {
  float across;   ///< Fraction of the half width.
  float setBack;  ///< Metres, beyond the glass's own bow.
  Pane pane;
  bool fine = true;  ///< Left out of a simple car.
};
constexpr CornerRib kFrontRibs[] = {{0, 0, Pane::kWindscreen, false},     {0.32f, 0, Pane::kWindscreen},
                                    {0.62f, 0, Pane::kWindscreen},        {0.87f, 0, Pane::kSeal},
                                    {0.9f, 0.003f, Pane::kPillar, false}, {0.965f, 0.03f, Pane::kPillar},
                                    {0.995f, 0.09f, Pane::kSeal},         {1, 0.125f, Pane::kWindow, false}};
constexpr CornerRib kRearRibs[] = {{1, 0.16f, Pane::kPillar, false}, {0.97f, 0.07f, Pane::kPillar},
                                   {0.91f, 0.02f, Pane::kPillar},    {0.82f, 0, Pane::kSeal},
                                   {0.79f, 0, Pane::kWindow, false}, {0.55f, 0, Pane::kWindow},
                                   {0.28f, 0, Pane::kWindow},        {0, 0, Pane::kWindow, false}};

/// A line round the wall, and what glass gives way to above it; kWindow where it stays glass.
struct Course {
  float lean;  ///< Fraction of the way from the foot's outline to the roof's.
  float rise;  ///< Fraction of the wall's height.
  Pane pane;
};
constexpr Course kFullCourses[] = {{-0.02f, -0.05f, Pane::kSeal}, {0.04f, 0.055f, Pane::kWindow},
                                   {0.27f, 0.35f, Pane::kWindow}, {0.53f, 0.64f, Pane::kWindow},
                                   {0.77f, 0.855f, Pane::kSeal},  {0.805f, 0.885f, Pane::kPillar},
                                   {0.9f, 0.955f, Pane::kRoof},   {1, 1, Pane::kRoof}};
constexpr Course kSimpleCourses[] = {{-0.03f, -0.06f, Pane::kPillar},
                                     {0.04f, 0.055f, Pane::kWindow},
                                     {0.79f, 0.87f, Pane::kRoof},
                                     {1, 1, Pane::kRoof}};
/// The lines along the roof inside its edge, as fractions of the way out from its middle.
constexpr float kRoofLines[] = {0.6f, 0};

constexpr float kRoofCrown = 0.04f;  // Metres that the roof falls from its middle to the sides.
constexpr float kRearNarrowing = 0.95f;
constexpr float kPostWidth = 0.08f;  // Metres.
constexpr float kPostLean = 0.09f;   // Metres backwards, from foot to top.
constexpr float kSealWidth = 0.025f;

Rib CornerOf(const CarShape::Cabin& cabin, const CornerRib& rib, bool front) {
  const auto point = [&](const CarShape::Plan& plan, float bow) {
    const float inwards = bow * rib.across * rib.across + rib.setBack;
    const float x = rib.across * plan.width / 2;
    return front ? Vec2(x, plan.frontZ - inwards) : Vec2(x * kRearNarrowing, plan.rearZ + inwards);
  };
  const float bow = front ? cabin.bow : cabin.bow / 2;
  return {point(cabin.foot, bow), point(cabin.roof, 0.4f * bow), rib.pane};
}

/// Adds the ribs along the side, which ends at `last`.
void AddSideRibs(std::vector<Rib>& ribs, const CarShape::Cabin& cabin, const Rib& last, bool full) {
  const Rib first = ribs.back();
  const auto between = [](Vec2 from, Vec2 to, float z) {
    const float t = InverseLerp(from.y, to.y, z);
    return Vec2(glm::mix(from.x, to.x, t * t), glm::mix(from.y, to.y, t));
  };
  const auto add = [&](float footZ, float topZ, Pane pane) {
    const Rib from = ribs.back();
    // A long pane is divided, so that it follows the curve of the roof.
    const int steps = full ? std::ceil((from.foot.y - footZ) / 0.4f) : 1;
    for (int i = 1; i <= std::max(steps, 1); ++i) {
      const float t = float(i) / std::max(steps, 1);
      ribs.push_back({between(first.foot, last.foot, glm::mix(from.foot.y, footZ, t)),
                      between(first.top, last.top, glm::mix(from.top.y, topZ, t)),
                      i < steps ? from.pane : pane});
    }
  };
  const float lean = std::min(kPostLean, cabin.bow / 2);
  for (float z : cabin.posts) {
    add(z + kPostWidth / 2, z + kPostWidth / 2 - lean, Pane::kSeal);
    add(z - kPostWidth / 2, z - kPostWidth / 2 - lean, Pane::kWindow);
  }
  if (full) add(cabin.glassEnd.x + kSealWidth, cabin.glassEnd.y + kSealWidth, Pane::kSeal);
  add(cabin.glassEnd.x, cabin.glassEnd.y, Pane::kPillar);
  // A van's long blind side would otherwise be shaded as if it were part of the corner.
  constexpr float kBeforeCorner = 0.1f;
  if (cabin.glassEnd.y - last.top.y > 1)
    add(last.foot.y + kBeforeCorner, last.top.y + kBeforeCorner, Pane::kPillar);
}

/// Draws a point in towards the cabin's middle until it stands on the deck.
Vec2 OntoDeck(Vec2 point, const CarShape::Plan& foot, const std::vector<Vec3>& edge) {
  const Vec2 middle(0, (foot.frontZ + foot.rearZ) / 2);
  const auto isOnDeck = [&] {
    const auto next = std::ranges::find_if(edge, [&](const Vec3& at) { return at.z < point.y; });
    if (next == edge.begin() || next == edge.end()) return false;
    return point.x <= glm::mix(next[-1].x, next->x, InverseLerp(next[-1].z, next->z, point.y));
  };
  for (int tries = 0; tries < 100 && !isOnDeck(); ++tries) point = glm::mix(point, middle, 0.003f);
  return point;
}

std::vector<Rib> Ribs(const CarShape::Cabin& cabin, const BodyHalf& body, bool full) {
  std::vector<Rib> ribs;
  for (const CornerRib& rib : kFrontRibs) {
    if (full || !rib.fine) ribs.push_back(CornerOf(cabin, rib, true));
  }
  AddSideRibs(ribs, cabin, CornerOf(cabin, kRearRibs[0], false), full);
  for (const CornerRib& rib : kRearRibs) {
    if (full || !rib.fine) ribs.push_back(CornerOf(cabin, rib, false));
  }
  for (Rib& rib : ribs) rib.foot = OntoDeck(rib.foot, cabin.foot, body.deckEdge);
  return ribs;
}

Skin MakeSkin(const CarShape& car, const std::vector<Rib>& ribs, std::span<const Course> courses,
              std::span<const float> roofLines) {
  const auto height = [&car](float x, float z) { return RoofHeight(car, x, z); };
  shape::Rows rows(courses.size() + roofLines.size());
  for (const Rib& rib : ribs) {
    const float belt = DeckHeight(car, rib.foot.x, rib.foot.y), eaves = height(rib.top.x, rib.top.y);
    auto row = rows.begin();
    for (const Course& course : courses) {
      const Vec2 plan = glm::mix(rib.foot, rib.top, course.lean);
      (row++)->emplace_back(plan.x, glm::mix(belt, eaves, course.rise), plan.y);
    }
    for (float line : roofLines)
      (row++)->emplace_back(rib.top.x * line, height(rib.top.x * line, rib.top.y), rib.top.y);
  }
  Skin skin(rows);
  const int edge = courses.size() - 1;
  for (int column = 0; column < skin.columns; ++column) {
    for (int row = edge; row < skin.rows; ++row) {
      Vertex& vertex = skin.At(row, column);
      const Vec3 wall = row == edge || column == 0 || column + 1 == skin.columns
                            ? skin.At(edge - 1, column).normal
                            : Vec3(0);
      vertex.normal =
          glm::normalize(NormalOfHeight(height, vertex.position.x, vertex.position.z) + 0.25f * wall);
    }
  }
  return skin;
}

MeshData MakeFloor(const CarShape& car, const Skin& skin) {
  shape::Rows rows(2);
  for (int column = 0; column < skin.columns; ++column) {
    const Vec3 sill = skin.At(1, column).position;
    rows[0].push_back(sill);
    rows[1].emplace_back(0, std::max(sill.y, DeckHeight(car, 0, sill.z) + 0.025f), sill.z);
  }
  return shape::Loft(rows, false);
}

}  // namespace

float RoofHeight(const CarShape& car, float x, float z) {
  constexpr float kPeak = 0.42f;  // Of the way back along the roof.
  const CarShape::Cabin& cabin = car.cabin;
  const float back = (cabin.roof.frontZ - z) / (cabin.roof.frontZ - cabin.roof.rearZ) - kPeak;
  const float fromPeak = back / (back < 0 ? kPeak : 1 - kPeak);
  const float across = x / (cabin.roof.width / 2);
  return cabin.height - cabin.sag[back < 0 ? 0 : 1] * fromPeak * fromPeak - kRoofCrown * across * across;
}

CabinHalf MakeCabinHalf(const CarShape& car, const BodyHalf& body, CarDetail detail) {
  const bool full = detail == CarDetail::kFull;
  const std::vector<Rib> ribs = Ribs(car.cabin, body, full);
  const auto courses = full ? std::span<const Course>(kFullCourses) : kSimpleCourses;
  const Skin skin = MakeSkin(car, ribs, courses, std::span(kRoofLines).last(full ? 2 : 1));
  const auto cellsOf = [&](Pane wanted) {
    return skin.Cells([&](int row, int column) {
      const Pane course = row < std::ssize(courses) ? courses[row].pane : Pane::kRoof;
      const Pane rib = ribs[column].pane;
      return wanted ==
             (course == Pane::kWindow || (course == Pane::kSeal && rib == Pane::kPillar) ? rib : course);
    });
  };
  const auto sideWindow = std::ranges::find(ribs, Pane::kWindow, &Rib::pane);
  return {.pillars = cellsOf(Pane::kPillar),
          .roof = cellsOf(Pane::kRoof),
          .windscreen = cellsOf(Pane::kWindscreen),
          .windows = cellsOf(Pane::kWindow),
          .seals = cellsOf(Pane::kSeal),
          .floor = MakeFloor(car, skin),
          .mirrorFoot = skin.At(1, sideWindow - ribs.begin()).position - kForward * 0.1f};
}

}  // namespace kb
