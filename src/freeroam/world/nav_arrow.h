// A pointer that hovers over the car and points at a target.
#pragma once

#include "engine/scene/object.h"

namespace kb {

class NavArrow : public Component {
 public:
  Ref<Object> target, carTransform;
  Vec3 above{0, 2, 0};

  Degrees lean = 0;  ///< Tips it back towards a camera behind the car, which would see it edge on.

  void OnAfterFrame() override {
    if (!target || !carTransform) return;
    Owner().SetPosition(carTransform->Position() + above).LookAt(target->Position());
    Owner().SetRotation(glm::angleAxis(glm::radians(-lean), carTransform->Right()) * Owner().Rotation());
  }
};

}  // namespace kb
