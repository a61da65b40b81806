// Runs a sky's hour round the clock in twenty minutes of game time.
#pragma once

#include "engine/render/sky.h"

namespace kb {

class DayCycle : public Component {
 public:
  Ref<Sky> sky;

  void OnFrame() override;
};

}  // namespace kb
