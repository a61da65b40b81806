/*
 * Pays the current step of the ladder once a video has been watched, then moves `count_freecash`
 * on and redraws the buttons and marks from it.
 */
#include "core/rewards/free_cash.h"

#include "core/ads/ads_manager.h"
#include "core/record/data_manager.h"
#include "core/rewards/diamond_effect.h"
#include "engine/ui/handlers.h"

namespace kb {

// `Repair` bounds the stored step by `kFreeCashSteps`, so the two sizes must agree for
// `kAmounts.at` to stay in range.
static_assert(Pn_FreeCash::kAmounts.size() == Data_User::kFreeCashSteps);

void Pn_FreeCash::Btn_Cash() {
  AdsManager::instance->ShowRewardVideo(Calling(Ref(this), &Pn_FreeCash::Pay), "ads_coin");
}

void Pn_FreeCash::Pay() {
  int& step = Data_Manager::Instance->data.count_freecash;
  const Widget* watched =
      step < std::ssize(btn_cash) && btn_cash[step] ? btn_cash[step]->Get<Widget>() : nullptr;
  DiamondEffect::Instance().Startfreecoin(kAmounts.at(step), watched);
  // Step 4 pays 1500 and wraps to 0, which also clears the claimed marks.
  step = (step + 1) % Data_User::kFreeCashSteps;
  ShowStep();
}

void Pn_FreeCash::ShowStep() {
  const int current = Data_Manager::Instance->data.count_freecash;
  for (int step = 0; step < std::ssize(btn_cash); ++step) Show(btn_cash[step], step == current);
  for (int step = 0; step < std::ssize(claimed); ++step) Show(claimed[step], step < current);
}

}  // namespace kb
