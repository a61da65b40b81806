// Lines the outline of a route's lanes with pieces.
#include "parking/level/route.h"

namespace kb::Parking {
namespace {

constexpr float kHeadroom = 1.2f;  // Metres of height within which two lanes meet.
constexpr float kOverlap = 0.1f;   // Metres within which two edges are the same edge.
constexpr float kIntrusion =
    0.3f;  // Metres by which an edge may stand in a later lane, so that the two join.
constexpr int kOwnNeighbours = 10;    // Points of its own lane that cannot be in an edge's way.
constexpr float kShortestRun = 0.6f;  // Metres.

/// An unbroken stretch of one kind of edge.
struct Run {
  const PieceKind* kind = nullptr;
  std::vector<Vec3> line;
};

class Outline {
 public:
  explicit Outline(const Route& route) : lanes(Lanes(route)) {
    for (size_t lane = 0; lane < lanes.size(); ++lane) {
      TraceSide(lane, -1);
      TraceSide(lane, 1);
      TraceEnd(lane, std::ssize(lanes[lane].points) - 1);
    }
    TraceEnd(0, 0);
  }

  std::vector<Run> runs{1};

 private:
  /// Whether `spot`, which is on the edge at one point of one lane, lies on the road somewhere else.
  bool InTheWay(Vec3 spot, size_t ownLane, int ownPoint) const {
    for (size_t lane = 0; lane < lanes.size(); ++lane) {
      const float margin = lane < ownLane ? kOverlap : -kIntrusion;  // A shared edge is the earlier lane's.
      for (int i = 0; i < std::ssize(lanes[lane].points); ++i) {
        const RoutePoint& point = lanes[lane].points[i];
        const Vec3 away = spot - point.position;
        if (glm::dot(away, away) > point.width * point.width || std::abs(away.y) > kHeadroom) continue;
        if (lane == ownLane && std::abs(i - ownPoint) <= kOwnNeighbours) continue;
        const Vec3 local = glm::inverse(point.Rotation()) * away;
        if (std::abs(local.z) < kRouteStep && std::abs(local.x) < point.width / 2 + margin) return true;
      }
    }
    return false;
  }

  /// Carries the present run on to `spot`; another kind starts a new run, and null leaves a gap.
  void Extend(const PieceKind* kind, Vec3 spot) {
    if (kind && runs.back().kind) runs.back().line.push_back(spot);
    if (kind != runs.back().kind) runs.push_back({kind, {spot}});
  }

  void TraceSide(size_t lane, float side) {
    for (int i = 0; i < std::ssize(lanes[lane].points); ++i) {
      const RoutePoint& point = lanes[lane].points[i];
      const PieceKind* kind = side < 0 ? point.left : point.right;
      if (point.onLift || InTheWay(point.At({side * point.width / 2, 0}), lane, i)) kind = nullptr;
      Extend(kind, point.At({side * (point.width + (kind ? kind->size.x : 0)) / 2, 0}));
    }
    Extend(nullptr, {});
  }

  void TraceEnd(size_t lane, int index) {
    const RoutePoint& point = lanes[lane].points[index];
    if (!point.left || !point.right) return;
    const float steps = std::ceil(point.width / kRouteStep);
    const float span = point.width - 2 * point.left->pitch;  // The sides have the corner posts.
    for (int i = 0; i <= steps; ++i) {
      const Vec3 spot = point.At({span * (i / steps - 0.5f), 0});
      Extend(InTheWay(spot, lane, index) ? nullptr : point.left, spot);
    }
    Extend(nullptr, {});
  }

  Route lanes;
};

float LengthOf(const std::vector<Vec3>& line) {
  float length = 0;
  for (size_t i = 1; i < line.size(); ++i) length += glm::distance(line[i - 1], line[i]);
  return length;
}

Vec3 PointAlong(const std::vector<Vec3>& line, float metres) {
  for (size_t i = 1; i < line.size(); ++i) {
    const float span = glm::distance(line[i - 1], line[i]);
    if (metres < span) return Lerp(line[i - 1], line[i], metres / span);
    metres -= span;
  }
  return line.back();
}

void Line(const Run& run, std::vector<Piece>& pieces) {
  const float length = LengthOf(run.line);
  if (!run.kind || length < kShortestRun) return;
  const bool posts = run.kind->pitch > 0;
  const float spans = std::max(1.f, std::round(length / (posts ? run.kind->pitch : run.kind->size.z)));
  for (int i = 0; i < spans; ++i) {
    const Vec3 from = PointAlong(run.line, length * i / spans),
               to = PointAlong(run.line, length * (i + 1) / spans);
    if (posts) {
      pieces.push_back({run.kind, from, LookRotation((to - from) * Vec3(1, 0, 1))});
    } else {
      pieces.push_back({run.kind,
                        (from + to) / 2.f,
                        LookRotation(to - from),
                        {1, 1, glm::distance(from, to) / run.kind->size.z}});
    }
  }
  if (posts) pieces.push_back({run.kind, run.line.back(), pieces.back().rotation});
}

}  // namespace

std::vector<Piece> EdgePieces(const Route& route) {
  std::vector<Piece> pieces;
  const Outline outline(route);
  for (const Run& run : outline.runs) Line(run, pieces);
  return pieces;
}

}  // namespace kb::Parking
