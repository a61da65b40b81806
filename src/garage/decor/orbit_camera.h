// The garage's camera hangs from a pivot, which a finger turns round the car on show.
#pragma once

#include "engine/ui/control.h"

namespace kb {

class CameraRotateAroundObject : public Component {
 public:
  /// Interface units to one unit of a drag, which turns the pivot by 50 degrees.
  static constexpr float kDragUnit = 200;

  Vec3 rotateTo{0};  ///< The Euler angles that it eases towards.
  bool touched = false;

  void Follow(const Pointer& finger) { lastTouch = finger.position / kDragUnit; }
  void BeginDrag();

  void OnFirstFrame() override { startedPivot = Owner().Euler(); }
  void OnFrame() override;

 private:
  void GuardPitch();

  Vec2 lastTouch{0}, started{0}, current{0};
  Vec2 startedPivot{0};  ///< Pitch and yaw when the drag began.
};

/// On the area that takes the drags.
class CameraRotateButton : public Component {
 public:
  Ref<CameraRotateAroundObject> pivot;

  void OnPress(bool pressing);
};

}  // namespace kb
