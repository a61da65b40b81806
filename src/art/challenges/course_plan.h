// The lie of a challenge's course, or of the run-up to a speed camera, as its file in assets/challenges
// gives it. Its "route" is a list of corners, the first of which is where it is offered and starts:
//   "at": [x, z] on the ground, or [x, y, z] on a deck
//   "round": metres before and after the corner over which the route bends
//   "checkpoint" or "box": true puts one on the bend
//   "width" of the decks and "pace" in km/h: each holds from that corner on
//   "gap": true leaves out the deck as far as the next corner
// Or the route is one lap of a "road" from the place "at", with a number of "checkpoints" spread along it.
// "penaltyBoxes" is a list of placements (art/world/placement.h), and "rails" lines the decks with low walls.
#pragma once

#include <vector>

#include "art/world/placement.h"

namespace kb::challenges {

using outdoors::Spot;

struct RoutePoint {
  Vec3 position{0};
  float width = 0;      ///< Metres.
  float pace = 0;       ///< The km/h that a good driver keeps to, where no bend forbids it.
  bool onDeck = false;  ///< There is a deck from here to the next point.
  bool overGap = false;
};

struct CoursePlan {
  static constexpr float kSpacing = 2;  ///< Metres between the route's points, or nearly.

  std::vector<RoutePoint> route;
  std::vector<Spot> checkpoints, pointBoxes, penaltyBoxes;
  bool rails = false;

  /// A point of the route, looking along it.
  Spot SpotAt(size_t index) const;
  /// Places on both sides of the route, `offset` metres from it and nowhere nearer to another part of it.
  std::vector<Spot> Verges(float offset, size_t every) const;
  /// Degrees a metre by which the route turns there, to the right if positive.
  float BendAt(size_t index) const;
};

CoursePlan ReadCoursePlan(const AssetValue& file, const outdoors::Land& land);

}  // namespace kb::challenges
