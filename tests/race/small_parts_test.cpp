/*
 * Covers four small components of the race game: a gauge, the loading screen, the saved user data
 * and a tuning scrollbar. Each test builds its own world, sets the public fields that the
 * component needs, and then drives it through its methods or through frames.
 */
#include <gtest/gtest.h>

#include "engine/storage/prefs.h"
#include "race/car/instruments.h"
#include "race/picker/loading_screen.h"
#include "race/picker/user_data.h"
#include "race/tools/parameter_scrollbar.h"
#include "support/frames.h"

namespace kb::race {
namespace {

TEST(Gauge, TheNeedleSweepsFromTheMinimumToAQuarterPastTheRange) {
  World world;
  auto& gauge = NewObject("Gauge").Add<Gauge>();
  gauge.needleTranform = NewObject("Needle");
  gauge.min = 20;
  gauge.max = 200;
  gauge.Initialized(0);
  // The yaw falls by 240 degrees, from 120 at the value 20 to -120 at 225, which is 1.25 times the
  // range of 180. 173.75 is three quarters of the way: 120 - 180 = -60, read back as 300. Values
  // beyond either end stay at that end.
  for (const Vec2& valueAndYaw : {Vec2(0, 120), Vec2(173.75f, 300), Vec2(225, 240), Vec2(999, 240)}) {
    gauge.SetValue(valueAndYaw.x, 1);
    EXPECT_NEAR(gauge.needleTranform->LocalEuler().y, valueAndYaw.y, 0.01) << valueAndYaw.x;
  }
}

TEST(LoadingScreen, CoversTheChangeOfSceneAndOutlivesItsDuplicate) {
  World world;
  const auto build = [] {
    Object& object = NewObject("Loading");
    object.Add<LoadingScreen>().canvasGroup = object.AddChild("Cover").Add<Widget>();
  };
  // Both scenes use the same builder, so the change of scene makes a second loading screen. The
  // last check finds only the first one active.
  world.Build(build);
  world.AddScene({.name = "Next", .build = build});
  const Ref<LoadingScreen> first = LoadingScreen::Instance();
  std::vector<std::string> seen;
  const auto note = [&] {
    seen.push_back(fmt::format("{}:{}", world.SceneName(), first->canvasGroup->alpha));
  };
  // The note is taken once in the old scene and once in the new, with the cover fully opaque both
  // times.
  first->LoadScene("Next", note, note);
  RunFor(world, 1.5f);
  EXPECT_EQ(seen, (std::vector<std::string>{":1", "Next:1"}));
  EXPECT_FALSE(first->canvasGroup->Live());
  EXPECT_EQ(world.Active<LoadingScreen>(), std::vector{first.Get()});
}

TEST(UserData, CountsEachNewDayAndSurvivesADamagedRecord) {
  World world({.utcAtLaunch = ParseDate("2030-01-15 23:00:00")});
  // The score is text where a number belongs, and loading must still succeed.
  world.Add<Prefs>().SetString("user_data", "{\"score\": \"many\"}");
  EXPECT_TRUE(UserData::Load(true));
  EXPECT_FALSE(UserData::Load(false));
  UserData::current->score = 12.5f;
  // The clock starts at 23:00. The first skip of 40 minutes reaches 23:40 on the same day, the
  // second 00:20 on the next, so the count goes from 1 to 2. Saving before each skip carries the
  // score through both loads.
  for (int expectedDays : {1, 2}) {
    UserData::Save();
    world.SkipCalendar(40 * 60);
    UserData::Load(true);
    EXPECT_EQ(UserData::current->dayActive, expectedDays);
    EXPECT_EQ(UserData::current->isDifferentDayFromLastSession, expectedDays == 2);
  }
  EXPECT_EQ(UserData::current->score, 12.5f);
}

TEST(ParameterScrollbar, ShowsAndChangesTheValueThatItsLabelNames) {
  World world;
  ParameterScrollbar::Initialize();
  auto& widget = NewObject("Tuning").Add<ParameterScrollbar>();
  widget.scrollbar = NewObject("Bar").Add<Slider>();
  widget.valueText = NewObject("Value").Add<Label>();
  widget.nameText = NewObject("Name").Add<Label>();
  widget.nameText->text = "ACC";
  widget.min = 1;
  widget.max = 5;
  world.Frame();
  // On a scale from 1 to 5, 0.65 stands for 1 + 0.65 * 4 = 3.6. Moving the bar to 0.75 gives 4.
  EXPECT_FLOAT_EQ(widget.scrollbar->Value(), 0.65f);
  widget.scrollbar->SetValue(0.75f);
  widget.OnValueChange();
  EXPECT_EQ(widget.valueText->text, "4");
  EXPECT_EQ(ParameterScrollbar::Get("ACC"), 4);
}

}  // namespace
}  // namespace kb::race
