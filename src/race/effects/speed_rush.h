// Makes speed felt: the faster the car goes, the wider the view, the more its edges streak, and the louder
// the wind.
#pragma once

#include "race/car/player_controller.h"

namespace kb::race {

class SpeedRush : public Component {
 public:
  Ref<PlayerController> car;
  Ref<AudioSource> wind;  ///< A loop.

  void OnAfterFrame() override;
};

}  // namespace kb::race
