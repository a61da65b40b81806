// Where buttons and the race's cockpit stand on the three shapes of screen that the game is looked at in:
// captioned buttons as tall as the round buttons beside them, and controls, panels and the steering wheel
// clear of the banner.
#include <gtest/gtest.h>

#include "app/game.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/interface.h"
#include "engine/ui/theme.h"
#include "platform/stand_ins/conditions.h"
#include "race/car/player_controller.h"
#include "support/frames.h"

namespace kb {
namespace {

/// A screen reached by opening a scene and tapping these controls, in turn.
struct Visit {
  const char* scene;
  std::vector<const char*> taps;
};

class ScreenFit : public testing::TestWithParam<ivec2> {
 protected:
  ScreenFit() {
    // Set before Launch, so that the advertising starts and there is a banner to keep clear of.
    Conditions().ads = AdSupply::kAuto;
    game.Launch();
    EXPECT_TRUE(Until([this] { return world.SceneName() == "Menu"; }));
  }

  // Asks before each frame, so a condition that already holds costs no time, and once more after
  // the last frame allowed. The limit is turned into a number of frames and does not follow the
  // wall clock.
  bool Until(const std::function<bool()>& done, Seconds limit = 20) {
    for (int frame = 0; frame < limit * kFramesPerSecond && !done(); ++frame) world.Frame();
    return done();
  }

  ControlInfo Reached(std::string_view control) {
    Until([&] { return ui.FindControl(control).reach == Reach::kReachable; });
    const ControlInfo found = ui.FindControl(control);
    // An EXPECT, since ASSERT cannot be used in a function that returns a value. An unreachable
    // control is still returned, so a caller that needs its pointer has to check that first.
    EXPECT_EQ(found.reach, Reach::kReachable) << control << " is " << Describe(found.reach);
    return found;
  }

  void Tap(std::string_view control) {
    const Vec2 place = Reached(control).position;
    input.TouchDown(0, place);
    // The frame between the two touches lets the game see the finger down before it is up.
    world.Frame();
    input.TouchUp(0, place);
    RunFor(world, 0.6f);  // Long enough for any panel to slide or fade in.
  }

  void Open(const Visit& visit) {
    world.LoadScene(visit.scene);
    RunFor(world, 1.5f);
    for (const char* control : visit.taps) Tap(control);
  }

  /// The banner's strip, which every scene shows once the advertising has started.
  Rect Banner() {
    // Searches afresh at each call, as the banner may appear some time after the scene. The return
    // type is spelled out because the lambda also returns nullptr, which would not deduce to a
    // Widget pointer.
    const auto strip = [this]() -> const Widget* {
      for (const Object* root : world.Roots()) {
        if (const Object* box = root->name == "Banner" ? root->Find("Box") : nullptr)
          return box->Get<Widget>();
      }
      return nullptr;
    };
    Until([&] { return strip() != nullptr; });
    // If the wait ran out, the empty rectangle tells the caller that there was no banner.
    return strip() ? ui.AreaOf(*strip()) : Rect{};
  }

  float Pixels(float units) const { return units * ui.PixelsPerUnit(); }

