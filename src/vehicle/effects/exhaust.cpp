/*
 * Drives the fire, light, flare and sound of an exhaust from its car's state. OnFrame decides
 * whether it burns and in which colour; Burn then colours the effects and adds to flameTime, which
 * limits a pop until an open throttle resets it. Separately, ExhaustParticleSpawner puts an effect
 * on the player's car when asked.
 */
#include "vehicle/effects/exhaust.h"

#include "core/the_manager.h"
#include "engine/render/lens_flare.h"
#include "engine/render/light.h"
#include "engine/render/particle_system.h"
#include "engine/scene/world.h"
#include "vehicle/controller/car_controller.h"
#include "vehicle/effects/create_audio_source.h"

namespace kb {
namespace {

constexpr float kLiftedThrottle = 0.25f;
constexpr float kLowestPopRPM = 5000, kHighestPopRPM = 5500;
constexpr Seconds kLongestPop = 0.5f;
constexpr float kBoosting = 1.5f;
constexpr float kBrightestFlame = 5;

}  // namespace

void Vexa_Exhaust30::OnFirstFrame() {
  carController = Owner().GetInParents<Vexa_CarControllerV30>();
  if (!carController || carController->VexaSettings().dontUseAnyParticleEffects) {
    // OnFrame dereferences carController without a check, so the component must not run without a
    // car.
    SetEnabled(false);
    return Owner().Destroy();
  }
  if (!flame) return;
  flameSource = Vexa_CreateAudioSource30::NewAudioSource(
      Owner(), "Exhaust Flame AudioSource", {.minDistance = 10, .maxDistance = 25, .clip = nullptr});
}

void Vexa_Exhaust30::OnFrame() {
  const Vexa_CarControllerV30& car = *carController;
  // A throttle of a quarter or more allows another pop; without this reset the first would use up
  // the half second for good.
  if (car.engineRunning && car._gasInput() >= kLiftedThrottle) flameTime = 0;
  const bool popping = car.useExhaustFlame && car.engineRPM >= kLowestPopRPM &&
                       car.engineRPM <= kHighestPopRPM && car._gasInput() <= kLiftedThrottle &&
                       flameTime <= kLongestPop;
  const bool boosting = car._boostInput() >= kBoosting;
  const bool burning = car.engineRunning && (popping || boosting || previewFlames);

  if (flame) flame->emitting = burning;
  if (flameLight) Show(flameLight, burning);
  if (lensFlare) Show(lensFlare, burning);
  if (burning) {
    Burn(boosting && flame ? boostFlameColor : flameColor);
  } else if (flameSource) {
    SetPlaying(*flameSource, false);
  }
}

void Vexa_Exhaust30::Burn(Color color) {
  flameTime += Time().delta;
  if (flame) flame->settings.startColor = color;
  if (lensFlare) lensFlare->color = color;
  if (flameLight) {
    flameLight->color = color;
    // Drawn anew each frame between 1.25 and 5, which makes the light flicker.
    flameLight->intensity = kBrightestFlame * World::Current().random.Range(0.25f, 1);
  }
  // Another clip is picked once the last has ended, and none starts while time stands still.
  if (flameSource && !flameSource->IsPlaying() && Time().delta > 0) {
    flameSource->clip = Vexa_CreateAudioSource30::AnyOf(carController->VexaSettings().exhaustFlameClips);
    flameSource->Play();
  }
}

void ExhaustParticleSpawner::SpawnParticle() {
  const std::string& scene = World::Current().SceneName();
  if (scene == "TuningShop" || scene == "CarShop" || scene == "MainGarage") return;
  const Vexa_CarControllerV30* car = TheManager::vexa_controller.Get();
  if (!car || !car->chassis) return;
  // Hung on the chassis so that it moves with the body, then moved to this marker's place.
  if (const Ref<Object> effect = Instantiate(exhaustParticle, {.parent = car->chassis.Get()}))
    effect->SetPose(Owner().Position(), Owner().Rotation());
}

}  // namespace kb
