// The race's traffic cars, and the pools they come from.
#pragma once

#include <string>
#include <vector>

#include "race/road/object_pool.h"

namespace kb::race {

/// Drives straight on. A child tagged "back_trigger" is the only part of it that can be hit.
class Vehicle : public Component {
 public:
  static inline Seconds timeStep = 0;  ///< This frame's, for all traffic: 0 while the race is paused.

  float speed = 0;
  bool pass = false;  ///< The player's car has gone by.

  void OnFrame() override;
};

class VehicleSpawner : public Component {
 public:
  static inline Ref<VehicleSpawner> current;

  std::vector<std::string> blueprints;  ///< Paths of templates whose root carries a Vehicle.

  /// A shown car of any kind.
  Vehicle& Spawn();
  void Despawn(Vehicle& vehicle) { vehicle.Owner().SetActive(false); }

  void OnCreate() override { current = this; }
  void OnFirstFrame() override;

 private:
  std::vector<ObjectPool<Vehicle>> vehiclePools;
};

}  // namespace kb::race
