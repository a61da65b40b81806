/*
 * Shows the score of a finished run and puts an ad before what its buttons do. Each button asks
 * Waiting() before the ad, and the menu and restart callbacks ask again after it, because the
 * screen may have gone or a payment begun meanwhile. A pending Invoke of "Restart" doubles as the
 * sign that coins are being paid.
 */
#include "race/views/crash_view.h"

#include "core/ads/ads_manager.h"
#include "core/record/data_manager.h"
#include "core/rewards/diamond_effect.h"
#include "engine/ui/handlers.h"
#include "race/game_play_flow.h"

namespace kb::race {
namespace {

constexpr int kCoinsPerPoint = 3;
constexpr Seconds kPayingTime{2};

}  // namespace

void CrashView::OnCreate() {
  Expose("Restart", [this] { Restart(); });
  // Each coin that lands refreshes the wallet.
  DiamondEffect::Instance().coinLanded.Connect(*this, [this] { ShowWallet(); });
}

void CrashView::OnEnable() { ShowWallet(); }

void CrashView::ShowWallet() {
  SetText(GamePlayFlow::Instance().txt_coinBar, fmt::to_string(Data_Manager::Instance->Coin()));
}

void CrashView::Show() {
  ViewBase::Show();
  kb::Hide(main);
  kb::Show(main);
  SetText(txt_Score, fmt::to_string(GamePlayFlow::Instance().currentScore));
}

void CrashView::MenuButtonClicked() {
  if (!Waiting()) return;
  AdsManager::instance->ShowAdUnit(Calling(Ref(this), &CrashView::LeaveAfterAd), "back_racing", false);
}

void CrashView::LeaveAfterAd() {
  if (Waiting()) World::Current().LoadScene("Menu");
}

void CrashView::RestartButtonClicked() {
  if (!Waiting()) return;
  AdsManager::instance->ShowAdUnit(Calling(Ref(this), &CrashView::RestartAfterAd), "restart_racing", false);
}

void CrashView::RestartAfterAd() {
  if (Waiting()) Restart();
}

void CrashView::X2_Coin() {
  if (!Waiting()) return;
  // A score of 40 pays 120 coins, fixed before the video starts.
  const int amount = GamePlayFlow::Instance().currentScore * kCoinsPerPoint;
  AdsManager::instance->ShowRewardVideo(Calling(Ref(this), &CrashView::PayCoins, amount), "x3_coin");
}

// The reward comes a moment after its video. A player who has restarted in that moment is still paid, and
// keeps the new run.
void CrashView::PayCoins(int amount) {
  // A reward that arrives during a payment is dropped, so nothing is paid twice.
  if (IsInvoking("Restart")) return;
  SetText(txt_Score, fmt::to_string(amount));
  DiamondEffect::Instance().Startfreecoin(amount);
  if (Live()) Invoke("Restart", kPayingTime);
}

void CrashView::Restart() { Raise(RestartAction); }

}  // namespace kb::race
