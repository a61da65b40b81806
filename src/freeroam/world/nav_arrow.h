// A pointer that hovers over the car and points at a target.
#pragma once

#include "engine/scene/object.h"

namespace kb {

class NavArrow : public Component {
 public:
  Ref<Object> target, carTransform;
  Vec3 above{0, 2, 0};

  void OnAfterFrame() override {
    if (target && carTransform)
      Owner().SetPosition(carTransform->Position() + above).LookAt(target->Position());
  }
};

}  // namespace kb
