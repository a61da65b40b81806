// What the follow camera rides when it is not chasing: anchors on the car, and two cameras of the scene.
#pragma once

#include "engine/scene/object.h"

namespace kb {

class Vexa_Camera30;

class Vexa_HoodCamera30 : public Component {
 public:
  /// Restarts the interpolation of the anchor's own body, if it has one.
  void FixShake() { StartRoutine(FixShakeDelayed()); }

  void OnFirstFrame() override { FixShake(); }

 private:
  Routine FixShakeDelayed();
};

class Vexa_WheelCamera30 : public Component {};

/// A camera that watches the car from a place of its own.
class WatchingCamera : public Component {
 public:
  Ref<Object> currentCar;

 protected:
  /// Looks for the rig and then for its car. True once both were known.
  bool KnowsCar();

  Ref<Vexa_Camera30> vexaCamera;
};

/// Stands by the road, and jumps ahead when it loses sight of the car.
class Vexa_FixedCamera30 : public WatchingCamera {
 public:
  bool canTrackNow = false;
  float maxDistance = 50;  ///< m
  Degrees minimumFOV = 20, maximumFOV = 60;
  Seconds updateInSeconds = 0.05f;  ///< Between checks of the line of sight.

  void OnAfterFrame() override;

 private:
  void CheckSight();
  void Relocate();

  Vec3 smoothedPosition{0};  ///< Where it aims.
  float distance = 0;
  Seconds timer = 0;
};

/// Flies ahead of the car, looking back at it.
class Vexa_CinematicCamera30 : public WatchingCamera {
 public:
  Ref<Object> pivot;  ///< What the rig rides.
  Degrees targetFOV = 60;

  void OnCreate() override;
  void OnFrame() override;
};

/// On or below a cinematic camera: sets its field of view.
class Vexa_FOVForCinematicCamera30 : public Component {
 public:
  Degrees FOV = 30;

  void OnFrame() override;
};

/// Turns its object slowly, by the frame.
class GRCamRotate30 : public Component {
 public:
  void OnFrame() override { Owner().SetLocalRotation(Owner().LocalRotation() * FromEuler({0, 0.3f, 0})); }
};

}  // namespace kb
