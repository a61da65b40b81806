// Two cameras for looking round a scene with the mouse and the keyboard.
#pragma once

#include "engine/scene/object.h"

namespace kb {

/// Flies freely: the mouse looks, the driving keys move, E and Q climb and sink, Shift hurries, Ctrl creeps.
class Camera_Flyby : public Component {
 public:
  float cameraSensitivity = 400;
  float climbSpeed = 100;       ///< m/s
  float normalMoveSpeed = 100;  ///< m/s
  float slowMoveFactor = 0.25f;
  float fastMoveFactor = 4;

  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  Degrees rotationX = 0;  ///< Yaw.
  Degrees rotationY = 0;  ///< Pitch, upwards.
};

/// Circles its target as the mouse moves.
class CFMMouseOrbit : public Component {
 public:
  Ref<Object> target;
  float distance = 10;
  Vec3 targetOffset{0};
  float xSpeed = 250, ySpeed = 120;
  Degrees yMinLimit = -20, yMaxLimit = 80;

  void OnFirstFrame() override;
  void OnAfterFrame() override;

 private:
  Degrees x = 0;  ///< Yaw.
  Degrees y = 0;  ///< Pitch, downwards.
};

}  // namespace kb
