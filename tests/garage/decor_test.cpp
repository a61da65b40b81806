/*
 * Runs the garage's decorations through simulated time and checks where they end up. The orbit
 * tests feed pointer positions to a camera pivot and read its angles back, while the others let
 * rotators, faders and the screenshot key work on small worlds of their own. RunFor advances the
 * world in each, so expected values are speeds or durations multiplied out.
 */
#include "garage/decor/decor.h"

#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/world.h"
#include "engine/storage/temp_folder.h"
#include "garage/decor/orbit_camera.h"
#include "support/frames.h"

namespace kb {
namespace {

class Orbit : public testing::Test {
 protected:
  // Follow comes before BeginDrag, so the drag starts from kLanding and not from an older pointer
  // position.
  void Press() {
    orbit.Follow({.position = kLanding});
    orbit.BeginDrag();
  }
  // Units count from kLanding, not from the last call: going from {0, -3} to {0, -2} moves the
  // finger back by one.
  void DragTo(Vec2 units, Seconds time) {
    orbit.Follow({.position = kLanding + units * CameraRotateAroundObject::kDragUnit});
    RunFor(world, time);
  }

  static constexpr Vec2 kLanding{500, 300};
  World world{{}};
  Object& pivot = NewObject("Pivot").SetEuler({10, 358, 0});
  CameraRotateAroundObject& orbit = pivot.Add<CameraRotateAroundObject>();
};

TEST_F(Orbit, EasesOnAfterTheFingerLiftsAndTakesTheShortWayRound) {
  Press();
  DragTo({0.1f, 0.1f}, 0.02f);
  EXPECT_NEAR(pivot.Euler().y, 358.5f, 0.05f);
  // Once the finger is off, the jump to {5, 5} must be ignored. The 0.1 units dragged before are
  // worth 3 degrees of pitch and 5 of yaw, so the pivot eases on to 10 - 3 = 7 and 358 + 5 = 363,
  // which is 3.
  orbit.touched = false;
  DragTo({5, 5}, 3);
  EXPECT_NEAR(pivot.Euler().x, 7, 0.05f);
  EXPECT_NEAR(pivot.Euler().y, 3, 0.05f);
}

TEST_F(Orbit, StopsAtEachPitchLimitAndCarriesOnFromThere) {
  Press();
  DragTo({0, -3}, 2);
  EXPECT_NEAR(pivot.Euler().x, 49.9f, 0.1f);
  // One unit back is worth 30 degrees and counts from the limit near 50, giving about 20. Had the
  // overshoot been kept, the first 3 units would have led to 100 and this step only back to 70.
  DragTo({0, -2}, 3);
  EXPECT_NEAR(pivot.Euler().x, 19.9f, 0.1f);
  DragTo({0, 1}, 2);
  EXPECT_NEAR(pivot.Euler().x, 357.1f, 0.1f);
}

TEST(Decor, RotatorsTurnAtTheirSpeeds) {
  World world{{}};
  world.Add<Physics>();
  Object &slow = NewObject("Slow"), &ball = NewObject("Ball"), &fan = NewObject("Fan"),
         &body = NewObject("Body");
  slow.Add<Rotate>();
  ball.Add<Rotate>().ball = true;
  fan.Add<RotateObject>().rot_speed_z = 40;
  auto& rotator = body.Add<RigidbodyRotator>();
  (rotator.rb = body.Add<RigidBody>())->isKinematic = true;
  rotator.velocity = {0, 100, 0};
  RunFor(world, 1);
  EXPECT_NEAR(slow.Euler().y, 2, 0.1f);
  EXPECT_NEAR(ball.Euler().y, 100, 0.1f);
  EXPECT_NEAR(fan.Euler().z, 40, 0.1f);
  EXPECT_NEAR(body.Euler().y, 70, 1.5f);
}

TEST(Decor, OnlyTheOpeningFaderRemovesItsObject) {
  World world{{}};
  const Ref<Widget> opening = NewObject("Opening").Add<Widget>(),
                    closing = NewObject("Closing").Add<Widget>();
  opening->Owner().Add<StartAlphaFaderUpdate>().duration = 2;
  closing->Owner().Add<AlphaFaderClose>().duration = 2;
  // A quarter of the 2 seconds has passed: the opening one has faded from 1 to 0.75, the closing
  // one has risen from 0 to 0.25.
  RunFor(world, 0.5f);
  EXPECT_NEAR(opening->alpha, 0.75f, 0.01f);
  EXPECT_NEAR(closing->alpha, 0.25f, 0.01f);
  RunFor(world, 1.6f);
  EXPECT_FALSE(opening);
  EXPECT_EQ(closing->alpha, 1);
}

using Screenshots = TempFolder;

TEST_F(Screenshots, OverwriteNoEarlierOne) {
  World world{{}};
  Input& input = world.Add<Input>();
  ASSERT_TRUE(SavePng(Bitmap(1, 1), folder / "screenshot1.png"));
  auto& key = NewObject("Key").Add<TakeScreenshot>();
  key.folder = folder;
  key.capture = [] { return Bitmap(2, 2); };
  // The key stays down for the whole run but takes one picture, so there is no third file.
  input.KeyDown("F9");
  RunFor(world, 0.1f);
  EXPECT_EQ(LoadPng(folder / "screenshot1.png")->width, 1);
  EXPECT_TRUE(LoadPng(folder / "screenshot2.png"));
  EXPECT_FALSE(LoadPng(folder / "screenshot3.png"));
}

}  // namespace
}  // namespace kb
