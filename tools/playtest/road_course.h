// Driving in the open world, with the pedals and the arrows.
#pragma once

#include "autodrive.h"

namespace kb::playtest {

class RoadCourse : public Course {
 public:
  void Apply(const DrivingWish& wish, Hands& hands) override;
  void LetGo(Hands& hands) override;

 protected:
  static constexpr RouteFollower::Style kStyle{.nearestAim = 5, .aimTime = 0.4f, .braking = 6};
  static constexpr float kRunOut = 200;  ///< Metres past a route's end, so that it does not brake for it.

 private:
  Seconds stuckFor = 0, backingFor = 0;
};

/// From where the car stands through some places, in straight lines.
class Errand : public RoadCourse {
 public:
  /// `places` reads "X,Z X,Z".
  Errand(std::string_view places, float kmh);

  RouteFollower Plan() const override;
  const Vexa_CarControllerV30& Car() const override;
  Json Outcome() const override;

 private:
  std::vector<Vec3> corners;
  float speed;  ///< m/s
};

}  // namespace kb::playtest
