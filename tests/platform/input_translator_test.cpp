/*
 * Feeds hand-made SDL events through TranslateInput into a world's Input, runs a frame, and reads
 * back the touches and key roles that result. Events sent before a frame are looked at only after
 * it, so each check follows a call to Frame.
 */
#include "platform/input_translator.h"

#include <SDL.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/scene/world.h"

namespace kb {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

class InputTranslatorTest : public testing::Test {
 protected:
  // Two pixels to each point, so a mix-up of the two units shows in the results.
  static constexpr WindowMetrics kDenseWindow{.pixels = {2000, 1000}, .points = {1000, 500}};

  void Send(const SDL_Event& event) { TranslateInput(event, kDenseWindow, input); }

  // Must stay above input, which is initialised from it.
  World world;
  Input& input = world.Add<Input>();
};

// Mouse events count in points from the top: (100, 50) doubles to (200, 100) pixels, and 1000 -
// 100 gives a height of 900. Fingers come as fractions of the window: (0.5, 0.25) is (1000, 250)
// from the top, so 750 from the bottom. Three events must leave no touch: motion with no button
// held, the right button, and the mouse press that SDL makes up from a finger.
TEST_F(InputTranslatorTest, MouseAndFingersLandInPixelsFromTheBottomLeft) {
  Send({.motion = {.type = SDL_MOUSEMOTION, .x = 9, .y = 9}});
  Send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT}});
  Send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 100, .y = 50}});
  Send({.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 3, .x = 0.5f, .y = 0.25f}});
  Send({.button = {.type = SDL_MOUSEBUTTONDOWN, .which = SDL_TOUCH_MOUSEID, .button = SDL_BUTTON_LEFT}});
  Send({.motion = {.type = SDL_MOUSEMOTION, .x = 110, .y = 50}});
  Send({.tfinger = {.type = SDL_FINGERUP, .fingerId = 3, .x = 0.5f, .y = 0.75f}});
  world.Frame();

  EXPECT_THAT(std::vector(input.Touches().begin(), input.Touches().end()),
              ElementsAre(FieldsAre(kMouseFinger, TouchPhase::kDown, Vec2(200, 900)),
                          FieldsAre(3, TouchPhase::kDown, Vec2(1000, 750)),
                          FieldsAre(kMouseFinger, TouchPhase::kMove, Vec2(220, 900)),
                          FieldsAre(3, TouchPhase::kUp, Vec2(1000, 250))));
}

// The key table is written in SDL's names, which only SDL can vouch for.
TEST_F(InputTranslatorTest, EveryDrivingKeyHoldsItsRole) {
  using enum KeyRole;
  const std::pair<SDL_Scancode, KeyRole> keys[] = {
      {SDL_SCANCODE_W, kGas},          {SDL_SCANCODE_UP, kGas},          {SDL_SCANCODE_S, kBrake},
      {SDL_SCANCODE_DOWN, kBrake},     {SDL_SCANCODE_A, kLeft},          {SDL_SCANCODE_LEFT, kLeft},
      {SDL_SCANCODE_D, kRight},        {SDL_SCANCODE_RIGHT, kRight},     {SDL_SCANCODE_LSHIFT, kBooster},
      {SDL_SCANCODE_RSHIFT, kBooster}, {SDL_SCANCODE_E, kGearUp},        {SDL_SCANCODE_Q, kGearDown},
      {SDL_SCANCODE_H, kHorn},         {SDL_SCANCODE_P, kPause},         {SDL_SCANCODE_ESCAPE, kBack},
      {SDL_SCANCODE_AC_BACK, kBack},   {SDL_SCANCODE_SPACE, kHandbrake},
  };
  for (const auto& [key, role] : keys) {
    SCOPED_TRACE(SDL_GetScancodeName(key));
    // Only the scancode is filled in, so the role has to come from the key's place on the keyboard
    // and not from its symbol.
    Send({.key = {.type = SDL_KEYDOWN, .keysym = {.scancode = key}}});
    world.Frame();
    EXPECT_TRUE(input.Pressed(role));
    // Letting go before the next key matters because two keys can share a role, and the second
    // must start from a role that is up.
    Send({.key = {.type = SDL_KEYUP, .keysym = {.scancode = key}}});
    world.Frame();
    EXPECT_TRUE(input.Released(role));
  }
}

}  // namespace
}  // namespace kb
