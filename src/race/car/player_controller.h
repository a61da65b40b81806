// The race car. It is moved, not simulated: forward at a speed that the pedals raise and lower, and sideways
// by the tilt of the device. Lengths are the race's own units, 20 to a lane, and speeds are units a second.
#pragma once

#include <functional>

#include "core/singleton.h"
#include "race/car/instruments.h"
#include "race/car/sounds.h"

namespace kb {
class BoxCollider;
class Camera;
}  // namespace kb

namespace kb::race {

class Vehicle;

class PlayerController : public Singleton<PlayerController> {
 public:
  static constexpr float kSteeringPerG = 3.7f;
  static constexpr float kScoringSpeed = 300;  ///< A pass scores above it.

  static inline Ref<PlayerController> current;

  int scoreMultiplier = 1;
  float minForwardSpeed = 0;
  float maxForwardSpeed = 0;
  float gasAcceleration = 0;
  float brakeAcceleration = 0;   ///< Negative.
  float idleAcceleration = 0;    ///< Negative.
  float maxHorizontalSpeed = 0;  ///< At a steering of 1, which a strong tilt exceeds.

  Ref<Object> visualBody;
  Ref<Camera> camera;
  Ref<BoxCollider> boxCollider;
  Ref<SteeringWheelRotate> steeringWheel;
  Ref<Gauge> gaugeSpeed;
  Ref<Gauge> gaugeRPM;
  Ref<EngineSound> engineSound;
  Ref<AudioSourceVariant> skidSFX;
  Ref<AudioSource> sfxHitRoadBound;
  Ref<AudioSource> sfxHorn;
  Ref<AudioSource> sfxPass;

  /// Receives the passed car's position and the points.
  std::function<void(Vec3, int)> OnScore;

  float currentPositionZ = 0;  ///< After its last move under its own power.
  float currentForwardSpeed = 0;

  /// Makes the car's sides stop at the x of these two markers.
  void SetRoadBound(const Object& leftPoint, const Object& rightPoint);
  void SetGasActive(bool held) { gasPressed = held; }
  void SetBrakeActive(bool held) { brakePressed = held; }
  void PlayHornSFX(bool held);

  void OnPassVehicle(const Vehicle& vehicle);
  /// Takes the pedals away until `decreaseAcc` has brought the speed down to the target.
  void TriggerSoftContact(float targetSpeed, float decreaseAcc);
  void OnCrashDead() { Hide(visualBody); }
  /// Back on the road where the crash left it, at its lowest speed.
  void Rivival();
  /// Back to the start.
  void ResetState();
  /// Moves it back along z without touching what lies between.
  void ShiftBack(float distance);

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  struct RoadEdge {
    float bound = 0;  ///< The furthest x of the car's origin.
    bool touching = false;
  };

  void ApplyPedals(Seconds dt);
  void PitchNose(float target, Seconds duration);
  void Lean(Seconds dt);
  void MoveForward(Seconds dt);
  void DriveInstruments(Seconds dt);
  void CheckRoadBound(RoadEdge& edge, float side);
  void PlaySFX_ContactBound();
  void Teleport(Vec3 position);
  Routine SolveSoftContactCoroutine(float targetSpeed, float decreaseAcc);

  Vec3 startPosition{0};
  float targetHorizontal = 0;  ///< Steering, and its smoothed value.
  float currentHorizontal = 0;
  float currentHorizontalSpeed = 0;
  float targetVertical = 0;  ///< The nose's lift, and its smoothed value.
  float currentVertical = 0;
  Seconds verticalTime = 0;  ///< Until the nose settles.
  bool gasPressed = false;
  bool brakePressed = false;
  bool isGassing = false;
  bool isBraking = false;
  bool isSoftContact = false;
  RoadEdge leftEdge;
  RoadEdge rightEdge;
};

}  // namespace kb::race
