/*
 * Feeds touches, keys and sensor tilt into an Input and reads them back after world.Frame(), which
 * turns what was queued into that frame's state. The tests therefore alternate between feeding and
 * framing, then check touch order, key and role edges, named axes and tilt. The fixture builds a
 * new world for each test, so no finger or key carries over.
 */
#include "engine/input/input.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/frames.h"

namespace kb {
namespace {

using enum TouchPhase;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

class InputTest : public testing::Test {
 protected:
  // Runs the frame first, then copies the touches into a vector for the matchers to compare.
  std::vector<Touch> NextTouches() {
    world.Frame();
    return {input.Touches().begin(), input.Touches().end()};
  }

  // Declared before input, whose initialiser uses it; members are built in this order.
  World world;
  Input& input = world.Add<Input>();
};

TEST_F(InputTest, TouchesArriveInOrderInTheNextFrameOnly) {
  input.TouchDown(1, {10, 20});
  input.TouchDown(2, {500, 20});
  input.TouchMove(1, {15, 25});
  input.TouchUp(1, {16, 26});
  EXPECT_TRUE(input.Touches().empty());
  EXPECT_THAT(NextTouches(),
              ElementsAre(FieldsAre(1, kDown, Vec2(10, 20)), FieldsAre(2, kDown, Vec2(500, 20)),
                          FieldsAre(1, kMove, Vec2(15, 25)), FieldsAre(1, kUp, Vec2(16, 26))));
  EXPECT_THAT(NextTouches(), IsEmpty());
}

TEST_F(InputTest, EveryFingerGoesDownOnceAndEndsOnce) {
  input.TouchMove(1, {5, 5});
  input.TouchUp(1, {5, 5});
  EXPECT_THAT(NextTouches(), IsEmpty());

  input.TouchDown(1, {1, 1});
  // A second down without an up cancels the first finger where it last was, (1, 1), before the new
  // one starts at (2, 2).
  input.TouchDown(1, {2, 2});
  EXPECT_THAT(NextTouches(), ElementsAre(FieldsAre(1, kDown, Vec2(1, 1)), FieldsAre(1, kCancel, Vec2(1, 1)),
                                         FieldsAre(1, kDown, Vec2(2, 2))));
}

TEST_F(InputTest, ReleaseAllCancelsFingersAndLiftsKeys) {
  input.TouchDown(7, {1, 1});
  input.TouchMove(7, {3, 4});
  input.KeyDown("W");
  world.Frame();

  // The cancel below carries the last moved position, (3, 4), not the (1, 1) where the finger went
  // down.
  input.ReleaseAll();
  input.TouchUp(7, {3, 4});  // Too late to count as a tap.
  EXPECT_THAT(NextTouches(), ElementsAre(FieldsAre(7, kCancel, Vec2(3, 4))));
  EXPECT_TRUE(input.Released(KeyRole::kGas));

  // Had ReleaseAll left W marked as down, this would pass for auto-repeat and give no new press.
  input.KeyDown("W");
  world.Frame();
  EXPECT_TRUE(input.Pressed(KeyRole::kGas));
}

TEST_F(InputTest, ARoleIsHeldUntilItsLastKeyLifts) {
  input.KeyDown("w");
  world.Frame();
  EXPECT_TRUE(input.Pressed(KeyRole::kGas));
  EXPECT_TRUE(input.KeyPressed("W"));
  EXPECT_FALSE(input.Held(KeyRole::kBrake));

  input.KeyDown("W");  // Auto-repeat.
  // Up shares the gas role with W, so joining an already held role is no new press.
  input.KeyDown("Up");
  world.Frame();
  EXPECT_FALSE(input.Pressed(KeyRole::kGas));
  EXPECT_FALSE(input.KeyPressed("W"));

  input.KeyUp("W");
  world.Frame();
  EXPECT_TRUE(input.Held(KeyRole::kGas));
  EXPECT_FALSE(input.KeyHeld("W"));

  input.KeyUp("Up");
  world.Frame();
  EXPECT_TRUE(input.Released(KeyRole::kGas));
  world.Frame();
  EXPECT_FALSE(input.Released(KeyRole::kGas));
}

TEST_F(InputTest, AnAxisIsReadByNameFromItsTwoRoles) {
  // Opposite keys cancel: W with Down and A with Right give 0 on both axes.
  const struct {
    std::vector<const char*> keys;
    float vertical, horizontal;
  } cases[] = {{{}, 0, 0},        {{"Up"}, 1, 0},     {{"S"}, -1, 0},
               {{"Left"}, 0, -1}, {{"D", "W"}, 1, 1}, {{"W", "Down", "A", "Right"}, 0, 0}};
  for (const auto& [keys, vertical, horizontal] : cases) {
    for (const char* key : keys) input.KeyDown(key);
    world.Frame();
    // The axis names differ in case on purpose, and an unknown name reads as 0.
    EXPECT_EQ(input.Axis("Vertical"), vertical) << keys.size();
    EXPECT_EQ(input.Axis("horizontal"), horizontal) << keys.size();
    EXPECT_EQ(input.Axis("Throttle"), 0);
    input.ReleaseAll();
    world.Frame();
  }
}

TEST_F(InputTest, TwoTapsWithinOneSlowFrameBothCount) {
  for (int tap = 0; tap < 2; ++tap) {
    input.KeyDown("E");
    input.KeyUp("E");
  }
  std::vector<bool> held;
  for (int frame = 0; frame < 5; ++frame) {
    world.Frame();
    held.push_back(input.Held(KeyRole::kGearUp));
  }
  // The second tap waits for the first to be seen lifted: down, up, down, up.
  EXPECT_THAT(held, ElementsAre(true, false, true, false, false));
}

TEST_F(InputTest, SteeringKeysRampTheTiltUntilASensorSpeaks) {
  input.KeyDown("Left");
  world.Frame();
  const float firstStep = input.Tilt();
  RunFor(world, 1);
  const float full = input.Tilt();
  EXPECT_LT(firstStep, 0);
  // Both values are negative, so this asks for a tilt over five times the first step.
  EXPECT_LT(full, 5 * firstStep);
  EXPECT_GE(full, -1);

  input.KeyDown("D");  // Both sides at once level it.
  RunFor(world, 1);
  EXPECT_EQ(input.Tilt(), 0);

  input.KeyUp("Left");
  // D is still held and would steer right, yet the sensor's value wins.
  input.SetSensorTilt(-0.25f);
  RunFor(world, 1);
  EXPECT_EQ(input.Tilt(), -0.25f);
}

}  // namespace
}  // namespace kb
