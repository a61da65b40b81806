// A sound in memory.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/math.h"

namespace kb {

/// Mono samples. The mixer copies them when the clip is first heard, so fill them in before that.
struct AudioClip {
  static constexpr float kFullScale = 32767;

  int sampleRate = 44100;  ///< Samples a second.
  std::vector<std::int16_t> samples;

  Seconds Length() const { return static_cast<float>(samples.size()) / static_cast<float>(sampleRate); }
};

}  // namespace kb
