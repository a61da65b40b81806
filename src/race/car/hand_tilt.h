// Steering for a device without a tilt sensor: the steering keys, or a sideways drag, tilt it instead.
#pragma once

#include "engine/ui/control.h"

namespace kb::race {

/// While it is enabled, a held key or a long drag is exactly full steering.
class HandTilt : public Component {
 public:
  void OnDrag(const Pointer& pointer);
  void OnPointerUp();

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace kb::race
