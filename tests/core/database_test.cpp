/*
 * Checks what a Database carries from one launch to the next through the preferences, and which
 * analytics events get out. Launch stands in for starting the game again: it destroys the current
 * instance and builds another over the same preferences, so stored values must be written before
 * the call.
 */
#include "core/analytics/database.h"

#include <gmock/gmock.h>

#include "core/analytics/tracker.h"
#include "core_world.h"

namespace kb {
namespace {

using testing::HasSubstr;

class DatabaseTest : public CoreWorld {
 protected:
  Database& Launch() {
    if (Database::instance) Database::instance->Owner().Destroy();
    world.Settle();
    world.Build([] { NewObject("Database").Add<Database>(); });
    return *Database::instance;
  }
};

TEST_F(DatabaseTest, LaterLaunchesCountWholeDaysAndSurviveADamagedRecord) {
  EXPECT_TRUE(Launch().isFirstSession);
  EXPECT_EQ(ParseDate(prefs.GetString("DATE_INITIALIZED")), LocalNow());

  // 47 hours is one day and 23 hours, so dayActive must be 1: the part day is dropped, not rounded
  // up.
  prefs.SetString("DATE_INITIALIZED", FormatDate(LocalNow() - std::chrono::hours(47)));
  prefs.SetString("DATABASE", R"({"countFullAds":7})");
  const Database& later = Launch();
  EXPECT_FALSE(later.isFirstSession);
  EXPECT_EQ(later.dayActive, 1);
  EXPECT_EQ(later.database.countFullAds, 7);

  // In the last text one field of the wrong type costs the whole record: countFullAds falls from 7
  // to 0.
  for (const char* damaged : {"{", "[]", R"({"countFullAds":7,"countRewardAds":"two"})"}) {
    prefs.SetString("DATABASE", damaged);
    EXPECT_THAT(Logged([this] { Launch(); }), HasSubstr("starts afresh")) << damaged;
    EXPECT_THAT(prefs.GetString("DATABASE"), HasSubstr(R"("countFullAds":0)")) << damaged;
  }
}

TEST_F(DatabaseTest, PlayTimeAddsUpAndOnlyMilestonesPassBeforeTheServicesAreReady) {
  Database& books = Launch();
  world.Build([] { NewObject("Tracker").Add<TrackerController>(); });
  books.OnPause();
  Tracker::LogEvent(Feature_LEVEL_STATUS{LevelAction::_start, YesNo::NONE, "2"});
  Tracker::LogEventML(ML_EVENT_TYPE::rewardads_2_d0);
  // Each stretch of 3.7 seconds adds 3, so the total goes 3, 6 and not 7.
  for (int pause = 0; pause < 2; ++pause) {
    RunFor(world, 3.7f);
    books.OnPause();
  }
  Tracker::LogEvent(Feature_LEVEL_STATUS{LevelAction::_finish, YesNo::NONE, "3"});
  EXPECT_THAT(analytics.events, testing::ElementsAre("rewardads_2_d0", "time_play=3", "time_play=6",
                                                     "level_status action_name=_finish level=3"));
  EXPECT_THAT(prefs.GetString("DATABASE"), HasSubstr(R"("timePlay":6)"));
}

}  // namespace
}  // namespace kb
