/*
 * Runs one lane of traffic. The spawn point moves forward at the last car's speed; once the player
 * is near enough, a chance drawn in each frame puts a car there and moves the point on by a random
 * gap. Cars wait in a queue with the oldest in front, where they are reported as passed and later
 * given back to the spawner.
 */
#include "race/road/route.h"

#include "engine/scene/world.h"
#include "race/car/player_controller.h"

namespace kb::race {
namespace {

constexpr int kFirstCarFrom = 1400, kFirstCarBefore = 5000;
constexpr int kGapFrom = 450, kGapBelow = 2000;
constexpr float kSlowest = 160, kFastest = 200;
constexpr float kSpawnAhead = 1500;
constexpr float kSpawnChance = 0.09f;  // In each frame, once the spawn point is that near.
constexpr float kDespawnBehind = 100;

}  // namespace

void Route::ResetState() {
  while (!vehicleSet.empty()) DespawnOldest();
  triggerSpawnPositionZ = World::Current().random.Int(kFirstCarFrom, kFirstCarBefore);
}

void Route::ShiftBack(float distance) {
  triggerSpawnPositionZ -= distance;
  for (const Ref<Vehicle>& vehicle : vehicleSet)
    vehicle->Owner().SetPosition(vehicle->Owner().Position() - kForward * distance);
}

void Route::OnFrame() {
  Random& random = World::Current().random;
  triggerSpawnPositionZ += speed * Time().delta;
  const float playerZ = PlayerController::current->currentPositionZ;
  // With the spawn point at z = 3000, the chance is first drawn when the player is beyond 1500.
  if (playerZ > triggerSpawnPositionZ - kSpawnAhead && random.Chance(kSpawnChance)) {
    SpawnVehicle(triggerSpawnPositionZ);
    triggerSpawnPositionZ += random.Int(kGapFrom, kGapBelow);
  }
  PassAndDespawn(playerZ);
}

void Route::SpawnVehicle(float z) {
  const Vec3 lane = Owner().LocalPosition();
  Vehicle& vehicle = VehicleSpawner::current->Spawn();
  vehicle.Owner().SetPosition({lane.x, lane.y + kRideHeight, z});
  vehicle.speed = speed = World::Current().random.Range(kSlowest, kFastest);
  vehicle.pass = false;
  vehicleSet.push_back(vehicle);
}

void Route::PassAndDespawn(float playerZ) {
  while (!vehicleSet.empty()) {
    Vehicle& oldest = *vehicleSet.front();
    const float z = oldest.Owner().Position().z;
    if (z >= playerZ) return;
    // With the player at z = 1000, a car at 950 is reported and kept, and one at 899 is also
    // despawned. The pass flag prevents a second report in the frames between.
    if (!std::exchange(oldest.pass, true)) PlayerController::current->OnPassVehicle(oldest);
    if (z >= playerZ - kDespawnBehind) return;
    DespawnOldest();
  }
}

void Route::DespawnOldest() {
  VehicleSpawner::current->Despawn(*vehicleSet.front());
  vehicleSet.pop_front();
}

}  // namespace kb::race
