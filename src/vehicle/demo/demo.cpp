/*
 * Swaps the player's car for a chosen template, and reloads the scene on request or after a change
 * of handling. The swap readies the new car, camera and customizer before announcing it, and
 * removes the old cars last.
 */
#include "vehicle/demo/demo.h"

#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/services/device.h"
#include "vehicle/camera/follow_camera.h"
#include "vehicle/dashboard/dashboard_inputs.h"
#include "vehicle/tuning/customizer.h"

namespace kb {
namespace {

using Behavior = Vexa_Settings30::BehaviorType;

constexpr float kDropHeight = 1;  // m

void ReloadScene() { World::Current().LoadScene(std::string(World::Current().SceneName())); }

/// Only the turn about the upright is kept. A car that lies exactly on its roof has none.
Quat Upright(Quat rotation) { return glm::normalize(Quat(rotation.w, 0, rotation.y, 0)); }

}  // namespace

void Vexa_Demo30::Spawn() {
  if (selectedCarIndex < 0 || selectedCarIndex >= std::ssize(selectableVehicles)) return;
  World& world = World::Current();
  auto* camera = world.FindComponent<Vexa_Camera30>();
  // Gathered before the new car exists, so that it is not hidden and destroyed along with the old
  // ones.
  const auto oldCars = PlayerCars();
  kb::Spawn place;
  // Takes the place of the first old car, or else of the camera; with neither, the default place
  // is used.
  if (const Object* from = !oldCars.empty() ? &oldCars.front()->Owner() : camera ? &camera->Owner() : nullptr)
    place = {.position = from->Position(), .rotation = Upright(from->Rotation())};
  place.position += kUp * kDropHeight;

  const Ref<Object> made = Instantiate(selectableVehicles[selectedCarIndex], place);
  // A template that yields nothing leaves the old cars untouched.
  if (!made) return;
  Vexa_CarControllerV30& car = *made->Get<Vexa_CarControllerV30>();
  car.canControl = true;
  if (camera) camera->Follow(car);
  for (const auto& old : oldCars) Hide(old);
  if (auto* customizer = world.FindComponent<Vexa_CustomizerExample30>()) {
    customizer->car = car;
    customizer->CheckUIs();
  }
  spawned.Emit(car);
  for (const auto& old : oldCars) old->Owner().Destroy();
}

void Vexa_Demo30::InitBehavior() {
  // Custom is taken as the highest valid index.
  if (selectedBehaviorIndex < 0 || selectedBehaviorIndex > static_cast<int>(Behavior::Custom)) return;
  Vexa_Settings30::Instance().behaviorType = static_cast<Behavior>(selectedBehaviorIndex);
  RestartScene();
}

void Vexa_Demo30::RestartScene() { ReloadScene(); }

void Vexa_Demo30::Quit() { Service<Device>().RequestQuit(); }

void Vexa_ResetScene30::OnFrame() {
  // Stores this frame's key state and returns the last one's, so the release shows for a single
  // frame.
  const bool wasHeld = std::exchange(held, Service<Input>().KeyHeld("R"));
  if (wasHeld && !held) ReloadScene();
}

}  // namespace kb
