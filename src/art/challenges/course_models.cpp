/*
 * Turns a planned course into geometry, and makes the separate markers that stand on it. Decks,
 * chevrons and bend boards walk the plan's route by index, taking position and heading from SpotAt
 * and, for the last two, sharpness from BendAt; what stands or lies on the ground also asks the
 * land for its height. Hoops, beacons, boxes and gantries need no plan and are built round their
 * own origin. Glows are made by vertex alpha alone, set by where a vertex lies in the
 * untransformed shape.
 */
#include "art/challenges/course_models.h"

#include "art/shapes.h"
#include "art/world/pickups.h"
#include "art/world/props/catalogue.h"

namespace kb::challenges {
namespace {

using namespace outdoors;

constexpr Color kDeckTop = Color::Hex(0x55607A);
constexpr float kDeckThickness = 0.9f, kKerbWidth = 0.5f, kRailHeight = 0.55f;
constexpr size_t kPierEvery = 12;   // Route points.
constexpr float kSharpBend = 1.6f;  // Degrees a metre.
constexpr float kShaftHeight = 70;

// Made from the yaw alone, so it stays level and a deck never banks, however steeply the route
// climbs.
Vec3 RightOf(const Spot& spot) { return FromEuler({0, spot.yaw, 0}) * kRight; }

/// The piece of deck between two points of the route.
class Span {
 public:
  // Needs a point after `index`. The far end is worked out just as the next span works out its
  // near end, so neighbouring spans meet without a crack.
  Span(const CoursePlan& plan, size_t index)
      : near(plan.SpotAt(index)),
        far(plan.SpotAt(index + 1)),
        nearHalf(plan.route[index].width / 2),
        farHalf(plan.route[index + 1].width / 2) {}

  /// A place in its section: the side (-1 or 1), metres in from that edge, and metres up.
  struct Edge {
    float side, inset = 0, height = 0;
  };

  /// A face along the span, seen from where `left` is on the left.
  void AddFace(Prop& prop, Edge left, Edge right, Color color) const {
    // The corners go round clockwise from the top left, as seen from the visible side with the far
    // end up. A face seen from below or from outside therefore swaps its edges, as the underside
    // in MakeDecks does.
    prop.Quad(Far(left), Far(right), Near(right), Near(left), color);
  }
  void AddEnds(Prop& prop, bool atNear, bool atFar, Color color) const {
    const Edge left{-1}, right{1}, leftFoot{-1, 0, -kDeckThickness}, rightFoot{1, 0, -kDeckThickness};
    if (atNear) prop.Quad(Near(left), Near(right), Near(rightFoot), Near(leftFoot), color);
    if (atFar) prop.Quad(Far(right), Far(left), Far(leftFoot), Far(rightFoot), color);
  }
  Vec3 Near(Edge edge) const { return At(near, nearHalf, edge); }

 private:
  Vec3 Far(Edge edge) const { return At(far, farHalf, edge); }
  static Vec3 At(const Spot& spot, float half, Edge edge) {
    // On a deck 10 m wide, side -1 with an inset of 0.5 gives a place 4.5 m to the left of the
    // middle line.
    return spot.position + RightOf(spot) * (edge.side * (half - edge.inset)) + kUp * edge.height;
  }

