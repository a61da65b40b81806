// Commands about the player's car.

#include "commands.h"
#include "engine/render/camera.h"
#include "race/game_play_flow.h"

namespace kb::playtest {
namespace {

/// The race's car is moved, not simulated: it has one gear, never slides, and its lengths are the race's own.
Json RaceCar(const race::PlayerController& car) {
  constexpr float kTopOfTheDial = 8000;  // rpm
  const Vec3 place = car.Owner().Position();
  return {{"position", {ToJsonNumber(place.x), ToJsonNumber(place.y), ToJsonNumber(place.z)}},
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

Json Car() {
  if (!race::PlayerController::current) Fail("there is no car");
  return RaceCar(*race::PlayerController::current);
}

Json PrintCar(Rig&, Arguments) { return Car(); }

Json ExpectCar(Rig&, Arguments arguments) {
  ExpectWithin(Car(), arguments);
  return {};
}

}  // namespace

std::vector<Command> CarCommands() {
  return {{"print car", "", PrintCar}, {"expect car", "FIELD MIN MAX", ExpectCar}};
}

}  // namespace kb::playtest
