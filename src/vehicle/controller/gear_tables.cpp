#include "vehicle/controller/gear_tables.h"

#include "engine/math/math.h"

namespace kb {
namespace {

/// How far up the gearbox `gear` begins, in 0..1. It ends where the next begins.
float ShareAt(int gear, int totalGears) { return static_cast<float>(gear) / static_cast<float>(totalGears); }

}  // namespace

float TopSpeedOf(int gear, int totalGears, float maxspeed) {
  return 1.1f * maxspeed * ShareAt(gear + 1, totalGears);
}

float UpShiftSpeedOf(int gear, int totalGears, float maxspeed, float threshold) {
  return maxspeed * Clamp01(threshold) * ShareAt(gear + 1, totalGears);
}

Curve TorqueCurveOf(int gear, int totalGears, float maxspeed) {
  if (gear == 0) {
    const float top = TopSpeedOf(0, totalGears, maxspeed);
    return {{.time = 0, .value = 2, .flat = true}, {top / 5, 2.5f}, {top, 0}};
  }
  const float begins = ShareAt(gear, totalGears);
  const float ends = ShareAt(gear + 1, totalGears);
  return {{.time = 0, .value = Lerp(1.0f, 0.05f, ends), .flat = true},
          {0.75f * maxspeed * begins, Lerp(1.0f, 0.5f, begins)},
          {1.25f * maxspeed * ends, 0.05f},
          {2 * maxspeed * ends, -3}};  // Far too fast for the gear, the engine holds the car back.
}

}  // namespace kb
