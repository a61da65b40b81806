/*
 * Writes score and speed as whole numbers, paces the countdown as a coroutine, and raises the
 * pause from an ad's callback.
 */
#include "race/views/play_view.h"

#include "core/ads/ads_manager.h"
#include "engine/ui/handlers.h"

namespace kb::race {

void PlayView::SetScore(float score) {
  SetText(textScore, fmt::to_string(static_cast<int>(score)));
  scoreShown.Emit(static_cast<int>(score));
}

void PlayView::SetSpeed(float speed) {
  const int whole = static_cast<int>(speed);
  // The exchange stores the new number and returns the old, so going from 99.2 to 99.8 leaves the
  // label alone.
  if (std::exchange(currentSpeed, whole) != whole) SetText(textSpeed, fmt::to_string(whole));
}

Routine PlayView::Coutdown() {
  constexpr Seconds kNumberTime{0.5f}, kGoTime{0.25f};
  kb::Show(textCountdown);
  for (int number = 3; number > 0; --number) {
    SetText(textCountdown, fmt::to_string(number));
    counted.Emit(false);
    // Three waits here and the one after "GO" add up to 1.75 s.
    co_await Wait(kNumberTime);
  }
  SetText(textCountdown, "GO");
  counted.Emit(true);
  co_await Wait(kGoTime);
  kb::Hide(textCountdown);
}

void PlayView::PauseGame() {
  AdsManager::instance->ShowAdUnit(Calling(Ref(this), &PlayView::RaisePause), "racingmode_pause", false);
}

}  // namespace kb::race
