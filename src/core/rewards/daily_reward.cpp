/*
 * Runs the daily reward panel on two fields of the record: `count_day`, the claims made this week,
 * and `timedailybonus`, when the next is due. A plain claim and both video buttons end in
 * `CompleteClaim`, which pays, sets the next due time, advances the day and redraws.
 */
#include "core/rewards/daily_reward.h"

#include "core/ads/ads_manager.h"
#include "core/record/data_manager.h"
#include "core/rewards/diamond_effect.h"
#include "engine/ui/handlers.h"

namespace kb {
namespace {

constexpr Seconds kFullWeekShownTime = 1;

Data_User& Record() { return Data_Manager::Instance->data; }

// Negative counts are included, so that after `Load_bar` the count is a valid index into
// `kAmounts`.
bool WeekIsOver() {
  return Record().count_day < 0 || Record().count_day >= std::ssize(DailyRreward::kAmounts);
}

}  // namespace

DateTime NextDailyReward(DateTime now) {
  using namespace std::chrono;
  // A claim at 10:15:30 gives 00:00:01 on the next day; one at exactly 10:15:00 adds nothing and
  // gives 00:00:00.
  return floor<days>(now) + days(1) + std::min(now - floor<minutes>(now), seconds(1));
}

void DailyRreward::OnCreate() {
  Expose("Load_bar", [this] { Load_bar(); });
}

void DailyRreward::OnEnable() {
  ShowButtons(Data_Manager::Instance->CheckNewDay());
  Load_bar();
}

void DailyRreward::ClaimX2() {
  AdsManager::instance->ShowRewardVideo(Calling(Ref(this), &DailyRreward::CompleteClaim, 2), "x2_dailybonus");
}

void DailyRreward::Next_Rw() {
  AdsManager::instance->ShowRewardVideo(Calling(Ref(this), &DailyRreward::CompleteClaim, 1), "Next_RWDay");
}

void DailyRreward::CompleteClaim(int value) {
  Load_bar();  // A week left full by a game closed just after its last claim starts again: this claim pays.
  const int day = Record().count_day;
  const Widget* card = day < std::ssize(nextMark) && nextMark[day] ? nextMark[day]->Get<Widget>() : nullptr;
  // The day is paid before the count moves on: a doubled claim on day index 6 pays 1000 * 2 =
  // 2000, and the count then becomes 7.
  DiamondEffect::Instance().Startfreecoin(kAmounts[day] * value, card);
  Record().timedailybonus = FormatDate(NextDailyReward(UtcNow()));
  ++Record().count_day;
  ShowButtons(false);
  ShowDays();
  // The full row of marks stays up for a moment before the new week clears it. The call goes by
  // the name exposed in `OnCreate`.
  if (WeekIsOver()) Invoke("Load_bar", kFullWeekShownTime);
}

void DailyRreward::Load_bar() {
  if (WeekIsOver()) Record().count_day = 0;
  ShowDays();
}

void DailyRreward::ShowButtons(bool due) {
  Show(btn_Claim, due);
  Show(btn_x2Claim, due);
  Show(btn_nextRw, !due);
}

void DailyRreward::ShowDays() {
  for (int day = 0; day < std::ssize(check_box); ++day) {
    Show(check_box[day], day < Record().count_day);
    Show(nextMark[day], day == Record().count_day);
  }
}

}  // namespace kb
