#include <gtest/gtest.h>

#include "engine/ui/interface_fixture.h"
#include "support/frames.h"
#include "vehicle/controls/mobile_buttons.h"
#include "vehicle/controls/touch_controls.h"

namespace kb {
namespace {

class ControlPanel : public testing::Test {
 protected:
  ControlPanel() { Vexa_Settings30::Instance().useSteeringWheelForSteering = true; }

  /// A finger on the rim, so many degrees clockwise from the top.
  static Pointer At(Degrees angle) {
    return {.position = 80.f * Vec2(std::sin(glm::radians(angle)), std::cos(glm::radians(angle)))};
  }

  World world;
  Control& rim = NewObject("Wheel").Add<Control>();
  Vexa_UISteeringWheelController30& wheel = rim.Owner().Add<Vexa_UISteeringWheelController30>();
};

TEST_F(ControlPanel, TheWheelFollowsAFingerToItsLockAndSpringsBack) {
  rim.FingerDown(At(0));
  for (const auto& [angle, input] :
       {std::pair(135.f, 0.5f), {179.9f, 0.67f}, {250, 0.93f}, {340, 1}, {286, 0.8f}}) {
    rim.FingerMove(At(angle));
    world.Frame();
    EXPECT_FLOAT_EQ(wheel.input, input) << angle;
  }
  rim.FingerUp(At(286), false);
  world.Frame();
  EXPECT_NEAR(rim.rotation, -196, 0.01f);
  RunFrames(world, 10);
  EXPECT_EQ(wheel.input, 0);
}

TEST_F(ControlPanel, ATapDoesNotLeaveTheWheelHeld) {
  rim.FingerDown(At(30));
  rim.FingerUp(At(30), true);
  EXPECT_FALSE(wheel.isSteeringWheelPressed());
}

TEST_F(ControlPanel, AnAxisRampsAndIsClearedWhenHidden) {
  auto& gas = NewObject("Gas").Add<Vexa_UIController30>();
  gas.OnPointerDown();
  RunFor(world, 0.2f);
  EXPECT_NEAR(gas.input, 0.6f, 0.001f);
  gas.OnPointerUp();
  RunFor(world, 0.1f);
  EXPECT_NEAR(gas.input, 0.1f, 0.001f);
  gas.OnPointerDown();
  Hide(gas);
  EXPECT_EQ(gas.input, 0);
  EXPECT_FALSE(gas.pressing);
}

TEST_F(ControlPanel, WithAKeyboardThePanelHidesItself) {
  auto& panel = NewObject("Panel").Add<Vexa_MobileButtons30>();
  panel.steeringWheel = wheel;
  RunFrames(world, 2);
  EXPECT_FALSE(wheel.Live());
  EXPECT_EQ(world.SkippedSteps(), 0);
}

using RoundControl = InterfaceFixture;

TEST_F(RoundControl, ItsCornersPassTouchesToWhatLiesBeneath) {
  const auto round = [](Button& button) { button.Owner().Add<AlphaButtonClickMask30>(); };
  kit::Screen("Hud", {Logged("road").Size(400, 400), Logged("wheel").Size(200, 200).With(round)}).Build();
  const Vec2 hub = PlaceOf("wheel");
  EXPECT_THAT(Tap(hub + Vec2{90, 0}), testing::Contains("wheel click"));
  EXPECT_THAT(Tap(hub + Vec2{90, 90}), testing::Contains("road click"));
}

}  // namespace
}  // namespace kb
