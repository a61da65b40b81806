// A visit to one of the open world's scenes, with ways to move the car by hand.
#pragma once

#include <gtest/gtest.h>

#include "app/game.h"
#include "core/loading/scene_loader_manager.h"
#include "freeroam/world/car_collision.h"
#include "support/frames.h"
#include "vehicle/controller/car_controller.h"

namespace kb {

template <class Controller>
class FreeroamFixture : public testing::Test {
 protected:
  explicit FreeroamFixture(std::string sceneName) : sceneName(std::move(sceneName)) {
    game.Launch();
    RunFor(world, 3);
    Visit();
  }
  ~FreeroamFixture() override { EXPECT_EQ(world.SkippedSteps() + world.resources.MissingCount(), 0); }

  void Visit() {
    SceneLoaderManager::Open(sceneName);
    RunFor(world, 2);
  }
  static Controller& Rules() { return Controller::Instance(); }
  static Vexa_CarControllerV30& Car() { return *TheManager::vexa_controller; }

  /// From here on the test moves the car, and says whether it slides or flies.
  static void TakeTheCarInHand() {
    Car().SetEnabled(false);
    CarCollision::OfPlayer().SetEnabled(false);
    Car().rigid->isKinematic = true;
    Car().rigid->interpolate = false;
  }
  void Carry(int metres) {
    world.Frame();
    for (int i = 0; i < 2 * metres; ++i) {
      Car().Owner().SetPosition(Car().Owner().Position() + 0.5f * kForward);
      world.Frame();
    }
  }
  void Drift(int metres) {
    Car().driftingNow = true;
    Carry(metres);
    Car().driftingNow = false;
  }
  void Jump(int metres) {
    Rules().jumpedPoint = Car().Owner().Position();
    CarCollision::OfPlayer().grounded = false;
    Carry(metres);
    CarCollision::OfPlayer().grounded = true;
    world.Frame();
  }
  /// Puts the car on the first volume with that tag.
  void Touch(std::string_view tag) {
    Rules().PlaceCar(world.FindTagged(tag).at(0)->Position() + Vec3{0.5f, 0, 0}, FromEuler(Vec3{0}));
    RunFrames(world, 3);
  }

  std::string sceneName;
  Game game{{.audio = false}};
  World& world = game.GetWorld();
};

}  // namespace kb
