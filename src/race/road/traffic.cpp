/*
 * Moves traffic cars by a time step they share, and hands them out from pools, one for each
 * blueprint, picked at random.
 */
#include "race/road/traffic.h"

#include "engine/scene/world.h"

namespace kb::race {

void Vehicle::OnFrame() { Owner().SetPosition(Owner().Position() + Owner().Forward() * (speed * timeStep)); }

void VehicleSpawner::OnFirstFrame() {
  constexpr int kPrespawnedCopies = 5;
  for (const std::string& blueprint : blueprints) vehiclePools.emplace_back(blueprint, kPrespawnedCopies);
}

Vehicle& VehicleSpawner::Spawn() {
  Vehicle& vehicle = vehiclePools[World::Current().random.Int(0, vehiclePools.size())].Get();
  // A hidden copy counts as free, so showing it is what claims it.
  vehicle.Owner().SetActive(true);
  return vehicle;
}

}  // namespace kb::race
