// Moves the figure on foot by four on-screen arrows, and keeps its camera out of walls.
#pragma once

#include "engine/animation/animator.h"
#include "vehicle/controls/ui_controller.h"

namespace kb {

/// On an object with an upright body.
class Walker : public Component {
 public:
  static constexpr const char* kPaceParameter = "Pace";  ///< -1..1, for the animator.

  Ref<Vexa_UIController30> forward, back, left, right;
  Ref<Animator> animator;
  Ref<Object> cameraBoom;  ///< Its one child is the camera, which hangs behind it.

  void OnEnable() override;
  void OnPhysicsStep() override;
  void OnAfterFrame() override;
};

}  // namespace kb
