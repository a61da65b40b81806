// The two clocks of a frame: game time, which the time scale slows or stops, and real time.
#pragma once

#include "engine/math/math.h"

namespace kb {

inline constexpr int kFramesPerSecond = 50;
inline constexpr Seconds kPhysicsStep = 0.02f;  ///< The game's physics step, unless it sets another.

enum class Clock { kGame, kReal };

struct FrameTime {
  float scale = 1;        ///< 0 stops game time and physics. A change applies from the next frame.
  Seconds delta = 0;      ///< Game time of this frame; the physics step while one is running.
  Seconds realDelta = 0;  ///< Real time of this frame.
  double now = 0;         ///< Game seconds since launch.
  double realNow = 0;     ///< Real seconds since launch.
  long frame = 0;
  /// Game time that each physics step covers, 5 to 100 ms. A change applies from the next step on.
  Seconds fixedDelta = kPhysicsStep;

  Seconds Delta(Clock clock) const { return clock == Clock::kGame ? delta : realDelta; }
  double Now(Clock clock) const { return clock == Clock::kGame ? now : realNow; }
};

/// The running world's time.
FrameTime& Time();

}  // namespace kb
