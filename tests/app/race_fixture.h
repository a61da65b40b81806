// The whole game with the traffic race open, and a player who touches its controls and dodges its traffic.
#pragma once

#include <gtest/gtest.h>

#include "app/game.h"
#include "engine/input/input.h"
#include "engine/ui/interface.h"
#include "platform/stand_ins/conditions.h"
#include "race/game_play_flow.h"
#include "support/frames.h"

namespace kb::race {

// Launches the game, waits for the menu and opens the race, so a test body starts with the car
// already driving. Flow and Car reach into the open race and are of no use once the scene has
// changed back to the menu.
class RaceTest : public testing::Test {
 protected:
  static constexpr FingerId kPedalFinger = 1;

  RaceTest() {
    // Set for every test, because one of them switches the supply to none.
    Conditions().ads = AdSupply::kAuto;
    game.Launch();
    EXPECT_TRUE(Until([this] { return world.SceneName() == "Menu"; }));
    world.LoadScene("RacingGame");
    RunFor(world, 0.5f);
  }

  static GamePlayFlow& Flow() { return GamePlayFlow::Instance(); }
  static PlayerController& Car() { return *PlayerController::current; }
  static bool Crashed() { return Flow().Pn_Revival->Active(); }

  // Asks before each frame and once more at the end. A condition with a side effect, such as
  // Dodge, therefore runs one extra time.
  bool Until(const std::function<bool()>& done, Seconds limit = 20) {
    for (int frame = 0; frame < limit * kFramesPerSecond && !done(); ++frame) world.Frame();
    return done();
  }

  void Press(std::string_view control, FingerId finger = kPedalFinger) {
    // Waits for panels that open late. A failed assertion leaves only this helper, and the calling
    // test carries on.
    ASSERT_TRUE(Until([&] { return ui.FindControl(control).reach == Reach::kReachable; })) << control;
    touched[finger] = ui.FindControl(control).position;
    input.TouchDown(finger, touched[finger]);
    world.Frame();
  }

  void Release(FingerId finger = kPedalFinger) {
    input.TouchUp(finger, touched[finger]);
    world.Frame();
  }

  void Tap(std::string_view control) {
    // Uses finger 0, so a pedal held by the other finger stays down.
    Press(control, 0);
    Release(0);
  }

  /// A car of no lane, this far ahead of the player's.
  static Vehicle& PlaceCar(Vec3 ahead, float speed = 180) {
    Vehicle& vehicle = VehicleSpawner::current->Spawn();
    vehicle.Owner().SetPosition(Car().Owner().Position() + ahead);
    vehicle.speed = speed;
    return vehicle;
  }

  void Crash() {
    Car().currentForwardSpeed = 500;
    const Ref<Vehicle> obstacle = PlaceCar({0, 0, 60});
    ASSERT_TRUE(Until(Crashed, 1));
    // Taken off the road so that a revived car does not hit it again.
    Hide(obstacle);
  }

  void SteerTo(float x) {
    // Tilt grows with the distance to the target: 10 away gives 0.35, and from about 14 on it
    // stays at 0.5.
    input.SetSensorTilt(std::clamp((x - Car().Owner().Position().x) * 0.035f, -0.5f, 0.5f));
  }

  /// Steers for the lane with the most room among those that it can reach safely.
  void Dodge() {
    const Vec3 car = Car().Owner().Position();
    const auto room = [&](float lane) {
      float nearest = 1000;
      for (const Vehicle* vehicle : world.Active<Vehicle>()) {
        const Vec3 at = vehicle->Owner().Position();
        // Counts vehicles exactly on the lane's x, from 40 behind the car onwards. One that is 20
        // behind gives a room of -20, which rules the lane out.
        if (at.x == lane && at.z > car.z - 40) nearest = std::min(nearest, at.z - car.z);
      }
      return nearest;
    };
    const auto& lanes = Flow().levelGenerator->routes;
    const auto laneX = [&](int index) { return lanes[index]->Owner().Position().x; };
    int own = 0;
    while (own + 1 < std::ssize(lanes) && car.x > laneX(own) + 10) ++own;
    int best = own;
    for (int side : {-1, 1}) {
      for (int lane = own + side; lane >= 0 && lane < std::ssize(lanes); lane += side) {
        // Every lane crossed needs another 250 of room, so two lanes away takes 500. A blocked
        // lane ends the search on that side, as the lanes beyond can be reached only through it.
        if (room(laneX(lane)) < 250 * std::abs(lane - own)) break;
        // A lane must be better by more than 30, which stops the car from swinging between two
        // that are nearly equal.
        if (room(laneX(lane)) > room(laneX(best)) + 30) best = lane;
      }
    }
    SteerTo(laneX(best));
  }

  Game game{{.audio = false}};
  World& world = game.GetWorld();
  Input& input = Service<Input>();
  Interface& ui = Service<Interface>();
  // Where each finger went down, kept for the matching release and as the start of a drag.
  std::map<FingerId, Vec2> touched;
};

}  // namespace kb::race
