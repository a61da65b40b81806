/*
 * Passes a collider's life-cycle events on to the current physics simulation, and copies colliders
 * between objects. Each CopyOnto gives the shape to the new collider, then ends in CopySettingsTo,
 * the place for settings that all kinds share.
 */
#include "engine/physics/collider.h"

#include "engine/physics/internal/simulation.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/object.h"

namespace kb {

using physics::Simulation;

Collider::Collider() = default;
// Defined here because the header only declares physics::Fixture, and unique_ptr needs its full
// type to delete it.
Collider::~Collider() = default;

void Collider::Rebuild() {
  // A collider that isn't live is skipped; OnEnable adds it later.
  if (Live()) Simulation::Current().Rebuild(*this);
}

RigidBody* Collider::Body() const { return RigidBody::Carrying(Owner()); }

Collider& Collider::CopySettingsTo(Collider& copy) const {
  copy.isTrigger = isTrigger;
  // Shared, not cloned: editing the material changes both colliders.
  copy.material = material;
  copy.SetEnabled(Enabled());
  return copy;
}

Collider& BoxCollider::CopyOnto(Object& object) const {
  return CopySettingsTo(object.Add<BoxCollider>(size, center));
}

Collider& SphereCollider::CopyOnto(Object& object) const {
  return CopySettingsTo(object.Add<SphereCollider>(radius, center));
}

Collider& CapsuleCollider::CopyOnto(Object& object) const {
  auto& copy = object.Add<CapsuleCollider>(radius, height, center);
  // The constructor takes no axis, so without this line a copy would stand along kY.
  copy.axis = axis;
  return CopySettingsTo(copy);
}

Collider& ConvexCollider::CopyOnto(Object& object) const {
  return CopySettingsTo(object.Add<ConvexCollider>(points));
}

Collider& MeshCollider::CopyOnto(Object& object) const {
  // Both colliders share one mesh, whereas a ConvexCollider's copy gets its own points.
  return CopySettingsTo(object.Add<MeshCollider>(mesh));
}

Collider& HeightFieldCollider::CopyOnto(Object& object) const {
  return CopySettingsTo(object.Add<HeightFieldCollider>(field));
}

void Collider::OnEnable() { Simulation::Current().Add(*this); }
void Collider::OnDisable() { Simulation::Current().Remove(*this); }
void Collider::OnDestroy() { Simulation::Current().Forget(*this); }
void Collider::OnMoved() { Simulation::Current().NoteMove(*this); }

}  // namespace kb
