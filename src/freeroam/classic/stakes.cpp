// How challenges differ on the classic map: a panel for the stake, boosts that cost a diamond, and a notice
// for passing a speed camera too slowly.
#include "core/ads/ads_manager.h"
#include "core/the_manager.h"
#include "engine/math/format.h"
#include "engine/ui/handlers.h"
#include "engine/ui/tweens.h"
#include "freeroam/classic/menu_controller.h"
#include "freeroam/game_play_manager.h"
#include "freeroam/hud_scripts.h"
#include "freeroam/world/nav_arrow.h"

namespace kb {
namespace {

// Counted in frames, not seconds, so the number on the panel falls faster at a higher frame rate.
constexpr int kStakeCountDownFrames = 100;
constexpr float kPrizeWobble = 0.15f;
constexpr Seconds kPrizeWobbleTime = 0.6f;

}  // namespace

// The nav arrow goes only if it was leading to this very challenge; an arrow to another target
// stays.
void MenuController::ActivateEventTriggerParent() {
  FreeroamController::ActivateEventTriggerParent();
  if (navArrow && navArrow->Get<NavArrow>()->target == eventObject) RemoveNavArrow();
}

// Opens the panel only while no run is in any phase. Clearing zeroLose must come before
// ShowStakeOffer, which reads it, or a stake waived for an earlier challenge would carry over to
// this one.
void MenuController::ActivateAcceptBetParent() {
  if (runPhase != RunPhase::kNone) return;
  eventMenu = true;
  zeroLose = false;
  HoldDriving();
  Hide(firstParent);
  Show(acceptBetParent);
  if (Wired(eventTitleLabel)) SetText(stakeTitleLabel, eventTitleLabel->text);
  if (Wired(eventGoalLabel)) SetText(stakeGoalLabel, eventGoalLabel->text);
  SetText(stakeWinCashLabel, Grouped(eventProperties.winCash));
  SetText(acceptLoseCashLabel, Grouped(eventProperties.loseCash));
  ShowStakeOffer();
  Show(topBarParent);
  UpdateTopBar();
}

// Works out the panel from cash, level and waiver, and is called again when one of them may have
// changed. With 500 cash and a stake of 800, accepting is disabled and the video button appears.
// With 900 cash the player may accept, and the video is offered only above level 0 while the
// rewarded video is enabled. Once zeroLose is set, accepting is allowed whatever the cash, and the
// video button goes.
void MenuController::ShowStakeOffer() {
  const bool affordable = Cash() >= eventProperties.loseCash;
  const bool dailyOffer = eventLevel != 0 && TheManager::shouldRewardedVideoEnabled();
  if (Wired(acceptButton)) acceptButton->interactable = affordable || zeroLose;
  Show(rewardedVideoButtonBet, !zeroLose && (dailyOffer || !affordable));
  SetText(rewardedVideoBetLabel, affordable ? "ONCE PER GAME DAY OFFER" : "SPECIAL OFFER");
  if (zeroLose || (affordable && !dailyOffer)) {
    SetText(acceptBetTipLabel, "BIGGER RISKS MEANS BIGGER REWARDS!");
  } else {
    SetText(acceptBetTipLabel,
            affordable ? "WATCH A VIDEO TO ACCEPT WITH ZERO CASH!" : "WATCH A VIDEO TO JOIN THE CHALLENGE!");
  }
}

void MenuController::WatchStakeVideo() {
  AdsManager::instance->ShowRewardVideo(Calling(Ref<MenuController>(this), &MenuController::WaiveStake),
                                        "ZeroStake");
}

// Runs as the video's callback, by which time the panel may have been closed; eventMenu is then
// false and the waiver is dropped.
void MenuController::WaiveStake() {
  if (!eventMenu) return;
  zeroLose = true;
  TheManager::lastWatchedRewarded = Time().now;
  ShowStakeOffer();
  reduceLoseCo.Stop();
  reduceLoseCo = StartRoutine(ReduceLoseText());
}

// Counts the stake down on the label alone; the stake in eventProperties stays as it was. For 500
// it shows 500 at left = 100, 250 at left = 50 and 5 at left = 1, and the line after the loop
// writes the 0. A stake of 0 skips the loop.
Routine MenuController::ReduceLoseText() {
  const double stake = eventProperties.loseCash;
  for (int left = kStakeCountDownFrames; left > 0 && stake > 0; --left) {
    SetText(acceptLoseCashLabel, Grouped(std::lround(stake * left / kStakeCountDownFrames)));
    co_await NextFrame();
  }
  SetText(acceptLoseCashLabel, "0");
}

// Shared by declining, starting and cancelling. It leaves zeroLose alone, so a waived stake is
// still marked when StartEvent goes on to the base class.
void MenuController::CloseStakePanel() {
  eventMenu = false;
  reduceLoseCo.Stop();
  Hide(acceptBetParent);
}

void MenuController::DisableAcceptBetParent() {
  CloseStakePanel();
  CancelEventTrigger();
  ReleaseDriving();
}

void MenuController::StartEvent() {
  CloseStakePanel();
  RemoveNavArrow();
  Hide(topBarParent);
  Show(openMarketButton);
  FreeroamController::StartEvent();
}

// The base class also clears zeroLose and the run phase. Traffic comes back only if the city
// itself is active.
void MenuController::CancelEvent() {
  CloseStakePanel();
  Show(openMarketButton);
  FreeroamController::CancelEvent();
  ShowTraffic(gpm->cityParent->Active());
}

void MenuController::RestartEventButton() {
  PlayGame();
  StartEvent();
}

void MenuController::CancelEventButton() {
  PlayGame();
  CancelEvent();
}

void MenuController::DisableCapturedSpeed() {
  Hide(speedCapturedParent);
  PlayGame();
}

// Tells the caller whether the boost may go ahead, and has already taken the price when it returns
// true. Callers must therefore test everything else first.
bool MenuController::PayForBoost() {
  if (Diamonds() <= 0) {
    LackDiamonds();
    return false;
  }
  AddToTally("Diamond", -eventBoostDiamond());
  return true;
}

void MenuController::ResultsOpened() {
  // Needed because ResultsClosing left these buttons disabled after the previous results.
  EnableResultButtons(true);
  Hide(openMarketButton);
  UseCinematicCamera();
}

void MenuController::CountUpBegan() {
  Replay(cashBackground);
  if (!Wired(finishedCashPivot)) return;
  // Runs on the real clock, like the count-up it goes with, so the game's time scale does not
  // affect it.
  StartRoutine(
      tween::ShakeScale(finishedCashPivot->Get<Widget>(), kPrizeWobble, kPrizeWobbleTime, Clock::kReal));
}

void MenuController::ResultsClosing(bool /*won*/) {
  Replay(flashEvent);
  // Stops further taps during the short wait before the panel is hidden.
  EnableResultButtons(false);
}

void MenuController::EnableResultButtons(bool enabled) {
  if (!Wired(finishedParent)) return;
  for (Button* button : finishedParent->GetAllInChildren<Button>()) button->interactable = enabled;
}

void MenuController::PassedTooSlowly() {
  FreeroamController::PassedTooSlowly();
  // The required speed is rounded but the captured one is cut down, so a near miss never reads as
  // a pass: 99.7 against 100 shows as 99.
  SetText(tooSlowRequiredSpeedLabel, fmt::to_string(std::lrint(requiredSpeed * mileMultiplier)));
  SetText(tooSlowCapturedSpeedLabel, fmt::to_string(static_cast<int>(currentSpeed * mileMultiplier)));
  SetText(lowerSpeedDiamondLabel, fmt::to_string(eventLevelNoZero));
  Hide(fastEventInfoParent);
  Replay(tooSlowParent);
  Replay(flash);
}

}  // namespace kb