  Spot near, far;
  float nearHalf, farHalf;
};

/// On the run up to a gap, or on the landing beyond it.
bool IsByGap(const CoursePlan& plan, size_t index) {
  constexpr size_t kBefore = 8, kAfter = 3;  // Route points.
  const auto route = plan.route.begin();
  // Looks from 3 points behind to 7 ahead, as the end is exclusive: about 6 m of landing and 14 m
  // of run-up. Both ends are clamped, the lower one before the subtraction because an unsigned
  // index would wrap.
  return std::any_of(route + (index - std::min(index, kAfter)),
                     route + std::min(index + kBefore, plan.route.size()),
                     [](const RoutePoint& point) { return point.overGap; });
}

void AddPier(Prop& piers, const Span& span, Color color) {
  constexpr float kInset = 0.9f, kSeaBed = -4, kLegSide = 0.8f;
  const Vec3 left = span.Near({-1, kInset, -kDeckThickness}), right = span.Near({1, kInset, -kDeckThickness});
  // Compares the underside, so a deck lower than 1.9 m gets no pier. One side is enough to test,
  // since both are equally high.
  if (left.y < 1) return;
  for (const Vec3& top : {left, right}) {
    const Vec3 foot{top.x, kSeaBed, top.z}, size{kLegSide, top.y - kSeaBed, kLegSide};
    piers.Block(foot, size, kOffWhite);
    piers.AddSolid(foot, size);
  }
  piers.Beam(left - kUp * 0.4f, right - kUp * 0.4f, 0.7f, color);
}

/// Fades from the foot up.
MeshData MakeShaft(float foot, float radius) {
  MeshData shaft = shape::Lathe({{0, foot}, {radius, foot + 3}, {radius, foot + kShaftHeight}}, 8);
  // The lathe's rings lie at 0, 3 and 70 m above the foot, so the limit of 4 m parts the lower two
  // from the top one. The light holds at a half for 3 m and then thins out to nothing.
  for (Vertex& vertex : shaft.vertices) vertex.color.a = vertex.position.y > foot + 4 ? 0 : 0.5f;
  return shaft;
}

/// It points along `ahead`, and its arms lie along `across`.
MeshData Chevron(Vec3 tip, Vec3 ahead, Vec3 across, Vec3 facing, float thickness) {
  // `thickness` is a share of the length of `ahead`, not metres: an `ahead` of 1.8 m and a
  // thickness of 0.9 give arms 1.62 m deep. `across` must point to the right of `ahead` as seen
  // from the side that `facing` looks to, or the triangles turn their backs.
  MeshData chevron;
  const Vec3 back = -ahead * thickness;
  for (const Vec3& corner : {tip - across - ahead, tip, tip + across - ahead}) {
    chevron.vertices.push_back({corner, facing});
    chevron.vertices.push_back({corner + back, facing});
  }
  chevron.indices = {0, 2, 3, 0, 3, 1, 2, 4, 5, 2, 5, 3};
  return chevron;
}

}  // namespace

Prop MakeDecks(const CoursePlan& plan, Color color) {
  const float rail = plan.rails ? kRailHeight : 0;
  Prop decks, piers;
  decks.Use(Finish::kPlain, Reach::kFar);
  piers.Use(Finish::kPlain, Reach::kFar);
  for (size_t i = 0; i + 1 < plan.route.size(); ++i) {
    if (!plan.route[i].onDeck) continue;
    const Span span(plan, i);
    const bool first = i == 0 || !plan.route[i - 1].onDeck, last = !plan.route[i + 1].onDeck;
    const Color kerb = i % 2 == 0 ? color : kOffWhite;
    const Color top =
        IsByGap(plan, i) && i % 2 == 0 ? Color::Hex(0xFFC53D) : Shaded(kDeckTop, i / 2 % 2 == 0 ? 1 : 1.06f);
    span.AddFace(decks, {-1, kKerbWidth}, {1, kKerbWidth}, top);
    span.AddFace(decks, {-1, 0, rail}, {-1, kKerbWidth, rail}, kerb);
    span.AddFace(decks, {1, kKerbWidth, rail}, {1, 0, rail}, kerb);
    // Without rails the kerbs lie flush with the deck, and these inner walls would have no height.
    if (plan.rails) {
      span.AddFace(decks, {-1, kKerbWidth, rail}, {-1, kKerbWidth}, kerb);
      span.AddFace(decks, {1, kKerbWidth}, {1, kKerbWidth, rail}, kerb);
    }
    span.AddFace(decks, {-1, 0, -kDeckThickness}, {-1, 0, rail}, color);
    span.AddFace(decks, {1, 0, rail}, {1, 0, -kDeckThickness}, color);
    span.AddFace(decks, {1, 0, -kDeckThickness}, {-1, 0, -kDeckThickness}, kIron);
    span.AddEnds(decks, first, last, color);
    // The pier stands at the near end of its span. Both ends of a deck get one whatever their
    // index, and a long deck gets others about 24 m apart.
    if (first || last || i % kPierEvery == 0) AddPier(piers, span, color);
  }
  // Copied before the piers are merged in, so that it holds the spans alone. Taking the first mesh
  // relies on `decks` having been filled under a single Use.
  decks.deck = decks.meshes.begin()->second;
  decks.Include(piers, Vec3{0});
  return decks;
}

MeshData MakeChevrons(const CoursePlan& plan, const Land& land) {
  constexpr size_t kEvery = 6, kEveryInBend = 3, kWarning = 10;  // Route points.
  constexpr float kLift = 0.04f, kHalfWidth = 1.5f, kLength = 1.8f, kStroke = 0.9f;
  MeshData chevrons;
  for (size_t i = kEveryInBend; i + 1 < plan.route.size(); i += kEveryInBend) {
    // Also looks 10 points on, about 20 m, so the closer spacing begins ahead of the bend. The
    // limit of 1.6 degrees a metre is a curve of roughly 36 m radius.
    const float bend = std::max(std::abs(plan.BendAt(i)),
                                std::abs(plan.BendAt(std::min(i + kWarning, plan.route.size() - 1))));
    const RoutePoint& point = plan.route[i];
    if (point.overGap || plan.route[i - 1].overGap || (i % kEvery != 0 && bend < kSharpBend)) continue;
    const Vec3 ahead = glm::normalize(point.position - plan.route[i - 1].position);
    MeshData chevron =
        Chevron(point.position, ahead * kLength, RightOf(plan.SpotAt(i)) * kHalfWidth, kUp, kStroke);
    for (Vertex& vertex : chevron.vertices) {
      // Each corner is laid on the ground by itself, so the chevron follows bumps; on a deck it
      // keeps the slope of `ahead`. The lift keeps it from flickering against the surface.
      if (!point.onDeck) vertex.position.y = land.SurfaceHeight(OnMap(vertex.position));
      vertex.position.y += kLift;
    }
    chevrons.Append(chevron);
  }
  return chevrons;
}

BendBoards MakeBendBoards(const CoursePlan& plan, const Land& land) {
  constexpr size_t kEvery = 3;  // Route points.
  constexpr float kHeight = 1.7f;
  Prop board;  // Points to +x.
  board.Use(Finish::kPlain, Reach::kMiddle).Box(kUp * kHeight, {2.2f, 1.6f, 0.1f}, Color::Hex(0x141A26));
  for (const float x : {-0.8f, 0.8f}) board.Beam({x, 0, 0.1f}, {x, kHeight, 0.1f}, 0.1f, kSteel);
  const MeshData arrow = Chevron({0.7f, kHeight, -0.07f}, kRight * 0.8f, -kUp * 0.62f, -kForward, 0.7f);

  BendBoards made;
  for (size_t i = kEvery; i + kEvery < plan.route.size(); i += kEvery) {
    const float bend = plan.BendAt(i), inwards = bend > 0 ? 1 : -1;
    if (std::abs(bend) < kSharpBend || plan.route[i].onDeck) continue;
    const Spot spot = plan.SpotAt(i);
    // The outside is opposite to the turn: in a right-hand bend on a road 10 m wide, the board
    // stands 8 m to the left of the middle.
    const Vec2 place = OnMap(spot.position - RightOf(spot) * inwards * (plan.route[i].width / 2 + 3));
    const Vec3 foot = Raised(place, land.SurfaceHeight(place));
    const Degrees yaw = spot.yaw - inwards * 50;  // Towards whoever is coming into the bend.
    made.boards.Include(board, foot, yaw);
    // The arrow is modelled pointing right, and a scale of -1 in x mirrors it for a left-hand
    // bend. The blank board needs no mirroring.
    made.arrows.Append(arrow, shape::Place(foot, {0, yaw, 0}, {inwards, 1, 1}));
  }
  return made;
}

MeshData MakeHoop(float radius) {
  constexpr float kGlow = 1.6f, kRise = 0.35f;
  const float inner = 0.91f * radius;
  // Two rings 0.01 apart give a hard edge between the glow, at 0.3, and the solid band. With a
  // radius of 5 the glow starts from nothing at 2.95, reaches the edge at 4.55, and the band runs
  // on to 5. A radius below about 1.76 would make the innermost ring negative.
  MeshData band = shape::Lathe({{inner - kGlow, 0}, {inner, 0}, {inner + 0.01f, 0}, {radius, 0}}, 40);
  for (Vertex& vertex : band.vertices) {
    const float out = glm::length(vertex.position) - inner;
    vertex.color.a = out > 0.005f ? 1 : out > -0.005f ? 0.3f : 0;
  }
  MeshData hoop = MakeShaft(radius * (1 + kRise), 0.9f);
  // Raised by 0.35 of its radius, the hoop has its lower part below the origin and its top at 1.35
  // radii, just where the shaft begins.
  hoop.Append(band, shape::Place(kUp * radius * kRise, {90, 0, 0}));
  return hoop;
}

MeshData MakeBeacon(float radius) {
  MeshData beacon = MakeShaft(7, 1.1f);
  beacon.Append(MakeLightRing(1.6f), shape::Place(Vec3{0}, Vec3{0}, {radius, 1, radius}));
  return beacon;
}

Prop MakeSmashBox(bool plus) {
  constexpr float kBar = 0.56f, kStroke = 0.16f, kThrough = 1.02f;
  Prop box;
  box.Use(Finish::kGloss, Reach::kLong)
      .Add(shape::BevelledBox(Vec3{1}, 0.06f), Mat4(1), Color::Hex(plus ? 0x22C45E : 0xF0323C));
  box.Use(Finish::kPlain, Reach::kMiddle);
  for (const Degrees yaw : {0.f, 90.f}) {
    // The bars run right through the cube and stand out 0.01 at either end, so one box marks two
    // opposite sides and the quarter turn marks the other two.
    box.Box(Vec3{0}, {kBar, kStroke, kThrough}, kWhite, {0, yaw, 0});
    if (plus) box.Box(Vec3{0}, {kStroke, kBar, kThrough}, kWhite, {0, yaw, 0});
  }
  return box;
}

Prop MakeCameraGantry(float span) {
  constexpr float kHeight = 6.2f;
  constexpr Color kYellow = Color::Hex(0xFFC53D);
  Prop gantry;
  gantry.Use(Finish::kPlain, Reach::kLong);
  for (const float x : {-span / 2, span / 2}) {
    gantry.Block({x, 0, 0}, {0.45f, kHeight + 1, 0.45f}, kSteel);
    gantry.Block({x, 0, 0}, {0.8f, 1.3f, 0.8f}, kYellow);
  }
  for (const float y : {kHeight, kHeight + 0.85f})
    gantry.Beam({-span / 2, y, 0}, {span / 2, y, 0}, 0.22f, kSteel);
  gantry.Use(Finish::kPlain, Reach::kMiddle);
  const int braces = static_cast<int>(span);
  for (int i = 0; i < braces; ++i) {
    // Even joints lie on the lower beam and odd ones on the upper, which makes a zigzag. A span of
    // 12.5 gets 12 braces about 1.04 m apart; one below 1 gets none, so nothing is divided by
    // zero.
    const auto joint = [&](int n) { return Vec3{span * n / braces - span / 2, kHeight + n % 2 * 0.85f, 0}; };
    gantry.Beam(joint(i), joint(i + 1), 0.1f, kSteel);
  }
  for (const float x : {-span / 5, span / 5}) {
    gantry.Box({x, kHeight - 0.5f, 0}, {1.5f, 1.1f, 1.3f}, kYellow);
    gantry.Box({x - 0.28f, kHeight - 0.5f, 0}, {0.6f, 0.6f, 1.5f}, kDarkGlass);
    gantry.Box({x + 0.4f, kHeight - 0.35f, 0}, {0.36f, 0.28f, 1.36f}, kSignalRed);
  }
  return gantry;
}

}  // namespace kb::challenges
