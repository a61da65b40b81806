// How much grip a tyre has at each slip, along one direction.
#pragma once

namespace kb {

/// Rises smoothly from nothing to the extremum, eases to the asymptote and then stays flat.
struct FrictionCurve {
  float extremumSlip = 0.4f;
  float extremumValue = 1;
  float asymptoteSlip = 0.8f;
  float asymptoteValue = 0.5f;
  float stiffness = 1;  ///< Scales the whole curve.

  /// The force for each newton of load, whichever the sign of `slip`.
  float Grip(float slip) const;
  float MostGrip() const;
};

}  // namespace kb
