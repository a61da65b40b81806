// The view that circles the car: by itself when a level ends, and by a finger at any time.
#pragma once

#include "core/singleton.h"
#include "engine/ui/control.h"

namespace kb::Parking {

class ob : public Singleton<ob> {
 public:
  Ref<Object> target;
  bool autoRotateOn = false;
  float autoRotateSpeed = 1;
  float distance = 1.5f;
  float xSpeed = 1, ySpeed = 1;
  Degrees yMinLimit = -20, yMaxLimit = 80;
  float smoothTime = 2;                  ///< The share of its turning that dies away in a second.
  Degrees rotationYAxis = 0;             ///< Round the car, from straight behind.
  Degrees rotationXAxis = 0;             ///< Above it.
  Degrees velocityX = 0, velocityY = 0;  ///< A frame.

  static Degrees ClampAngle(Degrees angle, Degrees lower, Degrees upper);
  /// A finger on the view. It counts while the level manager's `istouched` is set.
  void OnDrag(const Pointer& pointer) { dragged += pointer.delta; }

  void OnFirstFrame() override;
  void OnFrame() override;
  void OnAfterFrame() override;

 private:
  Vec2 dragged{0};  ///< In this frame.
};

}  // namespace kb::Parking
