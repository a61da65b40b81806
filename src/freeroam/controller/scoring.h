// What a drift or a jump is called and what it pays, and the state of the one being scored.
#pragma once

#include <deque>
#include <string_view>

#include "engine/math/color.h"
#include "engine/scene/routine.h"

namespace kb {

inline constexpr float kMetresPerKilometre = 1000;
inline constexpr float kPointsPerDriftMetre = 10;

struct Rank {
  std::string_view text;
  Color color;
};

/// Null in the gap between the first rank and the second, where the text on show stays.
const Rank* JumpRank(float metres);
const Rank* DriftRank(float metres);

/// The cash for a jump, and for the part of a drift that came after its bonus began. Never negative.
int JumpBonus(float metres);
int DriftBonus(float metres, float metresAtStart);

struct ScoreState {
  enum class ScoreType { none, drift, jump };

  ScoreType scoreType = ScoreType::none;  ///< What the popup and the bonus belong to.
  bool driftActivated = false;            ///< At most one of these two is set.
  bool jumpActivated = false;
  float scoreToShow = 0;  ///< Metres of drift, already multiplied.
  float jumpScore = 0;    ///< Metres from the take-off.
  float driftMultiplier = 1;
  float currentDriftPoints = 0;  ///< Banked while the drift switch or a drift challenge is on.
  Vec3 prevDriftPoint{0};
  Vec3 jumpedPoint{0};

  // No jump is scored while either is set.
  bool resetingCar = false;    ///< From a reset to the next landing.
  bool restartingCar = false;  ///< From entering a restart zone until the car has been put back.

  bool cashBonusActive = false;
  float bonusStartedScore = 0;
  int bonusCashTemp = 0;         ///< The running bonus.
  std::deque<int> bonusesToPay;  ///< They have ended and are on their way to the wallet, oldest first.
  RoutineHandle doubleDriftCo;
};

}  // namespace kb
