/*
 * Turns the car's state into steering and pedals, frame by frame. Follow first moves `next` past
 * the waypoints that lie behind, then steers for a point further along the route and compares the
 * car's speed with the one that WantedSpeed allows. PointAhead and WantedSpeed both walk on from
 * `next` and go no further than the end of the leg. The segment being driven runs from `next - 1`
 * to `next`, so `next` is never 0.
 */
#include "route_follower.h"

namespace kb::playtest {
namespace {

constexpr float kArrived = 0.15f;       // Metres from a stop.
constexpr float kStandstill = 0.1f;     // m/s
constexpr float kCoastingBand = 0.25f;  // m/s above the wanted speed, before it brakes.

Vec3 Flat(Vec3 offset) { return {offset.x, 0, offset.z}; }

}  // namespace

float RouteFollower::ToNext(Vec3 position) const {
  const Vec3 along = glm::normalize(Flat(route[next].position - route[next - 1].position));
  return glm::dot(route[next].position - position, along);
}

Vec3 RouteFollower::PointAhead(Vec3 position, float metres) const {
  size_t index = next;
  // Leaves what is left over as zero or less, which the return line measures back from the
  // waypoint reached. With 2 m to the next and 5 m to the one after, 4 m ahead becomes 2, then -3:
  // 3 m short of the second. At a leg's end the rest stays positive and the aim runs straight on
  // past the stop.
  for (metres -= ToNext(position); metres > 0 && !EndsLeg(index); ++index)
    metres -= glm::length(Flat(route[index + 1].position - route[index].position));
  return route[index].position +
         glm::normalize(Flat(route[index].position - route[index - 1].position)) * metres;
}

float RouteFollower::WantedSpeed(Vec3 position) const {
  float wanted = route[next].speed, metres = std::max(ToNext(position) - kArrived, 0.f);
  // Looks only as far as the car needs to brake to nothing: at 3 m/s and 1.5 m/s^2 that is 3 m,
  // and no limit beyond it matters yet.
  for (size_t index = next; 2 * style.braking * metres < wanted * wanted; ++index) {
    const Waypoint& point = route[index];
    const bool stops = EndsLeg(index) || (point.mayPass && !point.mayPass());
    const float limit = stops ? 0 : point.speed;
    // The highest speed from which braking still meets the limit in time. A stop 1 m away allows
    // the root of 2 * 1.5 * 1, about 1.7 m/s.
    wanted = std::min(wanted, std::sqrt(limit * limit + 2 * style.braking * metres));
    if (stops) break;
    metres += glm::length(Flat(route[index + 1].position - point.position));
  }
  return wanted;
}

DrivingWish RouteFollower::Follow(const CarState& car) {
  while (!EndsLeg(next) && ToNext(car.rearAxle) < 0) ++next;
  const bool stopped = ToNext(car.rearAxle) < kArrived && std::abs(car.speed) < kStandstill;
  // Goes on by two, because the next leg's first point only begins its first segment. If a leg
  // ends at 2, `next` becomes 4 and the segment is 3 to 4.
  if (stopped && EndsLeg(next) && next + 1 < route.size()) next += 2;

  // Steers along the circle that leaves the rear axle straight ahead and passes through the aim.
  const Vec3 ahead = PointAhead(car.rearAxle, style.nearestAim + style.aimTime * std::abs(car.speed));
  const Vec3 aim = Flat(glm::inverse(car.rotation) * (ahead - car.rearAxle));
  // The circle's curvature is 2x / d^2. An aim 1 m to the right and 2 m ahead gives 0.4, and a
  // wheelbase of 2.5 m turns that into 45 degrees. Only the sideways offset and the distance
  // count, so it serves for reversing too.
  const Degrees angle = glm::degrees(std::atan(2 * aim.x / glm::dot(aim, aim) * car.wheelbase));

  const bool reverse = route[next].reverse;
  const float speed = reverse ? -car.speed : car.speed, wanted = WantedSpeed(car.rearAxle);
  // Between the wanted speed and 0.25 m/s above it neither pedal is pressed, which keeps the car
  // from switching between gas and brake.
  return {.steer = std::clamp(angle / car.lock, -1.f, 1.f),
          .gas = speed < wanted && wanted > 0,
          .brake = wanted == 0 || speed > wanted + kCoastingBand,
          .reverse = reverse};
}

}  // namespace kb::playtest
