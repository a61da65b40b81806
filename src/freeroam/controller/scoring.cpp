/*
 * Measures jumps and drifts, names them, and turns the long ones into cash. Score runs the jump
 * step and then the drift step, and each leaves the other alone while it is active. Past a set
 * length a cash bonus opens; its amount is worked out afresh from the current score until the jump
 * or drift ends. Finished bonuses then wait in a queue while their popup flies off, so a new bonus
 * can begin before the last one is paid.
 */
#include <span>

#include "core/the_manager.h"
#include "engine/math/format.h"
#include "freeroam/controller/freeroam_controller.h"
#include "freeroam/hud_scripts.h"
#include "freeroam/world/car_collision.h"
#include "vehicle/controller/car_controller.h"

namespace kb {
namespace {

constexpr Color kYellow{1, 0.92f, 0.016f}, kGreen{0, 1, 0}, kRed{1, 0, 0};
constexpr Color kMagenta{1, 0, 1}, kCyan{0, 1, 1}, kGrey{0.5f, 0.5f, 0.5f};

/// The first of a ladder holds below its distance, and each of the others above its own.
struct Rung {
  float metres;
  Rank rank;
};

constexpr float kJumpBonusFrom = 10;  // Metres.
constexpr float kDriftBonusFrom = 20;

constexpr Rung kJumpLadder[] = {
    {10, {"跳跃", kWhite}},       {kJumpBonusFrom, {"跳得好！", kYellow}}, {20, {"跳得真棒！", kGreen}},
    {50, {"惊人的跳跃！", kRed}}, {100, {"疯狂的跳跃！", kMagenta}},       {200, {"跳得太离谱了！", kCyan}},
    {500, {"你在飞！", kGrey}},
};
constexpr Rung kDriftLadder[] = {
    {5, {"漂移", kWhite}},
    {kDriftBonusFrom, {"好漂移！", kYellow}},
    {50, {"很棒的漂移！", kGreen}},
    {100, {"惊人的漂移！", kRed}},
    {200, {"疯狂的漂移！", kMagenta}},
    {500, {"离谱的漂移！", kCyan}},
    {1000, {"我勒个去！！！", kRed}},
};

// Metres at which the popup comes and goes.
constexpr float kJumpShownFrom = 5, kJumpHiddenBelow = 3;
constexpr float kDriftShownFrom = 3, kDriftHiddenBelow = 2;

constexpr float kCashPerJumpMetre = 3;
constexpr float kExtremePopupScale = 1.2f;
constexpr Seconds kDriftGrace = 1;  // A slide that resumes within this is the same drift.
constexpr Seconds kPayoutTime = 1;
constexpr Seconds kDoubleDriftTime = 10;

// The last rung passed wins, so a ladder must be in rising order. On the drift ladder 3 m gets the
// first rank, 10 m gets null because it lies between 5 and 20, and 60 m gets the rank at 50. The
// comparisons are strict: a jump of exactly 10 m has no rank.
const Rank* RankOn(std::span<const Rung> ladder, float metres) {
  const Rank* rank = metres < ladder.front().metres ? &ladder.front().rank : nullptr;
  for (const Rung& rung : ladder.subspan(1)) {
    if (metres > rung.metres) rank = &rung.rank;
  }
  return rank;
}

int Rounded(float value) { return static_cast<int>(std::lrint(value)); }

}  // namespace

const Rank* JumpRank(float metres) { return RankOn(kJumpLadder, metres); }
const Rank* DriftRank(float metres) { return RankOn(kDriftLadder, metres); }
// A jump of 12.4 m gives 37.2, which rounds to 37.
int JumpBonus(float metres) { return Rounded(metres * kCashPerJumpMetre); }
int DriftBonus(float metres, float metresAtStart) { return std::max(0, Rounded(metres - metresAtStart)); }

void FreeroamController::Score() {
  ScoreJump();
  ScoreDrift();
  // The limits for hiding lie below those for showing, 2 against 3 m for drifts and 3 against 5 m
  // for jumps, so a score near one limit does not make the popup flicker.
  if (scoreToShow < kDriftHiddenBelow && jumpScore < kJumpHiddenBelow) Hide(scorePopupParent);
}

void FreeroamController::ScoreJump() {
  const CarCollision& car = CarCollision::OfPlayer();
  const bool flying = !car.grounded && car.firstTimeGrounded && !car.touched;
  if (flying && !resetingCar && !restartingCar && !driftActivated) {
    // The straight line from the take-off point, height included, and not the length of the path
    // flown.
    jumpScore = glm::distance(jumpedPoint, car.Owner().Position());
    JumpedScore();
    jumpActivated = true;
    scoreType = ScoreType::jump;
    if (jumpScore > kJumpShownFrom && !IsShown(scorePopupParent)) StartedScore();
  }
  if (jumpActivated && !driftActivated && car.grounded) {
    FinishedJumpScore();
    jumpActivated = false;
  }
}

void FreeroamController::ScoreDrift() {
  if (!vexaController->driftingNow) {
    // Each call during the grace time starts another routine. The first to find the slide over
    // banks it and clears driftActivated, and the others then leave without paying again.
    if (driftActivated) StartRoutine(FinalizeDrifting());
    return;
  }
  if (jumpActivated) return;

  const Vec3 position = vexaController->Owner().Position();
  // A new drift starts measuring from here; otherwise the stretch since the last drift would
  // count. When a slide resumes within the grace time the old point is kept, so the gap is added
  // as a straight line.
  if (!std::exchange(driftActivated, true)) prevDriftPoint = position;
  scoreToShow += glm::distance(prevDriftPoint, position) * driftMultiplier;
  prevDriftPoint = position;
  if (scoreToShow > kDriftShownFrom && !IsShown(scorePopupParent)) {
    StartedScore();
    scoreType = ScoreType::drift;
  }
  DriftingScore();
}

void FreeroamController::StartedScore() {
  Show(scorePopupParent);
  if (scorePopupParent) scorePopupParent->scale = Vec2{TheManager::driftExtremeMode ? kExtremePopupScale : 1};
}

void FreeroamController::JumpedScore() {
  if (jumpScore > kJumpBonusFrom && !cashBonusActive) CashBonusAreaEnter();
  ShowScore(jumpScore, JumpRank(jumpScore));
}

void FreeroamController::DriftingScore() {
  if (scoreToShow > kDriftBonusFrom && !cashBonusActive) CashBonusAreaEnter();
  if (scoreLabel) scoreLabel->color = kWhite;
  ShowScore(scoreToShow, DriftRank(scoreToShow));
}

// With a null rank the metres still change but the rank's text and colour stay, so a drift at 10 m
// goes on showing the first rank.
void FreeroamController::ShowScore(float metres, const Rank* rank) {
  SetText(scoreLabel, Grouped(Rounded(metres)) + " m");
  if (!rank || !Wired(scoreTypeLabel)) return;
  scoreTypeLabel->text = rank->text;
  scoreTypeLabel->color = rank->color;
}

// Reading and clearing jumpScore in one step lets Score hide the popup afterwards. A 25 m jump
// adds 0.025 km.
void FreeroamController::FinishedJumpScore() {
  if (cashBonusActive) EndCashBonus();
  jumpKM += std::exchange(jumpScore, 0) / kMetresPerKilometre;
}

// Distance and points both come from the multiplied metres: 120 m adds 0.12 km and, in extreme
// mode, 1,200 points.
void FreeroamController::FinishedScore() {
  if (cashBonusActive) EndCashBonus();
  if (scoreType == ScoreType::drift) {
    driftKM += scoreToShow / kMetresPerKilometre;
    if (TheManager::driftExtremeMode) currentDriftPoints += scoreToShow * kPointsPerDriftMetre;
  }
  scoreToShow = 0;
  DriftPointsBanked();
}

// Both conditions are checked again after the wait, since the car may be sliding again or another
// routine may have banked the drift already.
Routine FreeroamController::FinalizeDrifting() {
  co_await Wait(kDriftGrace);
  if (vexaController->driftingNow || !driftActivated) co_return;
  FinishedScore();
  driftActivated = false;
  ReturnToGrip();
}

void FreeroamController::CashBonusAreaEnter() {
  cashBonusActive = true;
  // Only metres beyond this mark are paid: a bonus begun at 21 m is worth 29 when the drift
  // reaches 50 m.
  bonusStartedScore = scoreToShow;
}

void FreeroamController::CashBonusAreaExit() { EndCashBonus(); }

void FreeroamController::CashBonusArea() {
  if (!cashBonusActive) return;
  // The last bonus may still be flying off.
  if (Widget* pivot = Wired(bonusCashPivot)) {
    StopTweens(pivot->Owner());
    pivot->alpha = 1;
    pivot->offset = Vec2{0};
  }
  Show(cashBonusParent);
  // The amount is replaced and not added to, so calling this more often does not raise the pay.
  if (scoreType == ScoreType::drift) bonusCashTemp = DriftBonus(scoreToShow, bonusStartedScore);
  if (scoreType == ScoreType::jump) bonusCashTemp = JumpBonus(jumpScore);
  SetText(bonusCashLabel, Grouped(bonusCashTemp));
}

void FreeroamController::EndCashBonus() {
  // Clearing the flag and the amount as they are read means a bonus is queued once, however many
  // callers end it, and leaves both free for the next one.
  if (std::exchange(cashBonusActive, false)) StartRoutine(ExitCashBonus(std::exchange(bonusCashTemp, 0)));
}

Routine FreeroamController::ExitCashBonus(int amount) {
  // Queued before the wait. As each routine waits equally long, the first to wake pays the oldest
  // amount.
  bonusesToPay.push_back(amount);
  if (Widget* pivot = Wired(bonusCashPivot)) Replay(pivot->Owner());
  co_await Wait(kPayoutTime);
  PayOldestBonus();
}

void FreeroamController::PayOldestBonus() {
  if (bonusesToPay.empty()) return;
  const int amount = bonusesToPay.front();
  bonusesToPay.pop_front();
  // The panel stays while another bonus is running or still waiting to be paid.
  if (bonusesToPay.empty() && !cashBonusActive) Hide(cashBonusParent);
  AddCash(amount);
  if (amount > 0) PlayEffect("Cash");
}

void FreeroamController::DoubleDrift() {
  // The event is checked first, so PayForBoost is not even tried outside a drift event.
  if (!IsRunning(EventKind::kDriftExtreme) || !PayForBoost()) return;
  doubleDriftCo.Stop();
  doubleDriftCo = StartRoutine(DoubleDriftPoints());
}

Routine FreeroamController::DoubleDriftPoints() {
  SetFill(doubleDriftSlider, 1);
  // Counts for metres driven from now on; the score already reached is not changed. Starting again
  // during a boost gives a fresh ten seconds, not twenty.
  driftMultiplier = 2;
  Hide(doubleDriftButton);
  Show(doubleDriftParent);
  if (auto* countdown = Wired(doubleDriftSliderDecrease)) countdown->time = kDoubleDriftTime;
  co_await Wait(kDoubleDriftTime);
  EndDoubleDrift();
}

void FreeroamController::EndDoubleDrift() {
  doubleDriftCo.Stop();
  Show(doubleDriftButton, IsRunning(EventKind::kDriftExtreme));
  Hide(doubleDriftParent);
  driftMultiplier = 1;
}

}  // namespace kb
