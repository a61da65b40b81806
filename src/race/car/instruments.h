// The moving parts of the cockpit: the needle gauges and the steering wheel.
#pragma once

#include "engine/scene/object.h"

namespace kb::race {

/// Turns a needle about its own up axis, which points into the dial.
class Gauge : public Component {
 public:
  static constexpr Degrees kHalfSweep = 120;

  float min = 0;
  float max = 1;  ///< Where the red zone begins; the needle goes a quarter further.
  float smoothSpeed = 5;
  Ref<Object> needleTranform;

  void Initialized(float value);
  void SetValue(float value, Seconds dt);
  /// How far round the dial the needle is, in 0..1.
  float Reading() const { return InverseLerp(min, limit, currentValue); }

 private:
  void TurnNeedle();

  float currentValue = 0;
  float limit = 0;
};

/// Turns its object about its own up axis, which points at the driver.
class SteeringWheelRotate : public Component {
 public:
  Degrees maxAngle = 40;  ///< At a steering of 1.
  float smoothSpeed = 50;

  void SetHorizontal(float horizontal, Seconds dt);

 private:
  Degrees rotationEulerY = 0;
};

}  // namespace kb::race
