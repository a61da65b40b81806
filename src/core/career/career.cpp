// Levels, leagues and what they pay. Every call reads the store afresh.
#include <limits>
#include <span>

#include "core/career/stock_car.h"
#include "core/the_manager.h"
#include "engine/storage/prefs.h"

namespace kb {
namespace {

// By event level, or by league.
constexpr std::array kCupRewards{3, 7, 11, 21, 52, 55, 80, 105, 125, 150, 300};
// The first league pays no cash bonus.
constexpr std::array kCashBonuses{0, 100, 200, 400, 600, 800, 1000, 1200, 1500, 2000, 3000};
constexpr std::array kPointBonuses{200, 500, 700, 1000, 1500, 2000, 3000, 4000, 5000, 7000, 10000};
constexpr std::array kPromotionCash{0, 1000, 3000, 6000, 10000, 20000, 30000, 50000, 70000, 100000, 200000};
// Neither a row here nor the fallback of 100 may be 0, because currentChallengeHeat divides by the
// result.
constexpr std::array kDesiredBets{100, 100, 200, 500, 1000, 1500, 2000, 3000, 4000, 6000, 10000};

// An index outside the table gives the fallback: these tables have rows 0 to 10, so league 11 gets
// a cash bonus of 0 but 500 points.
int Row(std::span<const int> table, int index, int fallback = 0) {
  return index >= 0 && index < std::ssize(table) ? table[index] : fallback;
}

// The player's name is put straight in front of the key. AddLevelPoints takes the name from
// currentPlayerName instead, so both must mean the same player.
int PlayerInt(const char* key) {
  const Prefs& prefs = Service<Prefs>();
  return prefs.GetInt(prefs.GetString("CurrentPlayerName") + key);
}

}  // namespace

int TheManager::currentLevelPoint() { return PlayerInt("LevelPoint"); }
// Level n starts at 400 * n * n points: 1600 gives 40 / 20 = 2, while 1599 is cut down to 1.
// Negative points count as 0.
int TheManager::currentLevel() { return static_cast<int>(std::sqrt(std::max(currentLevelPoint(), 0)) / 20); }
// Thresholds grow with the square of the level, so the step from n to n + 1 is 2n + 1 times the
// first one, which at level 2 is five times.
int TheManager::LevelPointDifference() { return requiredLevelPointForLevel(1) * (2 * currentLevel() + 1); }

int TheManager::LevelPointTowardsNextLevel() {
  return currentLevelPoint() - requiredLevelPointForLevel(currentLevel());
}

float TheManager::currentCarPointMultiplier() {
  // A car whose factory build the garage has not stored yet earns at its stock rate, not nothing.
  return Service<Prefs>().GetFloat(currentCarID + "CurrentCarPointMultiplier",
                                   StockCar::Of(currentCarID).stockLevelPointMultiplier);
}

float TheManager::currentCarAttraction() {
  return Service<Prefs>().GetFloat(currentCarID + "CurrentCarAttraction");
}

// Attraction is a percentage on top: a car multiplier of 1.2 with attraction 50 gives 1.2 * 150 /
// 100 = 1.8.
float TheManager::currentLevelPointMultiplier() {
  return currentCarPointMultiplier() * (currentCarAttraction() + 100) / 100;
}

void TheManager::AddLevelPoints(float levelPoint) {
  using Limits = std::numeric_limits<int>;
  Prefs& prefs = Service<Prefs>();
  const std::string key = currentPlayerName + "LevelPoint";
  // A half goes to the even neighbour.
  const double total = prefs.GetInt(key) + std::nearbyint(double{currentLevelPointMultiplier() * levelPoint});
  // Clamped while still a double, because converting a value that int cannot hold is undefined.
  prefs.SetInt(key, static_cast<int>(std::clamp<double>(total, Limits::min(), Limits::max())));
}

int TheManager::currentCup() { return PlayerInt("Cup"); }

// Counts the thresholds that are not above `cup`, so requiredCups must be ascending and an exact
// match already reaches its league. Below the first threshold the first league is returned.
std::string TheManager::currentLeague(int cup) {
  const auto reached = std::ranges::upper_bound(requiredCups, cup) - requiredCups.begin();
  return std::string(leagues[reached > 0 ? reached - 1 : 0]);
}

// Unlike points and cups, this key carries no player name.
int TheManager::currentEventLevel() { return Service<Prefs>().GetInt("CurrentEventLevel"); }

// The width of the current league in cups, or 0 in the last league and for a level outside the
// table.
int TheManager::cupDifference() {
  const int level = currentEventLevel();
  return level >= 0 && level < std::ssize(requiredCups) - 1 ? requiredCups[level + 1] - requiredCups[level]
                                                            : 0;
}

int TheManager::cupTowardsNextLeague() { return currentCup() - Row(requiredCups, currentEventLevel()); }
int TheManager::cupReward() { return Row(kCupRewards, currentEventLevel()); }
int TheManager::currentBonus() { return bonusCashForLeague(currentEventLevel()); }
int TheManager::bonusCashForLeague(int leagueNo) { return Row(kCashBonuses, leagueNo); }
int TheManager::bonusSPForLeague(int leagueNo) { return Row(kPointBonuses, leagueNo, 500); }
int TheManager::bonusCashForLeaguePromotion(int leagueNo) { return Row(kPromotionCash, leagueNo, 500); }
int TheManager::desiredCashBet() { return Row(kDesiredBets, currentEventLevel(), 100); }

// Whole multiples of the desired bet: at event level 0, where 100 is desired, a bet of 250 gives
// 2, and 600 or more gives 6.
int TheManager::currentChallengeHeat(int currentCashBet) {
  return std::clamp(currentCashBet / desiredCashBet(), 0, 6);
}

// Rises from 5/30, about 0.17, at event level 0 to 0.5 at level 10.
float TheManager::loseDifficulty() { return (currentEventLevel() + 5.0f) / 30; }

}  // namespace kb
