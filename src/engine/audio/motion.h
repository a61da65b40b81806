// Works out the velocity of a source or a listener from where it is in each frame, for the Doppler shift.
#pragma once

#include <optional>

#include "engine/math/math.h"

namespace kb {

class Motion {
 public:
  /// Metres a second since the last call. A jump, such as a cut to another camera, counts as standing still.
  Vec3 Track(Vec3 position, Seconds elapsed) {
    const Vec3 velocity = elapsed > 0 ? (position - last.value_or(position)) / elapsed : Vec3{0};
    last = position;
    return glm::length(velocity) < kFastestMetresPerSecond ? velocity : Vec3{0};
  }

 private:
  static constexpr float kFastestMetresPerSecond = 150;

  std::optional<Vec3> last;
};

}  // namespace kb
