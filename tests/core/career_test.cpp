/*
 * Checks how stored points, cups and event levels turn into levels, leagues and rewards, setting
 * each preference and then asking TheManager.
 */
#include "core/career/stock_car.h"
#include "core/core_world.h"
#include "core/the_manager.h"

namespace kb {
namespace {

using Career = CoreWorld;

TEST_F(Career, LevelsAndLeaguesChangeAtTheirThresholds) {
  for (const auto& [points, level] : {std::pair{-50, 0}, {399, 0}, {400, 1}, {1599, 1}, {1600, 2}}) {
    prefs.SetInt("LevelPoint", points);
    EXPECT_EQ(TheManager::currentLevel(), level) << points;
  }
  // The points are still 1,600 from the loop's last round. The thresholds 400 and 1,600 are 400
  // times 1 and 4; 400 times 9 is 3,600, which is 2,000 further on.
  EXPECT_EQ(TheManager::LevelPointDifference(), 2000);
  for (const auto& [cups, league] :
       {std::pair{-1, "UNRANKED"}, {4, "UNRANKED"}, {5, "NOVICE"}, {100'000, "LEGEND"}}) {
    EXPECT_EQ(TheManager::currentLeague(cups), league);
  }
}

TEST_F(Career, ADamagedEventLevelReadsNoTableOutOfRange) {
  for (const int level : {-1, 11, std::numeric_limits<int>::max()}) {
    prefs.SetInt("CurrentEventLevel", level);
    EXPECT_EQ(TheManager::cupReward(), 0);
    EXPECT_EQ(TheManager::cupDifference(), 0);
    EXPECT_EQ(TheManager::currentBonus(), 0);
    EXPECT_EQ(TheManager::currentChallengeHeat(199), 1);
  }
}

TEST_F(Career, PointsTakeTheCarsStoredMultiplierOrElseItsStockOne) {
  TheManager::currentCarID = "777";
  world.resources.Define<StockCar>("CarStock/777", [] {
    auto stock = std::make_shared<StockCar>();
    stock->stockLevelPointMultiplier = 1.5f;
    return stock;
  });
  TheManager::AddLevelPoints(10);
  EXPECT_EQ(TheManager::currentLevelPoint(), 15);
  // The stored multiplier now takes over from the stock 1.5: 10 points at 0.25 give 2.5, rounded
  // to 2, and 15 + 2 = 17.
  prefs.SetFloat("777CurrentCarPointMultiplier", 0.25f);
  TheManager::AddLevelPoints(10);
  EXPECT_EQ(TheManager::currentLevelPoint(), 17) << "a half goes to the even number";
}

}  // namespace
}  // namespace kb
