// Decides how to drive along a line of waypoints. It knows nothing of any place or its controls.
#pragma once

#include <functional>
#include <vector>

#include "engine/math/math.h"

namespace kb::playtest {

/// A place for the middle of the rear axle to pass through.
struct Waypoint {
  Vec3 position{0};
  float speed = 0;                ///< m/s, at the most.
  bool reverse = false;           ///< The car stops wherever this changes, and at the end.
  std::function<bool()> mayPass;  ///< If there is one, the car waits here until it holds.
};

struct CarState {
  Vec3 rearAxle{0};
  Quat rotation{1, 0, 0, 0};
  float speed = 0;  ///< m/s along its nose.
  float wheelbase = 0;
  Degrees lock = 0;  ///< Of the front wheels, at full steering.
};

struct DrivingWish {
  float steer = 0;  ///< -1 (left) to 1.
  bool gas = false;
  bool brake = false;
  bool reverse = false;
};

class RouteFollower {
 public:
  struct Style {
    float nearestAim = 1.5f;  ///< Metres ahead on the route that it steers for, at a standstill.
    Seconds aimTime = 0.2f;   ///< And further by what it covers in this time.
    float braking = 1.5f;     ///< m/s^2 that it counts on.
  };

  RouteFollower(std::vector<Waypoint> waypoints, Style drivingStyle)
      : route(std::move(waypoints)), style(drivingStyle) {}

  /// Call it every frame.
  DrivingWish Follow(const CarState& car);

 private:
  bool EndsLeg(size_t index) const {
    return index + 1 == route.size() || route[index + 1].reverse != route[index].reverse;
  }
  /// Metres along the route from the car to the next waypoint; negative once it is behind.
  float ToNext(Vec3 position) const;
  Vec3 PointAhead(Vec3 position, float metres) const;
  float WantedSpeed(Vec3 position) const;

  std::vector<Waypoint> route;  ///< Every leg has at least two.
  Style style;
  size_t next = 1;
};

}  // namespace kb::playtest
