#include "freeroam/scenery/day_cycle.h"

#include "engine/scene/time.h"

namespace kb {
namespace {

// The night passes faster than the day, since there is more to see by day.
constexpr float kDawn = 5, kDusk = 20;  // Hours.
constexpr Seconds kDayLength = 900, kNightLength = 300;

}  // namespace

void DayCycle::OnFrame() {
  if (!Wired(sky)) return;
  const bool isDay = sky->hour >= kDawn && sky->hour < kDusk;
  const float hoursPerSecond = isDay ? (kDusk - kDawn) / kDayLength : (24 - kDusk + kDawn) / kNightLength;
  sky->hour = Repeat(sky->hour + hoursPerSecond * Time().delta, 24);
}

}  // namespace kb
