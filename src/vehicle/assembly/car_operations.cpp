// The small things that the rest of the game asks of the player's car.
#include "core/the_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/render/material.h"
#include "vehicle/controller/car_controller.h"

namespace kb {

void TheManager::SetBrakeMaterial(float emmissive) {
  // The shader gets twice the value, so 0.5 sets an intensity of 1.
  if (brakeLightMat) brakeLightMat->SetFloat("_Intensity", 2 * emmissive);
}

// At direction 1 the brake flares follow `active`. At -1 they go out and the reverse flares follow
// it instead. At 0, which also stands for having no controller, the brake flares stay as they were
// and the reverse ones go out.
void TheManager::SetActiveLensFlares(bool active) {
  const int direction = vexa_controller ? vexa_controller->direction : 0;
  if (direction == 1) Show(brakeLensFlares, active);
  if (direction == -1) Hide(brakeLensFlares);
  Show(reverseLensFlares, active && direction == -1);
}

void TheManager::EnableCarSounds(bool enabledSources) {
  if (!Wired(carObject)) return;
  for (AudioSource* source : carObject->GetAllInChildren<AudioSource>()) source->SetEnabled(enabledSources);
}

void TheManager::RefillNOSTank() {
  if (auto* car = Wired(vexa_controller)) car->NoS = maxNosTank;
}

void TheManager::RepairCarBody() {
  if (auto* car = Wired(vexa_controller)) car->repairNow = true;
}

}  // namespace kb
