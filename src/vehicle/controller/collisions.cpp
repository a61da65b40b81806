// What a hit does to the car: a bang, sparks, a dent and a jolt of the camera.
#include "engine/render/particle_system.h"
#include "engine/scene/world.h"
#include "vehicle/camera/follow_camera.h"
#include "vehicle/controller/car_controller.h"
#include "vehicle/effects/create_audio_source.h"

namespace kb {
namespace {

constexpr Seconds kSparkTime = 1.5f;

}  // namespace

// The sparks are made once and reused by every hit. The template must carry its ParticleSystem on
// the root object, as the result is used unchecked.
void Vexa_CarControllerV30::MakeSparks() {
  const std::string& sparks = VexaSettings().contactParticles;
  if (sparks.empty()) return;
  for (int i = 0; i < maximumContactSparkle; ++i) {
    const Ref<Object> copy = Instantiate(sparks, {.parent = allContactParticles.Get()});
    if (!copy) return;
    contactSparkeList.emplace_back(copy->Get<ParticleSystem>())->emitting = false;
  }
}

void Vexa_CarControllerV30::DamageInit() {
  // A list filled in beforehand is kept as it is, wheels included.
  if (!deformableMeshFilters.empty()) return;
  const std::vector<Ref<Object>> wheels = WheelModels();
  for (MeshRenderer* renderer : Owner().GetAllInChildren<MeshRenderer>()) {
    const auto holdsIt = [&](const Ref<Object>& wheel) {
      // A car may lack some wheel models, so the reference is tested before it is followed.
      return wheel && renderer->Owner().IsWithin(*wheel);
    };
    if (std::ranges::none_of(wheels, holdsIt)) deformableMeshFilters.emplace_back(renderer);
  }
}

void Vexa_CarControllerV30::OnCollisionEnter(const Collision& collision) {
  // The sparks below read the first contact, so a collision without any must end here. The default
  // threshold of 5 m/s is 18 km/h.
  if (collision.contacts.empty() || glm::length(collision.relativeVelocity) < minimumCollisionForce) return;

  const Vexa_Settings30& settings = VexaSettings();
  // A hit on a collider of the car's parent object makes no bang, but still goes on to sparks and
  // dents.
  if (!settings.crashClips.empty() && &collision.own.Owner() != Owner().Parent()) {
    Vexa_CreateAudioSource30::NewAudioSource(Owner(), "Crash Sound AudioSource",
                                             {.minDistance = 5,
                                              .maxDistance = 20,
                                              .volume = settings.maxCrashSoundVolume,
                                              .clip = Vexa_CreateAudioSource30::AnyOf(settings.crashClips),
                                              .playNow = true,
                                              .destroyAfterFinished = true});
  }
  CollisionParticles(collision.contacts.front().point);
  if (useDamage) Dent(Owner(), collision);

  // Only a player's car jolts the camera, and only while the camera follows this very car, which
  // is found by searching upwards from playerCar.
  if (AIController) return;
  if (!carCamera) {
    carCamera = World::Current().FindComponent<Vexa_Camera30>();
  } else if (carCamera->playerCar && carCamera->playerCar->GetInParents<Vexa_CarControllerV30>() == this) {
    carCamera->Collision(collision);
  }
}

void Vexa_CarControllerV30::CollisionParticles(Vec3 contactPoint) {
  allContactParticles->SetActive(true);
  // Stopping the old timer lets a new hit extend the display: hits at 0 s and 1 s keep it on until
  // 2.5 s, where the first timer would have ended it at 1.5 s.
  contactCo.Stop();
  contactCo = StartRoutine(ContactParticle());
  for (const Ref<ParticleSystem>& sparks : contactSparkeList) {
    // This ends the whole loop, so sparks already flying aren't moved to the new contact.
    if (sparks->IsPlaying()) return;
    sparks->Owner().SetPosition(contactPoint);
    sparks->emitting = true;
    sparks->Play();
  }
}

Routine Vexa_CarControllerV30::ContactParticle() {
  co_await Wait(kSparkTime);
  // Switching off the shared parent hides all the sparks at once; the next hit switches it on
  // again.
  allContactParticles->SetActive(false);
}

}  // namespace kb
