// Running a world for a while in a test.
#pragma once

#include <cmath>

#include "engine/scene/world.h"

namespace kb {

inline void RunFrames(World& world, int count) {
  for (int i = 0; i < count; ++i) world.Frame();
}

inline void RunFor(World& world, Seconds realSeconds) {
  RunFrames(world, static_cast<int>(std::lround(realSeconds * kFramesPerSecond)));
}

}  // namespace kb
