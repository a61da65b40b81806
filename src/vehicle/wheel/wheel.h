// One wheel of a car: it turns the controller's state into torque, steering and braking, takes its grip from
// the ground, and places its model.
#pragma once

#include <optional>
#include <vector>

#include "engine/physics/wheel_collider.h"
#include "engine/scene/object.h"
#include "vehicle/wheel/ground_materials.h"

namespace kb {

class ParticleSystem;
class Vexa_CarControllerV30;
class Vexa_Skidmarks30;

class Vexa_WheelCollider30 : public Component {
 public:
  Ref<Object> wheelModel;
  Ref<Object> caliper;
  bool caliperLeft = false;
  bool uc = false;  ///< The caliper follows the wheel.
  Degrees camber = 0;
  float startSlipValue = 0.25f;               ///< Above it the tyre squeals and marks the ground.
  float wheelRPMToSpeed = 0;                  ///< About the speed of the tread, in km/h.
  float tractionHelpedSidewaysStiffness = 1;  ///< Written by the controller's traction helper.
  float wheelSlipAmountForward = 0, wheelSlipAmountSideways = 0, totalSlip = 0;
  std::vector<Ref<ParticleSystem>> allWheelParticles;  ///< By ground row; empty for a row without smoke.

  /// The physics wheel on the same object.
  WheelCollider& wheelCollider() const;

  /// Applies grip or drift friction, after `TheManager::driftMode` has changed.
  void SetProperBehaviourSettings();
  /// Puts the model and the caliper where the wheel is.
  void WheelAlign();

  void OnCreate() override;
  void OnFrame() override;
  void OnPhysicsStep() override;

 private:
  bool IsFront() const;
  bool IsRear() const;
  /// The career's car, whose counters and sounds follow the ground; null for a car that stands alone.
  Vexa_CarControllerV30* PlayerCar() const;

  // wheel.cpp
  /// Its part of the engine's torque; empty if it is not driven.
  std::optional<float> TorqueShare() const;
  void ApplyMotorTorque(float torque);
  void ApplySteering();
  void Brakes();
  void ApplyBrakeTorque(float brake);

  // wheel_friction.cpp
  void SetUpFriction();
  void Frictions(const Footing& footing);
  void Drift();
  void CountGround(const Footing& footing);

  // wheel_effects.cpp
  void SetUpEffects();
  void SkidMarks();
  void Smoke(const Footing& footing);
  void PutSmokeAway();
  void Audio();
  bool isSkidding() const;

  mutable Ref<WheelCollider> _wheelCollider;
  Ref<Vexa_CarControllerV30> carController;
  const Vexa_GroundMaterials30* VexaGroundMaterials = nullptr;
  Degrees wheelRotation = 0;

  FrictionCurve startForwardFrictionCurve, startSidewaysFrictionCurve;  ///< The grip outside drift mode.
  float startForceAppPointDistance = 0;  ///< Where the tyre pushes outside drift mode.
  float defaultOrgForwardStiffnes = 1;
  bool sandSet = false, offroadSet = false;  ///< It has added its quarter to the player car's counter.

  Ref<Vexa_Skidmarks30> skidmarks;
  int lastSkidmark = -1;
  Ref<AudioSource> audioSource;
  Vexa_Settings30::Clip audioClip;
  Seconds waitTime = 0;  ///< Until the smoke's objects are hidden.
  bool ap = true;        ///< They are shown.
};

}  // namespace kb
