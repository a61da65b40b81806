/*
 * Runs delayed actions by exposing them under a name and invoking that name later, and turns
 * markers towards a target or camera.
 */
#include "parking/objects/timed.h"

#include "engine/render/camera.h"
#include "parking/manager/gmanager.h"

namespace kb::Parking {
namespace {

constexpr Seconds kFireballTime = 0.5f;

void ExposeDestruct(Component& component) {
  component.Expose("Destruct", [&component] { component.Owner().Destroy(); });
}

}  // namespace

void Destroyer::OnCreate() {
  ExposeDestruct(*this);
  // The call is virtual, so the same timer runs Failedd's version in a Failedd.
  Expose("OFF", [this] { OFF(); });
}

// The countdown starts on enabling, so a banner hidden by OFF gets a new one when shown again.
void Destroyer::OnEnable() {
  if (isDestructable) Invoke("Destruct", DestroyAfter);
  if (isfalseonly) Invoke("OFF", DestroyAfter);
}

void Destroyer::OFF() {
  closing.Emit();
  Owner().SetActive(false);
}

void Failedd::OFF() {
  Destroyer::OFF();
  if (Wired(Gmanager::gm)) Gmanager::gm->new_fail();
}

void bomsphere::OnFirstFrame() {
  ExposeDestruct(*this);
  Invoke("Destruct", kFireballTime);
}

void AlertOFF::OnCreate() {
  ExposeDestruct(*this);
  if (isDestructable) Invoke("Destruct", DestroyAfter);
}

void AlertOFF::OnAfterFrame() {
  for (Camera* camera : World::Current().Active<Camera>()) {
    // The first active camera without a target of its own is adopted and then kept.
    if (!target && !camera->target) target = camera->Owner();
  }
  if (target) Owner().LookAt(target->Position());
}

}  // namespace kb::Parking
