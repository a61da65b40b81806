/*
 * Evaluates tyre grip in three pieces, by where the slip falls.
 */
#include "engine/physics/friction_curve.h"

#include "engine/math/math.h"

namespace kb {

float FrictionCurve::Grip(float slip) const {
  slip = std::abs(slip);
  float value = asymptoteValue;
  if (slip < extremumSlip) {
    const float t = slip / extremumSlip;
    // Level at t = 1, where the easing takes over. By default a slip of 0.2 gives 0.5 * 1.5 =
    // 0.75.
    value = extremumValue * t * (2 - t);
  } else if (slip < asymptoteSlip) {
    value = Lerp(extremumValue, asymptoteValue, glm::smoothstep(extremumSlip, asymptoteSlip, slip));
  }
  return std::max(0.0f, value * stiffness);
}

float FrictionCurve::MostGrip() const {
  return std::max(0.0f, std::max(extremumValue, asymptoteValue) * stiffness);
}

}  // namespace kb
