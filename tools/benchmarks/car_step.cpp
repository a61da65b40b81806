// One car circling on a pad: its physics step alone, and a whole frame of it.

#include <benchmark/benchmark.h>

#include "content/scenery/display_car.h"
#include "content/sounds/sound_library.h"
#include "content/vehicle/running_gear.h"
#include "content/vehicle/vehicle_resources.h"
#include "engine/physics/physics.h"
#include "engine/scene/world.h"
#include "vehicle/wheel/wheel.h"

namespace kb {
namespace {

// Puts a car on a flat pad with full gas and half steering, and runs ten seconds so that timing
// starts with the car already circling. The result belongs to the world and must not outlive it.
Vexa_CarControllerV30& StartCircling(World& world) {
  world.Add<Physics>();
  DefineSounds(world.resources);
  DefineVehicleResources(world.resources);
  // The box is 2 high and centred 1 below the origin, so its surface is at height 0.
  NewObject("Pad").Add<BoxCollider>(Vec3(4000, 2, 4000), -kUp).material = GroundMaterial(Ground::kAsphalt);
  Vexa_CarControllerV30* car = nullptr;
  world.Build([&] { car = &FitRunningGear(NewObject("Car"), *LoadCarModel("010")); });
  car->gasInput = 1;
  car->steerInput = 0.5f;
  for (int i = 0; i < 10 * kFramesPerSecond; ++i) world.Frame();
  return *car;
}

// Makes the step's calls by hand, car first, then wheels, then the physics world, so the rest of a
// frame is left out. The speed counter shows whether the car was really moving.
void CarPhysicsStep(benchmark::State& state) {
  World world;
  Vexa_CarControllerV30& car = StartCircling(world);
  for ([[maybe_unused]] auto step : state) {
    car.OnPhysicsStep();
    for (const auto& wheel : car.allWheelColliders) wheel->OnPhysicsStep();
    Service<Physics>().StepPhysics(kPhysicsStep);
  }
  state.counters["km/h"] = car.speed;
}
BENCHMARK(CarPhysicsStep)->Unit(benchmark::kMicrosecond);

// Starts from the same circling car but runs whole frames, so the two results can be compared.
void CarFrame(benchmark::State& state) {
  World world;
  const Vexa_CarControllerV30& car = StartCircling(world);
  for ([[maybe_unused]] auto frame : state) world.Frame();
  state.counters["km/h"] = car.speed;
}
BENCHMARK(CarFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kb
