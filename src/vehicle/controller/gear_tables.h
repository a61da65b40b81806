// The speeds and torque curves of a gearbox, worked out from the car's top speed.
#pragma once

#include <vector>

#include "engine/animation/curve.h"

namespace kb {

struct GearTables {
  std::vector<Curve> engineTorqueCurve;   ///< For each gear, the torque multiplier by wheel speed.
  std::vector<float> maxSpeedForGear;     ///< km/h
  std::vector<float> targetSpeedForGear;  ///< km/h at which each gear but the last is left.
};

/// The torque multiplier of `gear` by wheel speed in km/h.
Curve TorqueCurveOf(int gear, int totalGears, float maxspeed);
float TopSpeedOf(int gear, int totalGears, float maxspeed);
float UpShiftSpeedOf(int gear, int totalGears, float maxspeed, float threshold);

}  // namespace kb
