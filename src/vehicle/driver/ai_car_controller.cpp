/*
 * On each physics step the driver decides on steering and pedals, feels for obstacles, writes the
 * result to the car's inputs and checks whether it is stuck. Navigate runs before CastRays, so it
 * steers by the obstacles found in the previous step. The brake zone triggers only store a limit,
 * which ChoosePedals reads on the next step.
 */
#include "vehicle/driver/ai_car_controller.h"

#include "engine/log/log.h"
#include "engine/navigation/nav_agent.h"
#include "engine/scene/world.h"
#include "vehicle/controller/car_controller.h"
#include "vehicle/wheel/wheel.h"

namespace kb {
namespace {

constexpr float kRouteSteering = 1.5f;
constexpr float kSteeringRate = 20;  // a second
constexpr float kUrgentAvoidance = 0.5f;
constexpr float kCornerBrake = 0.85f, kLeastThrottle = 0.75f;
constexpr float kStuckSpeed = 5, kRollingSpeed = 10, kBriskSpeed = 25;  // km/h
constexpr Seconds kBackOutFrom = 2, kBackOutUntil = 4;

}  // namespace

void Vexa_AICarController30::OnCreate() {
  carController = Owner().Get<Vexa_CarControllerV30>();
  // TrackVisit leaves cars with this flag out when it makes cars enterable, and NewAudioSource
  // gives their sounds a longer reach.
  carController->AIController = true;
  if (!waypointsContainer) waypointsContainer = World::Current().FindComponent<Vexa_AIWaypointsContainer30>();
  navigator = Owner().AddChild("Navigator").Add<NavAgent>();
}

void Vexa_AICarController30::OnFrame() {
  // The wheel's sideways offset is dropped, which leaves the navigator on the car's centre line.
  const Vec3 frontAxle = carController->FrontLeftWheelCollider->Owner().LocalPosition() * Vec3(0, 1, 1);
  navigator->Owner().SetLocalPosition(frontAxle);
}

void Vexa_AICarController30::OnPhysicsStep() {
  // Nothing is written while control is off, so the pedals that YardPatrol sets on a resting car
  // stay as they are.
  if (!carController->canControl) return;
  // Checked on each step because the target can change during a drive, and Navigate uses it
  // unchecked. Switching itself off keeps the error from being logged again on the next step.
  if (const char* fault = SetUpFault()) {
    log::Error("{}", fault);
    return SetEnabled(false);
  }
  Navigate();
  CastRays();
  FeedController();
  BackOutIfStuck();
}

const char* Vexa_AICarController30::SetUpFault() const {
  if (_AIType == AIType::ChasePlayer) return targetChase ? nullptr : "Target Chase Couldn't Found!";
  if (!waypointsContainer) return "Waypoints Container Couldn't Found!";
  return waypointsContainer->waypoints.empty() ? "Waypoints Container Doesn't Have Any Waypoints!" : nullptr;
}

void Vexa_AICarController30::Navigate() {
  const bool lapping = _AIType == AIType::FollowWaypoints;
  const Vec3 goal = (lapping ? waypointsContainer->waypoints.at(currentWaypoint) : targetChase)->Position();
  // The route's pull to the right, in m/s. At 1.5 times that, full lock is reached from about 0.67
  // m/s.
  const float sideways = glm::dot(navigator->DesiredVelocity(), Owner().Right());
  const float routeSteer = std::clamp(kRouteSteering * sideways, -1.0f, 1.0f);
  if (navigator->IsOnNavMesh()) navigator->SetDestination(goal);

  // Backwards, the same wheel angle swings the car the other way, so both parts change sign: a
  // route of 0.4 and rays of 0.2 give 0.6 forwards and -0.6 in reverse.
  const float steer = carController->direction == 1 ? rayInput + (ignoreWaypointNow ? 0 : routeSteer)
                                                    : -routeSteer - rayInput;
  steerInput = std::clamp(steer, -1.0f, 1.0f);
  ChoosePedals(routeSteer);

  // Height is left out, so a waypoint above or below the road still counts as reached.
  const Vec3 way = goal - Owner().Position();
  if (lapping && std::hypot(way.x, way.z) < static_cast<float>(nextWaypointPassRadius)) PassWaypoint();
}

void Vexa_AICarController30::ChoosePedals(float routeSteer) {
  const float speed = carController->speed;
  if (inBrakeZone) {
    // No throttle from the zone's speed, and the full brake from twice that.
    const float share = maximumSpeedInBrakeZone > 0 ? speed / maximumSpeedInBrakeZone : 2;
    // With a limit of 50, a speed of 25 gives half throttle and 75 gives half brake. A limit of 0
    // is taken as a share of 2, which brakes fully and avoids the division.
    brakeInput = Clamp01(share - 1);
    gasInput = Clamp01(1 - share);
  } else {
    brakeInput = speed >= kBriskSpeed ? kCornerBrake * std::abs(steerInput) : 0;
    // With clear rays, a route steering of 0.6 gives a throttle of 0.94.
    const float eased = 1 + (std::abs(rayInput) - std::abs(routeSteer)) / 10;
    gasInput = speed >= kRollingSpeed ? std::clamp(eased, kLeastThrottle, 1.0f) : 1;
  }
  if (carController->changingGear) gasInput = 0;
}

void Vexa_AICarController30::PassWaypoint() {
  ++totalWaypointPassed;
  // The index wraps after the last waypoint, which also completes the lap.
  if (++currentWaypoint < std::ssize(waypointsContainer->waypoints)) return;
  currentWaypoint = 0;
  ++lap;
}

void Vexa_AICarController30::CastRays() {
  struct Feeler {
    Degrees turn;
    int length;
    float strength;  ///< The steering away from something that it touches at no distance.
  };
  Vec3 origin = Owner().Position();
  origin.y = carController->FrontLeftWheelCollider->Owner().Position().y;
  const CastFilter filter{.layers = obstacleLayers, .ignoredBody = carController->rigid.Get()};
  rayInput = 0;
  for (const Feeler& feeler :
       {Feeler{25, wideRayLength, 0.5f}, Feeler{7, tightRayLength, 1}, Feeler{90, sideRayLength, 1}}) {
    const auto length = static_cast<float>(feeler.length);
    for (const float side : {1.0f, -1.0f}) {
      const Vec3 direction = Owner().Rotation() * FromEuler({0, side * feeler.turn, 0}) * kForward;
      const auto hit = Service<Physics>().Raycast(origin, direction, length, filter);
      // Something 5 m off on the right wide feeler of 20 m adds -0.375, a turn to the left. Equal
      // hits on both sides cancel out. Parts of the car itself do not count.
      if (hit && !hit->collider->Owner().IsWithin(Owner()))
        rayInput -= side * feeler.strength * (1 - hit->distance / length);
    }
  }
  // A wide feeler alone reaches 0.5 at most, so the route is ignored only when a tight or side
  // feeler touches something too.
  ignoreWaypointNow = std::abs(rayInput) > kUrgentAvoidance;
}

void Vexa_AICarController30::FeedController() {
  Vexa_CarControllerV30& car = *carController;
  const bool forwards = car.direction == 1;
  // The throttle fades out over the last tenth of the limit.
  const float allowed = limitSpeed ? Clamp01(10 * (1 - InverseLerp(0, maximumSpeed, car.speed))) : 1;
  // With a limit of 100, half the throttle is left at 95 km/h.
  car.gasInput = forwards ? gasInput * allowed : 0;
  car.steerInput =
      smoothedSteer ? Lerp(car.steerInput, steerInput, Time().fixedDelta * kSteeringRate) : steerInput;
  car.brakeInput = forwards ? brakeInput : gasInput;  // In reverse the brake pedal is the throttle.
}

void Vexa_AICarController30::BackOutIfStuck() {
  Vexa_CarControllerV30& car = *carController;
  // Separate halts add up, since the time is cleared only at 25 km/h or after the full 4 s.
  // Reverse is engaged from 2 s on.
  if (car.speed <= kStuckSpeed && car.ForwardVelocity() < 1) resetTime += Time().fixedDelta;
  if (resetTime >= kBackOutFrom) car.direction = -1;
  if (resetTime >= kBackOutUntil || car.speed >= kBriskSpeed) {
    car.direction = 1;
    resetTime = 0;
  }
}

void Vexa_AICarController30::OnTriggerEnter(Collider& other) {
  const auto* zone = other.Owner().Get<Vexa_AIBrakeZone30>();
  if (!zone) return;
  inBrakeZone = true;
  maximumSpeedInBrakeZone = zone->targetSpeed;
}

void Vexa_AICarController30::OnTriggerExit(Collider& other) {
  if (!other.Owner().Get<Vexa_AIBrakeZone30>()) return;
  inBrakeZone = false;
  maximumSpeedInBrakeZone = 0;
}

}  // namespace kb
