#include "engine/physics/collider.h"

#include "engine/physics/internal/simulation.h"
#include "engine/physics/rigid_body.h"

namespace kb {

using physics::Simulation;

Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::Rebuild() {
  if (Live()) Simulation::Current().Rebuild(*this);
}

RigidBody* Collider::Body() const { return RigidBody::Carrying(Owner()); }

void Collider::OnEnable() { Simulation::Current().Add(*this); }
void Collider::OnDisable() { Simulation::Current().Remove(*this); }
void Collider::OnDestroy() { Simulation::Current().Forget(*this); }
void Collider::OnMoved() { Simulation::Current().NoteMove(*this); }

}  // namespace kb
