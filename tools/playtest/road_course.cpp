#include "road_course.h"

#include "core/the_manager.h"
#include "vehicle/controller/car_controller.h"

namespace kb::playtest {
namespace {

constexpr const char *kGas = "GasButton.OnPress", *kBrake = "BrakeButton.OnPress";
constexpr const char *kLeft = "ArrowsControlButton.OnPress(left)",
                     *kRight = "ArrowsControlButton.OnPress(right)";
constexpr float kArrowSlack = 0.02f;
constexpr float kTurningSpeed = 7;    // m/s
constexpr float kTurnLength = 12;     // Metres driven slowly after a sharp corner.
constexpr float kThere = 4;           // Metres from the last place.
constexpr float kStuckSpeed = 0.5f;   // m/s
constexpr Seconds kStuckTime = 1.5f;  // Of pushing on at that speed or slower, before it backs away.
constexpr Seconds kBackingTime = 1.5f;

}  // namespace

void RoadCourse::Apply(const DrivingWish& wish, Hands& hands) {
  // A car that pushes against what it cannot pass, such as a barrier after a spin, backs away from it and
  // turns its nose the way it wants to go.
  const bool stuck = wish.gas && std::abs(Car().ForwardVelocity()) < kStuckSpeed;
  stuckFor = stuck ? stuckFor + Time().delta : 0;
  if (stuckFor > kStuckTime) {
    stuckFor = 0;
    backingFor = kBackingTime;
  }
  if (backingFor > 0) {
    backingFor -= Time().delta;
    Hold(hands, kGas, false);
    Hold(hands, kBrake, true);
    Hold(hands, kRight, wish.steer < -kArrowSlack);
    Hold(hands, kLeft, wish.steer > kArrowSlack);
    return;
  }
  Hold(hands, kGas, wish.gas);
  Hold(hands, kBrake, wish.brake && Car().speed > 20);  // Any slower, and the brake would select reverse.
  Hold(hands, kRight, wish.steer > kArrowSlack && Car().steerInput < wish.steer);
  Hold(hands, kLeft, wish.steer < -kArrowSlack && Car().steerInput > wish.steer);
}

void RoadCourse::LetGo(Hands& hands) {
  for (const char* finger : {kGas, kBrake, kLeft, kRight}) hands.Put(finger, std::nullopt);
}

Errand::Errand(std::string_view places, float kmh) : speed(kmh / kKmhPerMetrePerSecond) {
  if (!TheManager::vexa_controller) Fail("there is no car");
  corners.push_back(TheManager::vexa_controller->Owner().Position() * Vec3(1, 0, 1));
  for (const std::string& place : SplitWords(places)) {
    const size_t comma = place.find(',');
    if (comma == std::string::npos) Fail("'{}' is not X,Z", place);
    corners.emplace_back(ToNumber(place.substr(0, comma)), 0, ToNumber(place.substr(comma + 1)));
  }
  if (corners.size() < 2) Fail("there is nowhere to go");
}

RouteFollower Errand::Plan() const {
  std::vector<Waypoint> route{{corners.front(), speed}};
  Vec3 heading = Car().Owner().Forward();
  for (size_t i = 1; i < corners.size(); ++i) {
    const Vec3 leg = corners[i] - corners[i - 1], way = glm::normalize(leg);
    if (glm::dot(way, heading) < 0.9f && glm::length(leg) > kTurnLength) {
      route.back().speed = kTurningSpeed;
      route.push_back({corners[i - 1] + way * kTurnLength, kTurningSpeed});
    }
    route.push_back({corners[i] - way * 0.1f, speed});
    route.push_back({corners[i], speed});
    heading = way;
  }
  route.push_back({corners.back() + heading * kRunOut, speed});
  return {std::move(route), kStyle};
}

const Vexa_CarControllerV30& Errand::Car() const {
  if (!TheManager::vexa_controller) Fail("the scene ended on the way");
  return *TheManager::vexa_controller;
}

Json Errand::Outcome() const {
  const Vec3 at = Car().Owner().Position() * Vec3(1, 0, 1);
  return glm::distance(at, corners.back()) < kThere ? Json(true) : Json();
}

}  // namespace kb::playtest
