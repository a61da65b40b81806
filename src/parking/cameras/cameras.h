// The other views of a parking level: the chase, the mirror, the intro, and the lens that moves among them.
#pragma once

#include "engine/scene/object.h"

namespace kb {
class Camera;
class RigidBody;
class Widget;
}  // namespace kb

namespace kb::Parking {

class ob;

/// The chase view. Without a `playerCar` it follows the parking car.
class came : public Component {
 public:
  Ref<Object> playerCar;
  Ref<Camera> cam;                                       ///< Its view widens with speed.
  float distance = 6, height = 2, heightOffset = 0.75f;  ///< Metres.
  float heightDamping = 2, rotationDamping = 3;
  bool useSmoothRotation = true;  ///< Turns more lazily the slower the car goes.
  Degrees minimumFOV = 50, maximumFOV = 70;

  /// Modes 1 and 2 have a distance and a height of their own.
  void FrameForMode(int mode);

  void OnFirstFrame() override;
  void OnFrame() override;
  void OnAfterFrame() override { Follow(Time().delta); }

 private:
  void Follow(Seconds elapsed);
  Vec3 LocalVelocity() const;

  Ref<RigidBody> playerRigid;
  Degrees tiltAngle = 0;
};

/// Carries the camera. It glides to the orbit while that is in use, and back to the chase once the car moves.
class ViewBlend : public Component {
 public:
  Ref<came> chase;
  Ref<ob> orbit;

  /// Views from above: of the whole level, and of the ground close round the car.
  enum class Overhead { kNone, kMap, kZoom };
  Rect mapArea;  ///< In (x, z).

  /// Glides to that view, or back if it is on show.
  void Toggle(Overhead view) { overhead = overhead == view ? Overhead::kNone : view; }
  /// Cuts to the map.
  void StartOnMap();
  void ComeDown() { overhead = Overhead::kNone; }

  void OnFirstFrame() override;
  void OnAfterFrame() override;

 private:
  void RiseTo(Vec3 focus, Degrees yaw, float distance, float& risen, bool wanted);

  Overhead overhead = Overhead::kNone;
  float mapShare = 0, zoomShare = 0;
  Degrees restingPitch = 0;
  bool lookingRound = false;
  float share = 0;  ///< The orbit's.
};

/// Draws its object's camera into the HUD's mirror.
class BackCamera : public Component {
 public:
  void OnCreate() override;
};

/// The events of an intro, during which the driving controls are away.
class Desi_vexa : public Component {
 public:
  static constexpr char kCanvasTag[] = "Vexa_Canvas";
  static inline Ref<Desi_vexa> desi;

  // Known as soon as it is built, so that a resume or a delayed call before its first frame finds it.
  Desi_vexa() { desi = this; }

  Ref<Widget> main_2;  ///< The driving controls' canvas.

  void start_point() { Hide(main_canvas); }
  void end_point();

  void OnFirstFrame() override;

 private:
  Ref<Object> main_canvas;
};

/// Shows the level from above, comes down behind the car, and hands it over.
class LevelIntro : public Component {
 public:
  Ref<ViewBlend> view;
  bool hasBriefing = false;  ///< The manager's `next_panel` then holds the car until it is closed.

  void OnFirstFrame() override { StartRoutine(Play()); }

 private:
  Routine Play();
};

}  // namespace kb::Parking
