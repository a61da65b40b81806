// A computer driver. Beside a car's controller, it works the pedals and the wheel as a player would: round a
// route or after an object, clear of obstacles, slowly through brake zones, and backwards when it is stuck.
#pragma once

#include "engine/physics/physics.h"
#include "vehicle/driver/route.h"

namespace kb {

class NavAgent;
class Vexa_CarControllerV30;

class Vexa_AICarController30 : public Component {
 public:
  enum class AIType { FollowWaypoints, ChasePlayer };

  // NOLINTNEXTLINE(bugprone-reserved-identifier): a member, which clashes with nothing.
  AIType _AIType = AIType::FollowWaypoints;
  Ref<Vexa_AIWaypointsContainer30> waypointsContainer;  ///< The scene's, unless it is given one.
  Ref<Object> targetChase;
  int nextWaypointPassRadius = 40;  ///< m
  LayerMask obstacleLayers = kEveryLayer;
  int wideRayLength = 20, tightRayLength = 20, sideRayLength = 3;  ///< m
  bool limitSpeed = false;
  float maximumSpeed = 100;  ///< km/h
  bool smoothedSteer = true;

  int currentWaypoint = 0;
  int lap = 0;
  int totalWaypointPassed = 0;
  bool inBrakeZone = false;
  float maximumSpeedInBrakeZone = 0;  ///< km/h

  void OnCreate() override;
  void OnFrame() override;
  void OnPhysicsStep() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

 private:
  /// What the scene has left out, or null.
  const char* SetUpFault() const;
  void Navigate();
  void ChoosePedals(float routeSteer);
  void PassWaypoint();
  void CastRays();
  void FeedController();
  void BackOutIfStuck();

  Ref<Vexa_CarControllerV30> carController;
  Ref<NavAgent> navigator;
  float steerInput = 0, gasInput = 0, brakeInput = 0;  ///< As decided in this step.
  float rayInput = 0;                                  ///< The steering away from obstacles.
  bool ignoreWaypointNow = false;
  Seconds resetTime = 0;  ///< Spent stuck.
};

}  // namespace kb
