#include "freeroam/challenges/timer_object.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/ui/label.h"
#include "freeroam/controller/freeroam_controller.h"

namespace kb {

std::string ClockText(Seconds time) {
  // The whole count is rounded, so that a hundredth rounded up carries into the seconds: 9.996 s reads
  // 00:10:00, never 00:09:100.
  const long hundredths = std::lround(std::max(time, 0.0f) * 100.0);
  return fmt::format("{:02}:{:02}:{:02}", hundredths / 6000, hundredths / 100 % 60, hundredths % 100);
}

void TimerObject::OnFrame() {
  if (!Wired(mc)) return;
  if (time > 0) time -= Time().delta;
  SetText(mc->currentTimerLabel, ClockText(time));
  if (time > 0) return;
  mc->FailedEvent();
  Owner().SetActive(false);
}

}  // namespace kb
