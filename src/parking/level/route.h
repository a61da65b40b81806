// The way through a parking level. The lane's edges, its painted arrows and its ramps all follow from it.
#pragma once

#include <vector>

#include "parking/level/kit.h"

namespace kb::Parking {

/// Metres from the middle of a car back to the point that it turns about.
inline constexpr float kRearAxleOffset = 1.3f;
/// Metres between the points of a route, at the most.
inline constexpr float kRouteStep = 0.5f;

/// Where the middle of the car is, which way its nose points, and the lane it is in.
struct RoutePoint : Frame {
  float width = 5;                   ///< Clear metres between the edges.
  const PieceKind* left = nullptr;   ///< What lines the lane; null for nothing.
  const PieceKind* right = nullptr;  ///< As seen from the driver's seat, in reverse too.
  bool onLift = false;

  Vec3 RearAxle() const { return At({0, -kRearAxleOffset}); }
};

/// A stretch that is driven in one gear.
struct Leg {
  bool reverse = false;
  std::vector<RoutePoint> points;
};

using Route = std::vector<Leg>;

/// Draws a route by driving it.
class RoutePen {
 public:
  explicit RoutePen(const RoutePoint& start) : here(start), route{{false, {start}}} {}

  const RoutePoint& Here() const { return here; }
  void SetEdges(const PieceKind* left, const PieceKind* right);
  /// The lane tapers to it over the next few metres.
  void SetWidth(float metres);
  void SetReverse(bool reverse);

  /// Rolls `length` metres with the wheel turned so that the car goes through `turn` degrees, positive for
  /// a wheel turned to the right, on a smooth ramp of `rise` metres.
  void Drive(float length, Degrees turn, float rise);
  /// Goes straight up or down on a platform that reaches `reach` metres before and behind the car's middle.
  void Ride(float rise, float reach);

  const Route& Drawn() const { return route; }

 private:
  bool AtStart() const { return route.size() == 1 && route[0].points.size() == 1; }

  RoutePoint here;
  Route route;
  float wantedWidth = here.width;
  float platformLeft = 0;  ///< Metres still to go on the last lift.
};

/// The route's legs, lengthened by the room that a car needs wherever it starts, turns back or stops.
Route Lanes(const Route& route);
/// The cones, barriers or walls round the lanes. They leave a gap wherever another lane crosses.
std::vector<Piece> EdgePieces(const Route& route);
/// The arrows that show the way, and the marks where the car changes gear.
std::vector<Piece> PaintedGuides(const Route& route);

}  // namespace kb::Parking
