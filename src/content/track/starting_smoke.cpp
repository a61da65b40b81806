/*
 * Puffs smoke from a car's exhaust pipes when its engine starts, if it is the car held by
 * TheManager. The template has to be defined before a pipe spawns it by name. Fitting adds a
 * spawner to the pipes and one Ignition to the car, which watches the engine.
 */
#include "content/track/starting_smoke.h"

#include "content/vehicle/effect_templates.h"
#include "core/scripts/small_scripts.h"
#include "core/the_manager.h"
#include "engine/render/particle_system.h"
#include "engine/scene/world.h"
#include "vehicle/controller/car_controller.h"
#include "vehicle/effects/exhaust.h"

namespace kb::track {
namespace {

constexpr const char* kStartingSmoke = "Misc/StartingSmoke";

class Ignition : public Component {
 public:
  // Starts from the car's present state, so an engine already running gives no puff.
  explicit Ignition(Vexa_CarControllerV30& car) : car(car), running(car.engineRunning) {}

  void OnFrame() override {
    // The exchange stores the new state and yields the old one, so this holds for one frame per
    // start.
    const bool caught = !std::exchange(running, car->engineRunning) && running;
    if (!caught || car != TheManager::vexa_controller) return;
    for (auto* pipe : Owner().GetAllInChildren<ExhaustParticleSpawner>()) pipe->SpawnParticle();
  }

 private:
  Ref<Vexa_CarControllerV30> car;
  bool running;
};

}  // namespace

void DefineStartingSmoke(Resources& resources) {
  resources.DefineTemplate(kStartingSmoke, [](Object& root) {
    ParticleSettings smoke;
    smoke.loop = false;
    smoke.duration = 0.6f;
    smoke.rate = 24;
    smoke.coneAngle = 14;
    smoke.lifetime = {0.7f, 1.2f};
    smoke.speed = {1.2f, 2.4f};
    smoke.size = {0.18f, 0.28f};
    smoke.spin = {-60, 60};
    smoke.startColor = {0.78f, 0.8f, 0.84f, 0.55f};
    smoke.gravity = -0.8f;
    smoke.drag = 2;
    smoke.endScale = 4;
    smoke.texture = World::Current().resources.Load<Texture>(effect::kPuff);
    root.Add<ParticleSystem>(smoke);
    // The last puff may appear at 0.6 s and live 1.2 s, so the object goes after 1.8 s.
    root.Add<TimedDestroyerMultiple>().time = smoke.duration + smoke.lifetime.max;
  });
}

void FitStartingSmoke(Vexa_CarControllerV30& car) {
  for (Vexa_Exhaust30* pipe : car.Owner().GetAllInChildren<Vexa_Exhaust30>())
    pipe->Owner().Add<ExhaustParticleSpawner>().exhaustParticle = kStartingSmoke;
  car.Owner().Add<Ignition>(car);
}

}  // namespace kb::track
