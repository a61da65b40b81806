// A lane of traffic at its object's x. It places cars ahead of the player, and reports those left behind.
#pragma once

#include <deque>

#include "race/road/traffic.h"

namespace kb::race {

class Route : public Component {
 public:
  static constexpr float kRideHeight = 0.3f;  ///< Of a car's origin above the lane.

  /// Empties the lane and draws the place of its first car.
  void ResetState();
  /// Moves its cars and its spawn point back along z.
  void ShiftBack(float distance);

  void OnFirstFrame() override { ResetState(); }
  void OnFrame() override;

 private:
  void SpawnVehicle(float z);
  void PassAndDespawn(float playerZ);
  void DespawnOldest();

  std::deque<Ref<Vehicle>> vehicleSet;  ///< Oldest first.
  float triggerSpawnPositionZ = 0;      ///< Where the next car goes. It travels with the last one.
  float speed = 0;                      ///< Of the last car.
};

}  // namespace kb::race