  // Declared before the references because members are initialized in order of declaration, and
  // the next line already binds to this game's world.
  Game game{{.screenSize = GetParam(), .audio = false}};
  World& world = game.GetWorld();
  Input& input = Service<Input>();
  Interface& ui = Service<Interface>();
};

// Test names may not contain spaces or punctuation, so the two sizes are joined by an x, as in
// 1280x720.
std::string ShapeName(const testing::TestParamInfo<ivec2>& shape) {
  return fmt::format("{}x{}", shape.param.x, shape.param.y);
}

// These have ratios of 16:9, 20:9 and 4:3.
INSTANTIATE_TEST_SUITE_P(Shapes, ScreenFit,
                         testing::Values(ivec2{1280, 720}, ivec2{2400, 1080}, ivec2{1024, 768}), ShapeName);

TEST_P(ScreenFit, CaptionedButtonsAreAsTallAsTheRoundButtonsBesideThemAndKeepApart) {
  struct Case {
    Visit visit;
    std::vector<std::pair<const char*, const char*>> captionedAndRound;
  };
  const Case cases[] = {
      {{"Menu", {"Menu_Control.Back_DailyRW"}}, {{"Menu_Control.BTN_FreeGem", "Menu_Control.BTN_Settings"}}},
      {{"Menu", {"Menu_Control.Back_DailyRW", "Menu_Control.Play"}},
       {{"open(RacePicker)", "Menu_Control.Back_Selectmode"}}},
      {{"MainGarage", {}}, {{"MainGarageManager.ShowRewardedVideo", "MainGarageManager.OpenMarket"}}},
      {{"MainGarage", {"MainGarageManager.OpenMaps"}},
       {{"MainGarageManager.SelectMap", "MainGarageManager.ClickedMapArrowLeft"}}},
      {{"TestTrack", {}},
       {{"TrackVisit.ToggleSwitches", "TrackVisit.BackToGarage"},
        {"Vexa_MobileButtons30.ChangeCamera", "TrackVisit.BackToGarage"},
        {"TrackVisit.GetOut", "TrackVisit.BackToGarage"},
        {"TrackVisit.Tune(true)", "TrackVisit.BackToGarage"},
        {"TrackVisit.ShowDemoPanel(true)", "TrackVisit.BackToGarage"}}},
      {{"FreeroamClassic", {}},
       {{"MenuController.WatchGameplayVideo", "MenuController.OpenMap"},
        {"MenuController.AbsButton", "MenuController.PauseGame"}}},
      {{"Freeroam", {}}, {{"GameUI_GamePlay.BTN_ABS", "GameUI_GamePlay.Pause"}}},
      {{"ParkingMenu", {}}, {{"SignIn.Authenticate", "MainMenu.Buttons(setting)"}}},
  };
  for (const Case& test : cases) {
    Open(test.visit);
    for (const auto& [captioned, round] : test.captionedAndRound) {
      SCOPED_TRACE(captioned);
      const ControlInfo button = Reached(captioned);
      // The pointer is dereferenced further down, so a control that was not found ends the test
      // here.
      ASSERT_TRUE(button.control);
      const Rect disc = Reached(round).area;
      EXPECT_NEAR(button.area.Size().y, disc.Size().y, 0.5f);
      // The gap on each axis, negative where the two overlap. With the button from x 100 to 200
      // and the disc from 212 to 260, the differences are -160 and 12, so the gap is 12. Buttons
      // side by side overlap in height, which is why the check takes the larger of the two axes.
      const Vec2 apart = glm::max(button.area.min - disc.max, disc.min - button.area.max);
      // Apart by a gap, which the open worlds' HUD size may shrink a little.
      EXPECT_GT(std::max(apart.x, apart.y), Pixels(theme::kGap) / 2);
      // As laid out, before the open worlds' HUD size setting scales it.
      EXPECT_GE(Pixels(button.control->Bounds().Size().y), theme::kTouchTarget - 0.01f);
      EXPECT_GE(Pixels(button.control->Bounds().Size().x), theme::kTouchTarget - 0.01f);
    }
  }
}

TEST_P(ScreenFit, ControlsAndPanelsStandClearOfTheBanner) {
  const Visit visits[] = {
      {"Menu", {"Menu_Control.Back_DailyRW"}},
      {"Menu", {"Menu_Control.Back_DailyRW", "Menu_Control.BackCar"}},
      {"Menu", {"Menu_Control.Back_DailyRW", "Menu_Control.BTN_Customize"}},
      {"Menu", {"Menu_Control.Back_DailyRW", "Menu_Control.Btn_Shop", "Item_Shop.Click(9)"}},
      {"Menu", {"Menu_Control.Back_DailyRW", "Menu_Control.Play"}},
      {"MainGarage", {}},
      {"MainGarage", {"CarShopArrowsButton.OnClick(right)"}},
      {"MainGarage", {"MainGarageManager.OpenMaps"}},
      {"TestTrack", {}},
      {"RacingGame", {}},
      {"FreeroamClassic", {}},
      {"Freeroam", {}},
      {"ParkingMenu", {}},
      {"Scene1", {}},
  };
  for (const Visit& visit : visits) {
    Open(visit);
    SCOPED_TRACE(fmt::format("{} after {}", visit.scene, fmt::join(visit.taps, ", ")));
    const Rect banner = Banner();
    // With an empty rectangle the comparisons below would say nothing about the banner.
    ASSERT_FALSE(banner.Empty());
    // The gap that the garage's bar keeps above it.
    const float margin = Pixels(theme::kGap);
    const Rect kept{banner.min - margin, banner.max + margin};
    for (const Widget* widget : std::vector(world.Active<Widget>())) {
      const auto* control = dynamic_cast<const Control*>(widget);
      // Widgets that take no touches may lie near the banner. Controls are held to the gap, and so
      // are other widgets that block touches.
      if (!control && !widget->blocksTouches) continue;
      // A drag over the 3D view shows nothing.
      if (control && typeid(*control) == typeid(Control) && control->color.a == 0) continue;
      const Rect area = ui.AreaOf(*widget);
      // So does a scrim behind a panel, and the banner lies over both.
      if (area.Empty() || (area.Intersection(banner) == banner)) continue;
      // Heights count up from the bottom of the screen. With a banner up to 90 px and a gap of 12,
      // a button above it whose lower edge is at 100 fails, since the grown strip reaches 102.
      EXPECT_TRUE(kept.Intersection(area).Empty())
          << widget->Owner().name
          << (control ? " " + fmt::format("{}", fmt::join(control->HandlerNames(), " ")) : "")
          << " comes down to " << area.min.y << " px, and the banner up to " << banner.max.y;
    }
  }
}

TEST_P(ScreenFit, TheCockpitShowsTheWholeSteeringWheelAboveTheBanner) {
  world.LoadScene("RacingGame");
  // The scene is not reloaded between the rounds: the car first stands for three seconds, then
  // drives for three, and the key is still down while the wheel is measured.
  for (const bool racing : {false, true}) {
    SCOPED_TRACE(racing ? "at speed" : "at rest");
    if (racing) input.KeyDown("W");
    RunFor(world, 3);
    const race::PlayerController& car = *race::PlayerController::current;
    const Vec2 screen(GetParam());
    float lowest = screen.y;
    for (const MeshRenderer* part : car.steeringWheel->Owner().GetAllInChildren<MeshRenderer>()) {
      // Goes by every vertex, since the corners of a bounding box around a tilted wheel can lie
      // lower on the screen than the wheel itself.
      for (const Vertex& vertex : part->mesh->Data().vertices) {
        // The result is a fraction of the screen and depends on the ratio of width to height. On a
        // screen 720 px high, 0.25 becomes 180 px below.
        const std::optional<Vec2> seen =
            car.camera->WorldToViewport(part->Owner().TransformPoint(vertex.position), screen.x / screen.y);
        ASSERT_TRUE(seen);
        lowest = std::min(lowest, seen->y * screen.y);
      }
    }
    EXPECT_GT(lowest, Banner().max.y + Pixels(theme::kGap));
  }
}

}  // namespace
}  // namespace kb
