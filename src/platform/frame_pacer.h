// The main loop's beat.
#pragma once

#include <chrono>

namespace kb {

/// Says when each frame is due and how much time it stands for. A frame that starts about on time
/// stands for exactly one period, so that the scheduler's jitter never gives one frame two physics
/// steps and the next none.
class FramePacer {
 public:
  using TimePoint = std::chrono::steady_clock::time_point;
  using Duration = std::chrono::steady_clock::duration;

  /// Time lost beyond this is dropped: the game slows down instead of chasing it.
  static constexpr Duration kLongestFrame = std::chrono::milliseconds(100);

  /// The first frame is due at once.
  explicit FramePacer(TimePoint now) : due(now) {}

  TimePoint NextFrameDue() const { return due; }

  /// Returns the time that the frame starting now stands for: a whole number of periods.
  Duration StartFrame(TimePoint now, int framesPerSecond);

 private:
  TimePoint due;
};

}  // namespace kb
