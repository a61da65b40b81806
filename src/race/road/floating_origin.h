// Keeps the race near the world's origin, where floats are fine enough for a steady picture, by moving the
// car, the road and the traffic back together now and then.
#pragma once

#include "race/car/player_controller.h"
#include "race/road/level_generator.h"

namespace kb::race {

class FloatingOrigin : public Component {
 public:
  /// Up to here a float is exact to a thousandth of a unit.
  static constexpr float kFurthest = 16000;

  Ref<PlayerController> car;
  Ref<LevelGenerator> road;

  void OnFrame() override {
    if (!car || !road || car->currentPositionZ < kFurthest) return;
    car->ShiftBack(kFurthest);
    road->ShiftBack(kFurthest);
  }
};

}  // namespace kb::race
