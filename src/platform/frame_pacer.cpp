/*
 * Moves the due time on by whole periods: one for this frame and one for each beat already missed.
 */
#include "platform/frame_pacer.h"

#include <algorithm>

namespace kb {

FramePacer::Duration FramePacer::StartFrame(TimePoint now, int framesPerSecond) {
  const Duration period = Duration(std::chrono::seconds(1)) / std::max(framesPerSecond, 1);
  // At 50 frames a second, a start 45 ms late has missed 45 / 20 = 2 beats, so 60 ms elapse. An
  // early start counts as on time.
  const auto missedBeats = std::max(now - due, Duration::zero()) / period;
  const Duration elapsed = period * (1 + missedBeats);
  due += elapsed;
  // `due` has moved by the full time, so what is cut off here is not made up later. A period
  // longer than the limit is kept whole.
  return std::min(elapsed, std::max(kLongestFrame, period));
}

}  // namespace kb
