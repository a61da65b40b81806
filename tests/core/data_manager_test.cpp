/*
 * Covers the player's record from its saved text to the running manager: reading, repairing,
 * saving, and counting sessions and daily rewards. Launch builds a world whose manager starts from
 * the NewPlayer defaults; LaunchWith puts a saved record in the store first. Tests then compare
 * the manager's live data, or what Stored reads back from the preferences, with the record they
 * expect. The two can differ, since some changes are made after the record is stored.
 */
#include "core/record/data_manager.h"

#include <gmock/gmock.h>

#include <climits>

#include "core_world.h"
#include "engine/render/material.h"

namespace kb {
namespace {

using testing::HasSubstr;

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

Data_User NewPlayer() {
  Data_User record;
  record.list_unlock.items = {{.unlock = true}, {}};
  record.data_car = {{kRed}, {kBlue}};
  return record;
}

class DataManagerTest : public CoreWorld {
 protected:
  Data_Manager& Launch() {
    world.Build([] {
      auto& manager = NewObject("Data_Manager").Add<Data_Manager>();
      // These defaults are what a missing or unreadable record falls back on, so the tests compare
      // against NewPlayer too.
      manager.data = NewPlayer();
      manager.level_loop = 20;
    });
    return *Data_Manager::Instance;
  }

  Data_Manager& LaunchWith(std::string_view storedRecord) {
    // Marks the first launch as done. Without it, Launch would empty the store and the record with
    // it.
    prefs.SetInt("Clear_data", 1);
    prefs.SetString("Data_User", storedRecord);
    return Launch();
  }

