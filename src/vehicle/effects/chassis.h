// Lets a car's visible body rock against the car's motion: it dips its nose under braking, squats under
// throttle and leans out of bends. Physics does not see the lean: the car's collisions stay on its own body.
#pragma once

#include "engine/scene/object.h"
#include "vehicle/settings.h"

namespace kb {

class RigidBody;

/// Added by the car controller to its `chassis`. Normally it hangs the body on the settings' `chassisJoint`,
/// a light body held to the car by a sprung joint; with `dontUseChassisJoint` it tilts the body from the
/// car's turning instead.
class Vexa_Chassis30 : public Component {
 public:
  Vexa_Settings30& VexaSettings() const;

  /// The body's rotation against the car's own as it is drawn, in degrees: positive with the nose up.
  Degrees BodyPitch() const;
  /// The same, positive when the body leans to the right.
  Degrees BodyRoll() const;
  /// How far apart, in metres, the points are at which the body and the car are joined, as drawn: 0 for a
  /// body that is not hung.
  float BodyGap() const;

  void OnEnable() override;
  void OnFirstFrame() override;
  void OnPhysicsStep() override;

  Ref<RigidBody> mainRigid;
  float chassisVerticalLean = 4, chassisHorizontalLean = 4;  ///< Degrees for each rad/s of turning.
  Degrees horizontalLean = 0;                                ///< To the left.
  Degrees verticalLean = 0;                                  ///< Nose down.

 private:
  Quat BodyAgainstCar() const;
  void HangOnJoint();
  /// Moves the colliders under the body to an object on the car, where they stay part of the car's body.
  void KeepCollidersOnTheCar(Object& car);
  /// A body that has just been shown or hung would be drawn sweeping in from where it last was.
  Routine ReEnable();

  mutable Vexa_Settings30* VexaSettingsInstance = nullptr;
};

}  // namespace kb
