// The rig that follows the player's car: a root placed by the mode's law, a pivot that takes the jolt of a
// crash, and the camera below it.
#pragma once

#include <optional>

#include "engine/animation/tween.h"
#include "engine/scene/object.h"

namespace kb {

class Camera;
class RigidBody;
class Vexa_CarControllerV30;
class Vexa_CinematicCamera30;
class Vexa_FixedCamera30;
class Vexa_HoodCamera30;
class Vexa_WheelCamera30;

/// Shakes its object between its parent's origin and `to` for as long as it is enabled.
class CameraShake : public Tweener {
 public:
  CameraShake();

  Vec3 to{0};

  void OnDisable() override { Owner().SetLocalPosition(Vec3(0)); }
};

struct ChaseView {
  float TPSDistance = 6;                           ///< m behind the car; also the orbit's radius.
  float TPSHeight = 1.5f;                          ///< m above it.
  Degrees TPSMinimumFOV = 50, TPSMaximumFOV = 60;  ///< At rest, and from 150 km/h.
  float cameraShakeOffroadMultiplier = 1;
  float totalAcceleration = 0;  ///< A decaying sum of the car's changes of speed, in m/s.
  Vec3 collisionPos{0};         ///< The jolt that the pivot eases towards.
  Quat collisionRot{1, 0, 0, 0};
};

struct TopView {
  bool useOrthoForTopCamera = true;
  Vec3 topCameraAngle{45, 45, 0};
  float topCameraDistance = 100;
  float maximumZDistanceOffset = 10;               ///< m of look-ahead from 100 km/h.
  float minimumOrtSize = 10, maximumOrtSize = 20;  ///< At rest, and from 100 km/h.
  float distanceOffset = 0;
  Vec3 pastFollowerPosition{0}, pastTargetPosition{0};
};

struct OrbitView {
  bool useSmoothOrbit = false;
  bool useOnlyWhenHold = false;  ///< Only OnDrag turns it.
  Degrees orbitCameraFOV = 50;
  Degrees minOrbitY = -20, maxOrbitY = 80;
  float orbitXSpeed = 10, orbitYSpeed = 10;
  Degrees orbitX = 0, orbitY = 0, smoothedOrbitX = 0, smoothedOrbitY = 0;
};

class Vexa_Camera30 : public Component, public ChaseView, public TopView, public OrbitView {
 public:
  /// FPS and WHEEL have no law: the rig rides an anchor, or stays wherever the game puts it.
  enum class CameraMode { TPS, FPS, WHEEL, FIXED, CINEMATIC, TOP, ORBIT };

  Ref<Object> playerCar;  ///< What it follows: a child of the car's root.
  Ref<RigidBody> playerRigid;
  Ref<Camera> cam;
  Ref<Object> pivot;
  Ref<CameraShake> cameraShakeTween;
  CameraMode cameraMode = CameraMode::TPS;
  bool carGrounded = false;

  // Which modes take part in the cycle.
  bool useHoodCameraMode = true, useWheelCameraMode = true, useFixedCameraMode = true;
  bool useCinematicCameraMode = false, useTopCameraMode = false, useOrbitCameraMode = false;
  int cameraSwitchCount = 0;  ///< The place in the cycle; setting a mode leaves it alone.

  Degrees targetFieldOfView = 60;
  Degrees hoodCameraFOV = 65, wheelCameraFOV = 60;
  float speed = 0;  ///< km/h, smoothed; negative when the car moves backwards.

  void SetPlayerCar(Object& player);
  /// Takes up the chase straight behind that car.
  void Follow(Vexa_CarControllerV30& car);
  /// The car that `playerCar` is a part of, or null.
  Vexa_CarControllerV30* FollowedCar() const;
  /// On to the next mode that is available.
  void ChangeCamera();
  /// A mode whose anchor is missing gives TPS.
  void ChangeCamera(CameraMode mode);
  /// Puts the chase view straight behind the car, as after a teleport.
  void SnapBehindCar();
  /// Turns the orbit by a finger's movement.
  void OnDrag(Vec2 delta);
  /// Jolts the chase view, if the hit is hard enough.
  void Collision(const kb::Collision& collision);

  void OnCreate() override;
  void OnAfterFrame() override;

 private:
  void Bind();
  void ResetCamera();
  bool InCycle(CameraMode mode) const;
  /// What the rig rides in that mode, or null.
  Object* Anchor(CameraMode mode) const;
  void SlowMotion();

  // camera_laws.cpp
  void Chase(Seconds dt);
  void DriftShake(const Vexa_CarControllerV30& car);
  void PlaceChase(Degrees yaw, float height);
  void Top(Seconds dt);
  void Orbit(Seconds dt);
  Vec2 PointerMotion();

  Ref<Vexa_HoodCamera30> hoodCam;
  Ref<Vexa_WheelCamera30> wheelCam;
  Ref<Vexa_FixedCamera30> fixedCam;
  Ref<Vexa_CinematicCamera30> cinematicCam;
  float orgTimeScale = 1;
  bool inSlowMotion = false;
  std::optional<Vec2> lastPointer;
};

}  // namespace kb
