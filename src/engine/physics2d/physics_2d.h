// The simulation of flat bodies, which runs apart from the world's own physics.
#pragma once

#include "engine/scene/system.h"

namespace kb {

class Physics2D : public System {
 public:
  /// While off, flat bodies stand still. It outlasts a change of scene: whoever turns it off turns it on
  /// again.
  bool autoSimulation = true;
};

}  // namespace kb
