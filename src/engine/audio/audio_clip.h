// A sound in memory.
#pragma once

#include <vector>

#include "engine/math/math.h"

namespace kb {

/// Mono samples in -1..1. The mixer copies them when the clip is first heard, so fill them in before that.
struct AudioClip {
  int sampleRate = 44100;  ///< Samples a second.
  std::vector<float> samples;

  Seconds Length() const { return static_cast<float>(samples.size()) / static_cast<float>(sampleRate); }
};

}  // namespace kb
