// An engine's sound as layers that fade in and out with its revolutions and load, and the two bridges that
// feed it from a car in place of the car's own engine sounds.
#pragma once

#include "engine/scene/object.h"
#include "vehicle/settings.h"

namespace kb {

class Vexa_CarControllerV30;

class EngineLayers : public Component {
 public:
  Vexa_Settings30::Clip idleClip, onLoadClip, offLoadClip, reversingClip;
  float maxRPMLimit = 7000, engineCurrentRPM = 0;
  bool gasPedalPressing = true;  ///< Stays so under a bridge that knows no pedal.
  bool isReversing = false;

  void OnCreate() override;
  void OnFrame() override;

 private:
  Ref<AudioSource> idle, onLoad, offLoad, reversing;
  float load = 0;  ///< 0..1, following the pedal.
};

/// Beside the EngineLayers, on a child of the car.
class Mobile_RPMFromVexa_V30 : public Component {
 public:
  Vexa_Settings30::Clip noneClip;  ///< Replaces the car's own engine sounds.

  void OnFirstFrame() override;
  void OnFrame() override;

 protected:
  Ref<Vexa_CarControllerV30> vexaV3;
  Ref<EngineLayers> soundControllerScript;
};

/// The same, and it also passes on the pedal.
class SetRPMFromCarVexa_V30 : public Mobile_RPMFromVexa_V30 {
 public:
  enum class ReleaseGasPedal { True, False };

  float gasPedalSensity = 0.1f;  ///< The throttle from which the pedal counts as pressed.
  ReleaseGasPedal releaseGasPedalAtShifting = ReleaseGasPedal::True;

  void ReleaseGasPedalAtShifting() { releaseGasPedalAtShifting = ReleaseGasPedal::True; }
  void DontReleaseGasPedalAtShifting() { releaseGasPedalAtShifting = ReleaseGasPedal::False; }

  void OnFrame() override;
};

}  // namespace kb
