// The seven-day calendar: one claim each UTC day, doubled or brought forward by a video.
#pragma once

#include <array>
#include <vector>

#include "engine/scene/object.h"
#include "engine/scene/wall_clock.h"

namespace kb {

/// When the reward after one claimed at `now` is due: a second into the next UTC day, or on its stroke for a
/// claim in the first second of a minute.
DateTime NextDailyReward(DateTime now);

class DailyRreward : public Component {
 public:
  static constexpr std::array kAmounts{500, 1000, 2000, 3000, 5000, 7000, 1000};

  std::vector<Ref<Object>> check_box;  ///< Marks each day that has been claimed.
  std::vector<Ref<Object>> nextMark;   ///< Marks the day that the next claim pays.
  Ref<Object> btn_Claim, btn_x2Claim, btn_nextRw;

  void Claim() { CompleteClaim(1); }
  void ClaimX2();
  void Next_Rw();
  void Active_False() { Owner().SetActive(false); }

  void OnCreate() override;
  void OnEnable() override;

 private:
  /// `value` multiplies the day's amount.
  void CompleteClaim(int value);
  /// Starts a new week if this one is over.
  void Load_bar();
  void ShowButtons(bool due);
  void ShowDays();
};

}  // namespace kb
