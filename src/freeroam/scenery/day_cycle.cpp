#include "freeroam/scenery/day_cycle.h"

#include "engine/scene/time.h"

namespace kb {
namespace {

// The night passes faster than the day, since there is more to see by day.
constexpr float kDawn = 5, kDusk = 20;  // Hours.
constexpr Seconds kDayLength = 900, kNightLength = 300;
constexpr float kNightAmbience = 1.7f;  // Keeps the unlit country readable at speed.
constexpr float kMoonlitFrom = 0.35f;   // How far night has fallen when neither sun nor moon shines.
constexpr float kShadowDistance = 70;   // Metres.

}  // namespace

void DayCycle::OnFrame() {
  if (!Wired(sky)) return;
  const bool isDay = sky->hour >= kDawn && sky->hour < kDusk;
  const float hoursPerSecond = isDay ? (kDusk - kDawn) / kDayLength : (24 - kDusk + kDawn) / kNightLength;
  sky->hour = Repeat(sky->hour + hoursPerSecond * Time().delta, 24);
  const float night = sky->Lighting().night;
  sky->ambientStrength = Lerp(1.f, kNightAmbience, night);
  // The moon's faint shadows give way to what the lamps and lit windows cost.
  sky->shadowDistance = night < kMoonlitFrom ? kShadowDistance : 0;
}

}  // namespace kb
