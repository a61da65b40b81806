// Commands about the player's car.

#include "commands.h"
#include "core/the_manager.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "parking/car/parking_car.h"
#include "race/game_play_flow.h"
#include "vehicle/camera/follow_camera.h"
#include "vehicle/controller/car_controller.h"
#include "vehicle/wheel/wheel.h"

namespace kb::playtest {
namespace {

Json ToJson(Vec3 place) { return {ToJsonNumber(place.x), ToJsonNumber(place.y), ToJsonNumber(place.z)}; }

/// The race's car is moved, not simulated: it has one gear, never slides, and its lengths are the race's own.
Json RaceCar(const race::PlayerController& car) {
  constexpr float kTopOfTheDial = 8000;  // rpm
  const Vec3 place = car.Owner().Position();
  return {{"position", ToJson(place)},
          {"yaw", ToJsonNumber(car.Owner().Euler().y)},
          {"speed", ToJsonNumber(car.currentForwardSpeed * race::GamePlayFlow::kShownSpeedScale)},
          {"gear", 1},
          {"direction", 1},
          {"rpm", ToJsonNumber(car.gaugeRPM->Reading() * kTopOfTheDial)},
          {"grounded", place.y == 0},
          {"drifting", false},
          {"fov", ToJsonNumber(car.camera->fieldOfView)},
          {"score", race::GamePlayFlow::Instance().currentScore}};
}

Vexa_CarControllerV30& SimulatedCar() {
  if (const auto& parking = Parking::Vexa_CarControllerV3::Instance) return *parking->simulation;
  if (!TheManager::vexa_controller) Fail("there is no car");
  return *TheManager::vexa_controller;
}

Degrees FieldOfView() {
  const std::vector<Camera*>& cameras = World::Current().Active<Camera>();
  const auto main = std::ranges::find_if(cameras, [](Camera* c) { return c->Owner().tag == "MainCamera"; });
  if (main != cameras.end()) return (*main)->fieldOfView;
  return cameras.empty() ? 0 : cameras.front()->fieldOfView;
}

Json Car() {
  if (race::PlayerController::current) return RaceCar(*race::PlayerController::current);
  const Vexa_CarControllerV30& car = SimulatedCar();
  const auto touches = [](const auto& wheel) { return wheel->wheelCollider().IsGrounded(); };
  return {{"position", ToJson(car.Owner().Position())},
          {"yaw", ToJsonNumber(car.Owner().Euler().y)},
          {"speed", ToJsonNumber(car.speed)},
          {"gear", car.currentGear + 1},
          {"direction", car.direction},
          {"rpm", ToJsonNumber(car.engineRPM)},
          {"grounded", std::ranges::any_of(car.allWheelColliders, touches)},
          {"drifting", car.driftingNow},
          {"fov", ToJsonNumber(FieldOfView())}};
}

Json Teleport(Rig&, Arguments arguments) {
  constexpr double kFurthest = 1e5;  // m
  const auto number = [&](int i) { return ToNumber(arguments[i], -kFurthest, kFurthest); };
  const Vec3 place(number(0), number(1), number(2));
  const Quat heading = FromEuler(Vec3(0, number(3), 0));
  if (race::PlayerController::current) Fail("the race's car cannot be teleported");

  Vexa_CarControllerV30& car = SimulatedCar();
  car.rigid->Teleport(place, heading);
  car.rigid->velocity = car.rigid->angularVelocity = Vec3(0);
  car.speed = 0;
  car.currentGear = 0;
  for (const auto& wheel : car.allWheelColliders) {  // A wheel that is switched off stops spinning.
    wheel->wheelCollider().SetEnabled(false);
    wheel->wheelCollider().SetEnabled(true);
  }
  if (TheManager::vexa_camera) TheManager::vexa_camera->SnapBehindCar();
  return {};
}

Json PrintCar(Rig&, Arguments) { return Car(); }

Json ExpectCar(Rig&, Arguments arguments) {
  Json car = Car();
  const Json place = car["position"];
  car.update({{"x", place[0]}, {"y", place[1]}, {"z", place[2]}});
  ExpectWithin(car, arguments);
  return {};
}

}  // namespace

std::vector<Command> CarCommands() {
  return {{"teleport", "X Y Z YAW", Teleport},
          {"print car", "", PrintCar},
          {"expect car", "FIELD MIN MAX", ExpectCar}};
}

}  // namespace kb::playtest