  Data_User Stored() { return RecordFromJson(prefs.GetString("Data_User")); }
};

TEST(DataUser, TheSavedTextKeepsItsNamesAndOrder) {
  const std::string text =
      R"({"level":23,"level_game":3,"cash":1500,"diamond":4,"id_car":1,"rate":true,"session":9,)"
      R"("lastActiveTime":"2030-01-15 12:00:00","tut_UIParkingcar":true,"music":false,"sound":false,)"
      R"("control":true,"list_unlock":{"items":[{"unlock":true,"count_ads":2}]},"count_day":6,)"
      R"("timedailybonus":"2030-01-16 00:00:00","count_freecash":2,"claimD7":true,)"
      R"("data_car":[{"color":{"r":0.1,"g":0.2,"b":0.3,"a":0.5}}]})";
  const Data_User record = RecordFromJson(text);
  EXPECT_EQ(record.cash, 1500);
  EXPECT_EQ(record.data_car.at(0).color, (Color{0.1f, 0.2f, 0.3f, 0.5f}));
  // Compared character by character, so a renamed, moved or dropped field fails, as does a float
  // written with more digits than it was read with.
  EXPECT_EQ(ToJson(record), text);
}

TEST(DataUser, AColourThatIsNotANumberDoesNotCostTheRecord) {
  Data_User record = NewPlayer();
  record.cash = 70;
  // JSON has no way to write NaN, so the colour cannot survive the trip; the rest of the record
  // must.
  record.data_car[0].color.g = NAN;
  EXPECT_EQ(RecordFromJson(ToJson(record)).cash, 70);
}

TEST(LevelInLoop, WrapsIntoTheCycle) {
  // Levels count from 1, so 20 stays 20 and 21 goes back to 1. A loop of 0 leaves the level alone.
  // In the last case one less than the level is INT_MIN, whose remainder by -1 is undefined in
  // C++.
  const int cases[][3] = {{1, 20, 1},  {20, 20, 20}, {21, 20, 1},
                          {45, 0, 45}, {45, -1, 1},  {INT_MIN + 1, -1, 1}};
  for (const auto& [level, loop, played] : cases) EXPECT_EQ(LevelInLoop(level, loop), played) << level;
}

TEST_F(DataManagerTest, OnlyTheFirstLaunchEmptiesTheStore) {
  prefs.SetInt("old", 1);
  prefs.SetString("Data_User", R"({"cash":5})");
  EXPECT_EQ(Launch().data, NewPlayer());
  EXPECT_FALSE(prefs.HasKey("old"));
  EXPECT_FALSE(prefs.HasKey("Data_User"));
  EXPECT_EQ(prefs.GetInt("Clear_data"), 1);

  // The flag is set by now, so a second launch must leave this key in place.
  prefs.SetInt("new", 1);
  Launch();
  EXPECT_TRUE(prefs.HasKey("new"));
}

TEST_F(DataManagerTest, AStoredRecordIsCompletedAndStoredAgain) {
  Data_Manager& manager =
      LaunchWith(R"({"level":22,"cash":5,"unknown":1,"list_unlock":{"items":[{"count_ads":3}]}})");
  Data_User expected = NewPlayer();
  expected.level = 22;
  expected.cash = 5;
  // An entry that is present is not merged with the default one: its missing unlock reads as
  // false, though a new player's first car is unlocked. The second car, absent from the text,
  // comes from the defaults.
  expected.list_unlock.items[0] = {.unlock = false, .count_ads = 3};
  EXPECT_EQ(Stored(), expected);
  // Level 22 in a loop of 20 is played as 2. This is set after the record was stored, so it shows
  // in the live data alone.
  expected.level_game = 2;
  EXPECT_EQ(manager.data, expected);

  manager.mat_CarColor = std::make_shared<Material>();
  manager.Get_ColorCar(1);
  EXPECT_EQ(manager.mat_CarColor->GetColor("_ColorA"), kBlue);
}

TEST_F(DataManagerTest, IndexesOutOfRangeReadAsZero) {
  // There are two cars, so 1 is the last valid index. For the free cash step 4 is still accepted
  // and 5 is not.
  const int cases[][4] = {{1, 4, 1, 4}, {2, 5, 0, 0}, {-1, -1, 0, 0}};
  for (const auto& [car, step, expectedCar, expectedStep] : cases) {
    const Data_User& data = LaunchWith(fmt::format(R"({{"id_car":{},"count_freecash":{}}})", car, step)).data;
    EXPECT_EQ(data.id_car, expectedCar);
    EXPECT_EQ(data.count_freecash, expectedStep);
  }
}

TEST_F(DataManagerTest, CountsBeyondWhatPlayReachesReadAsANewPlayers) {
  const Data_User fresh = NewPlayer();
  for (const int count : {-1, 1'000'000'001, INT_MAX}) {
    const Data_User& data =
        LaunchWith(
            fmt::format(
                R"({{"level":{0},"diamond":{0},"session":{0},"list_unlock":{{"items":[{{"count_ads":{0}}}]}}}})",
                count))
            .data;
    EXPECT_EQ(data.level, fresh.level) << count;
    EXPECT_EQ(data.diamond, fresh.diamond) << count;
    EXPECT_EQ(data.session, fresh.session) << count;
    EXPECT_EQ(data.list_unlock.items[0].count_ads, 0) << count;
  }
  EXPECT_EQ(LaunchWith(R"({"cash":1000000000,"session":7})").data.cash, 1'000'000'000);
}

// A stake is taken whatever the wallet holds, so a debt is kept like a balance, as far as either may go.
TEST_F(DataManagerTest, TheWalletKeepsADebtAndStopsAtItsEndsEitherWay) {
  // Each end, a thousand million either way, is still accepted; one step beyond reads as 0 and is
  // not cut back to the end.
  for (const auto& [stored, read] : {std::pair{-500, -500},
                                     {-1'000'000'000, -1'000'000'000},
                                     {-1'000'000'001, 0},
                                     {INT_MIN, 0},
                                     {1'000'000'001, 0}}) {
    EXPECT_EQ(LaunchWith(fmt::format(R"({{"cash":{}}})", stored)).data.cash, read) << stored;
  }
  Data_Manager& manager = LaunchWith(R"({"cash":-999999900})");
  // The sum would be -1,000,000,400, so it stops at the lower end. Further down, adding INT_MAX
  // gives a sum too large for an int, which must stop at the upper end and not wrap round.
  manager.AddCoins(-500);
  EXPECT_EQ(manager.data.cash, -1'000'000'000);
  manager.data.cash = 999'999'900;
  manager.AddCoins(INT_MAX);
  EXPECT_EQ(manager.data.cash, 1'000'000'000);
}

TEST_F(DataManagerTest, AnUnreadableRecordIsKeptAndPlayStartsAfresh) {
  // Empty, cut short, not an object, text for a number, a number too large for an int, a number
  // for a flag, and an object for a list. Each costs the whole record, unlike a count that is
  // merely out of range.
  for (const char* text : {"", R"({"cash":5,"lev)", "[]", R"({"cash":"5"})", R"({"cash":3000000000})",
                           R"({"cash":5,"music":7})", R"({"cash":5,"data_car":{}})"}) {
    SCOPED_TRACE(text);
    EXPECT_THAT(Logged([&] { LaunchWith(text); }), HasSubstr("cannot be read"));
    EXPECT_EQ(Data_Manager::Instance->data, NewPlayer());
    // The fallback "absent" tells a missing key from the empty text of the first case.
    EXPECT_EQ(prefs.GetString("Data_User_unreadable", "absent"), text);
  }
}

TEST_F(DataManagerTest, PauseAndQuitSaveWithTheTimeOfTheSaveBefore) {
  Data_Manager& manager = Launch();
  manager.Coin() = 10;
  world.Pause();
  EXPECT_EQ(Stored().cash, 10);
  // A save writes the time it finds in the record and notes its own time afterwards, so the first
  // one stores an empty time and the second stores the first one's.
  EXPECT_EQ(Stored().lastActiveTime, "");

  RunFor(world, 3);
  manager.Diamond() = 2;
  world.Quit();
  EXPECT_EQ(Stored().diamond, 2);
  EXPECT_EQ(Stored().lastActiveTime, "2030-01-15 12:00:00");
}

TEST_F(DataManagerTest, AResumeAfterHalfAnHourCountsTenRealSecondsLater) {
  Data_Manager& manager = Launch();
  int announced = 0;
  manager.OnSessionRecorded = [&](int count) { announced = count; };
  // With game time stopped, the ten seconds can pass only if they are counted in real time.
  world.time.scale = 0;
  const auto ago = [&](int seconds) { return FormatDate(UtcNow() - std::chrono::seconds(seconds)); };
  const auto resumeCounts = [&](std::string lastActive) {
    const int before = manager.data.session;
    manager.data.lastActiveTime = std::move(lastActive);
    world.Resume();
    RunFor(world, 9.9f);
    EXPECT_EQ(manager.data.session, before);
    RunFor(world, 0.2f);
    EXPECT_EQ(manager.data.session, before + manager.isSessionRecorded);
    return manager.isSessionRecorded;
  };
  EXPECT_TRUE(resumeCounts(""));
  // One second short of half an hour. The wait of ten seconds must not be added to the gap, or
  // this resume would count as well.
  EXPECT_FALSE(resumeCounts(ago(1799)));
  EXPECT_TRUE(resumeCounts(ago(1800)));
  EXPECT_EQ(announced, 2);
}

TEST_F(DataManagerTest, TheDailyRewardIsDueFromItsTimeOn) {
  Data_Manager& manager = Launch();
  // An empty or unreadable time counts as due. The clock stands at 12:00:00, so that very second
  // is due and the next is not.
  const std::pair<const char*, bool> cases[] = {
      {"", true}, {"soon", true}, {"2030-01-15 12:00:00", true}, {"2030-01-15 12:00:01", false}};
  for (const auto& [time, due] : cases) {
    manager.data.timedailybonus = time;
    EXPECT_EQ(manager.CheckNewDay(), due) << time;
  }
}

}  // namespace
}  // namespace kb
