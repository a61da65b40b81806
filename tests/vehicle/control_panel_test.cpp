/*
 * Tests the on-screen driving controls: the steering wheel, a pedal button, the panel that holds
 * them and the mask that limits a button to the visible part of its picture. The first tests call
 * the controls directly with made-up pointers and let frames pass to see the input move. The mask
 * is tested through a whole interface instead, with taps that land either on the control or on
 * what lies behind it.
 */
#include <gtest/gtest.h>

#include "engine/render/texture.h"
#include "engine/ui/interface_fixture.h"
#include "support/frames.h"
#include "vehicle/controls/mobile_buttons.h"
#include "vehicle/controls/touch_controls.h"

namespace kb {
namespace {

class ControlPanel : public testing::Test {
 protected:
  // Runs after the members below are built but before any frame, so the setting is in force by the
  // first update.
  ControlPanel() { Vexa_Settings30::Instance().useSteeringWheelForSteering = true; }

  /// A finger on the rim, so many degrees clockwise from the top.
  static Pointer At(Degrees angle) {
    // Sine gives x and cosine gives y, so 0 degrees points up and angles grow clockwise: At(90) is
    // (80, 0).
    return {.position = 80.f * Vec2(std::sin(glm::radians(angle)), std::cos(glm::radians(angle)))};
  }

  World world;
  Control& rim = NewObject("Wheel").Add<Control>();
  Vexa_UISteeringWheelController30& wheel = rim.Owner().Add<Vexa_UISteeringWheelController30>();
};

TEST_F(ControlPanel, TheWheelFollowsAFingerToItsLockAndSpringsBack) {
  rim.FingerDown(At(0));
  // Full lock is 270 degrees, and the input is rounded to two decimals: 135 / 270 = 0.5 and 250 /
  // 270 = 0.93. The wheel adds up the finger's movements, so at 340 it rests on the lock, and
  // going back 54 degrees to 286 leaves 270 - 54 = 216, or 0.8. Each move is under half a turn,
  // which keeps its direction clear.
  for (const auto& [angle, input] :
       {std::pair(135.f, 0.5f), {179.9f, 0.67f}, {250, 0.93f}, {340, 1}, {286, 0.8f}}) {
    rim.FingerMove(At(angle));
    world.Frame();
    EXPECT_FLOAT_EQ(wheel.input, input) << angle;
  }
  rim.FingerUp(At(286), false);
  world.Frame();
  // One frame takes 20 degrees off the 216, and a clockwise turn is a negative rotation. Ten more
  // frames cover the remaining 196.
  EXPECT_NEAR(rim.rotation, -196, 0.01f);
  RunFrames(world, 10);
  EXPECT_EQ(wheel.input, 0);
}

// No frame runs between press and release, so the release itself must clear the held state.
TEST_F(ControlPanel, ATapDoesNotLeaveTheWheelHeld) {
  rim.FingerDown(At(30));
  rim.FingerUp(At(30), true);
  EXPECT_FALSE(wheel.isSteeringWheelPressed());
}

// The axis climbs by 3 a second, to 0.6 after 0.2 s, and falls by 5 a second, to 0.1 after another
// 0.1 s. Hiding the button while it is pressed must clear it at once, without a frame.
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

TEST_F(RoundControl, OnlyTheOpaquePartOfItsPictureTakesTouches) {
  const auto picture = [](int width, int height, std::vector<float> alphas) {
    Bitmap bitmap(width, height);
    for (size_t i = 0; i < alphas.size(); ++i)
      bitmap.pixels[i].a = static_cast<std::uint8_t>(alphas[i] * 255);
    return std::make_shared<Texture>(std::move(bitmap), Sampling{.repeat = false, .mipmaps = false});
  };
  const auto clearLeft = picture(2, 1, {0, 1});  // Half opaque at the middle, 0.1 at 59 of 200 units.
  const auto opaqueTop = picture(1, 2, {1, 0});  // The top row is the first.
  // A case that leaves out logged expects no log output at all.
  struct Case {
    const char* name;
    std::shared_ptr<Texture> texture;
    Vec2 uvMin{0}, uvMax{1};
    std::vector<std::pair<Vec2, bool>> touches;  ///< From the centre, and whether the control takes it.
    std::vector<const char*> logged;
  };
  // Alpha is blended between texel centres, which lie at 0.25 and 0.75 of the width. An offset of
  // -41 is (100 - 41) / 200 = 0.295 across, with alpha 0.045 / 0.5 = 0.09, and is refused; -39
  // gives 0.11 and is taken. Swapped u values mirror the picture. Without readable pixels the
  // whole control takes touches and a message is logged.
  const Case cases[] = {
      {"clear on the left",
       clearLeft,
       {0, 0},
       {1, 1},
       {{{-90, 0}, false}, {{90, 0}, true}, {{0, 0}, true}, {{-41, 0}, false}, {{-39, 0}, true}}},
      {"turned round", clearLeft, {1, 0}, {0, 1}, {{{-90, 0}, true}, {{90, 0}, false}}},
      {"clear below", opaqueTop, {0, 0}, {1, 1}, {{{0, 90}, true}, {{0, -90}, false}}},
      {"drawn by the graphics card",
       Texture::RenderTarget(2, 2),
       {0, 0},
       {1, 1},
       {{{90, 90}, true}},
       {"cannot be read", "needs an image with a readable texture"}},
      {"without a picture",
       nullptr,
       {0, 0},
       {1, 1},
       {{{90, 90}, true}},
       {"needs an image with a readable texture"}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    // The road is larger and lies behind the wheel, so a touch that the mask refuses falls through
    // to it and still gives a click to check.
    Object& screen = kit::Screen("Hud", {Logged("road").Size(400, 400),
                                         Logged("wheel").Size(200, 200).With([&](Button& button) {
                                           button.texture = test.texture;
                                           button.uvMin = test.uvMin;
                                           button.uvMax = test.uvMax;
                                           button.Owner().Add<AlphaButtonClickMask30>();
                                         })})
                         .Build();
    testing::internal::CaptureStderr();
    Frame();
    const std::string log = testing::internal::GetCapturedStderr();
    if (test.logged.empty()) {
      EXPECT_EQ(log, "");
    }
    for (const char* line : test.logged) EXPECT_THAT(log, testing::HasSubstr(line));
    const Vec2 hub = PlaceOf("wheel");
    for (const auto& [offset, taken] : test.touches) {
      EXPECT_THAT(Tap(hub + offset), testing::Contains(taken ? "wheel click" : "road click"))
          << offset.x << ", " << offset.y;
    }
    // The next case reuses the same names, so this screen has to be gone before PlaceOf looks for
    // "wheel" again.
    screen.Destroy();
    Frame();
  }
}

}  // namespace
}  // namespace kb
