// Commands about the player's car.

#include "commands.h"
#include "core/the_manager.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/interface.h"
#include "parking/car/parking_car.h"
#include "race/game_play_flow.h"
#include "vehicle/camera/follow_camera.h"
#include "vehicle/controller/car_controller.h"
#include "vehicle/effects/chassis.h"
#include "vehicle/effects/get_bounds.h"
#include "vehicle/wheel/wheel.h"

namespace kb::playtest {
namespace {

// The braces make a JSON array, which ExpectCar later reads by index.
Json ToJson(Vec3 place) { return {ToJsonNumber(place.x), ToJsonNumber(place.y), ToJsonNumber(place.z)}; }

/// The race's car is moved, not simulated: it has one gear, never slides, tilts as a whole, and its lengths
/// are the race's own.
Json RaceCar(const race::PlayerController& car) {
  // A gauge reading of 0.5 is reported as 4000.
  constexpr float kTopOfTheDial = 8000;  // rpm
  const Vec3 place = car.Owner().Position();
  // These are the keys that Car gives for a simulated car, so scripts can read either kind alike;
  // only `score` is extra.
  return {{"position", ToJson(place)},
          {"yaw", ToJsonNumber(car.Owner().Euler().y)},
          {"speed", ToJsonNumber(car.currentForwardSpeed * race::GamePlayFlow::kShownSpeedScale)},
          {"gear", 1},
          {"direction", 1},
          {"rpm", ToJsonNumber(car.gaugeRPM->Reading() * kTopOfTheDial)},
          {"grounded", place.y == 0},
          {"drifting", false},
          {"body_pitch", 0},
          {"body_roll", 0},
          {"body_gap", 0},
          {"fov", ToJsonNumber(car.camera->fieldOfView)},
          {"score", race::GamePlayFlow::Instance().currentScore}};
}

Vexa_CarControllerV30& SimulatedCar() {
  // A parking car wins over the manager's, which is consulted only when there is no parking
  // instance.
  if (const auto& parking = Parking::Vexa_CarControllerV3::Instance) return *parking->simulation;
  if (!TheManager::vexa_controller) Fail("there is no car");
  return *TheManager::vexa_controller;
}

const Camera* MainCamera() {
  const std::vector<Camera*>& cameras = World::Current().Active<Camera>();
  const auto main = std::ranges::find_if(cameras, [](Camera* c) { return c->Owner().tag == "MainCamera"; });
  // Without a camera tagged as the main one, the first active camera serves; null means that none
  // is active.
  if (main != cameras.end()) return *main;
  return cameras.empty() ? nullptr : cameras.front();
}

Degrees FieldOfView() {
  const Camera* camera = MainCamera();
  return camera ? camera->fieldOfView : 0;
}

/// The box round the renderers below `part`, in the axes of `car`.
Bounds BoxIn(const Object& car, Object& part) {
  // The inverse matrix brings world space into the car's axes, so boxes made for different parts
  // of one car can be merged.
  return Vexa_GetBounds30::BoundsIn(part, glm::inverse(car.Matrix()));
}

/// Where the chase camera is, and how it sees the car: `behind` is the angle between the camera's heading
/// and the car's, `inside` whether it is within the body's box, and `shown` the share of the corners of the
/// box round the body and wheels that are on the screen.
Json PrintCamera(Rig&, Arguments) {
  const Camera* camera = MainCamera();
  if (!camera) Fail("there is no camera");
  const Vexa_CarControllerV30& car = SimulatedCar();
  const Object& body = car.Owner();
  const Vec3 eye = camera->Owner().Position();
  const Vec3 look = camera->Owner().Forward();
  // atan2 of x over z is 0 along +z and 90 along +x, as a yaw is. The plain difference may pass
  // half a turn, so it is wrapped in the answer below.
  const Degrees behind = glm::degrees(std::atan2(look.x, look.z)) - body.Euler().y;

  Bounds box = BoxIn(body, *car.chassis);
  const Vec3 local = glm::inverse(body.Matrix()) * Vec4(eye, 1);
  // Measured while the box still holds the chassis alone, before the wheels widen it. An eye just
  // outside also counts as inside when it is nearer than the near plane, which could then cut into
  // the body.
  const bool inside = box.DistanceTo(local) < camera->nearClip;
  for (const Ref<Object>& wheel : {car.FrontLeftWheelTransform, car.FrontRightWheelTransform,
                                   car.RearLeftWheelTransform, car.RearRightWheelTransform}) {
    const Bounds tyre = BoxIn(body, *wheel);
    box.Include(tyre.min);
    box.Include(tyre.max);
  }
  auto& interface = Service<Interface>();
  const Vec2 screen(interface.ScreenSize());
  int shown = 0;
  for (int corner = 0; corner < 8; ++corner) {
    // Each bit of `corner` picks the far or near side on one axis: 5 is binary 101, so it takes
    // max x, min y and max z.
    const Vec3 point(corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                     corner & 4 ? box.max.z : box.min.z);
    // A corner without a viewport place counts as not shown, like one outside 0..1.
    const auto place = camera->WorldToViewport(body.Matrix() * Vec4(point, 1), screen.x / screen.y);
    if (place && glm::all(glm::greaterThanEqual(*place, Vec2(0))) &&
        glm::all(glm::lessThanEqual(*place, Vec2(1))))
      ++shown;
  }
  // `behind` is wrapped to half a turn either way: a difference of 340 becomes 520, then 160, then
  // -20. Six corners on the screen give a `shown` of 0.75.
  return {{"position", ToJson(eye)},
          {"behind", ToJsonNumber(Repeat(behind + 180, 360) - 180)},
          {"distance", ToJsonNumber(glm::distance(eye, body.Position()))},
          {"inside", inside},
          {"shown", ToJsonNumber(shown / 8.0)}};
}

Json Car() {
  // The race's car is asked for first, since it has no simulated controller to read.
  if (race::PlayerController::current) return RaceCar(*race::PlayerController::current);
  const Vexa_CarControllerV30& car = SimulatedCar();
  // One touching wheel is enough for `grounded`.
  const auto touches = [](const auto& wheel) { return wheel->wheelCollider().IsGrounded(); };
  // The chassis, or its component, may be absent; pitch, roll and gap are then given as 0.
  const Vexa_Chassis30* body = car.chassis ? car.chassis->Get<Vexa_Chassis30>() : nullptr;
  // Gears are stored from 0 and shown from 1, so the gear that Teleport sets appears as 1.
  return {{"position", ToJson(car.Owner().Position())},
          {"yaw", ToJsonNumber(car.Owner().Euler().y)},
          {"speed", ToJsonNumber(car.speed)},
          {"gear", car.currentGear + 1},
          {"direction", car.direction},
          {"rpm", ToJsonNumber(car.engineRPM)},
          {"grounded", std::ranges::any_of(car.allWheelColliders, touches)},
          {"drifting", car.driftingNow},
          {"body_pitch", ToJsonNumber(body ? body->BodyPitch() : 0)},
          {"body_roll", ToJsonNumber(body ? body->BodyRoll() : 0)},
          {"body_gap", ToJsonNumber(body ? body->BodyGap() : 0)},
          {"fov", ToJsonNumber(FieldOfView())}};
}

Json Teleport(Rig&, Arguments arguments) {
  constexpr double kFurthest = 1e5;  // m
  // All four numbers, the yaw included, share this range and are read before the car is touched,
  // so a bad one moves nothing.
  const auto number = [&](int i) { return ToNumber(arguments[i], -kFurthest, kFurthest); };
  const Vec3 place(number(0), number(1), number(2));
  const Quat heading = FromEuler(Vec3(0, number(3), 0));
  if (race::PlayerController::current) Fail("the race's car cannot be teleported");

  Vexa_CarControllerV30& car = SimulatedCar();
  car.rigid->Teleport(place, heading);
  // Velocity left over from before would carry the car away from its new place.
  car.rigid->velocity = car.rigid->angularVelocity = Vec3(0);
  // The controller keeps a speed and gear of its own beside the body's velocity, so they are reset
  // as well.
  car.speed = 0;
  car.currentGear = 0;
  for (const auto& wheel : car.allWheelColliders) {  // A wheel that is switched off stops spinning.
    wheel->wheelCollider().SetEnabled(false);
    wheel->wheelCollider().SetEnabled(true);
  }
  // Done last, because the camera takes its place from where the car now is. There may be no such
  // camera.
  if (TheManager::vexa_camera) TheManager::vexa_camera->SnapBehindCar();
  return {};
}

Json PrintCar(Rig&, Arguments) { return Car(); }

Json ExpectCar(Rig&, Arguments arguments) {
  Json car = Car();
  const Json place = car["position"];
  // ExpectWithin compares one number by its field, and `position` is an array, so its parts are
  // added as fields of their own: `expect car y 0 2` then works.
  car.update({{"x", place[0]}, {"y", place[1]}, {"z", place[2]}});
  ExpectWithin(car, arguments);
  return {};
}

}  // namespace

std::vector<Command> CarCommands() {
  return {{"teleport", "X Y Z YAW", Teleport},
          {"print car", "", PrintCar},
          {"print camera", "", PrintCamera},
          {"expect car", "FIELD MIN MAX", ExpectCar}};
}

}  // namespace kb::playtest
