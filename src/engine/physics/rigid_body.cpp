/*
 * Gathers pushes on a body and tells where it is. Forces are not applied at once: they add up by
 * mode in the internal body, and are dropped while there is none. The relative, positioned and
 * explosive variants all come down to AddForce and AddTorque. Poses come from the body while it
 * exists, otherwise from the object.
 */
#include "engine/physics/rigid_body.h"

#include "engine/physics/internal/simulation.h"
#include "engine/scene/object.h"

namespace kb {

using physics::FromBullet;
using physics::Simulation;

RigidBody::RigidBody() = default;
RigidBody::~RigidBody() = default;

RigidBody* RigidBody::Carrying(const Object& object) {
  // The search begins at the object itself and passes over disabled bodies to an enabled one
  // higher up.
  for (const Object* at = &object; at; at = at->Parent()) {
    if (RigidBody* found = at->Get<RigidBody>(); found && found->Enabled()) return found;
  }
  return nullptr;
}

void RigidBody::AddForce(Vec3 force, ForceMode mode) {
  if (body) body->push[mode] += force;
}

void RigidBody::AddRelativeForce(Vec3 force, ForceMode mode) { AddForce(Rotation() * force, mode); }

void RigidBody::AddForceAtPosition(Vec3 force, Vec3 point, ForceMode mode) {
  AddForce(force, mode);
  const Vec3 torque = glm::cross(point - WorldCenterOfMass(), force);
  // The mass turns a per-kilogram push into a true torque: 2 m/s^2 across a 3 m arm on 5 kg gives
  // 6 * 5 = 30 N m, added as kForce.
  const bool lastsAStep = mode == ForceMode::kForce || mode == ForceMode::kAcceleration;
  const bool perKilogram = mode == ForceMode::kAcceleration || mode == ForceMode::kVelocityChange;
  AddTorque(perKilogram ? torque * mass : torque, lastsAStep ? ForceMode::kForce : ForceMode::kImpulse);
}

void RigidBody::AddTorque(Vec3 torque, ForceMode mode) {
  if (body) body->twist[mode] += torque;
}

void RigidBody::AddRelativeTorque(Vec3 torque, ForceMode mode) { AddTorque(Rotation() * torque, mode); }

void RigidBody::AddExplosionForce(float force, Vec3 origin, float radius, float lift, ForceMode mode) {
  const Vec3 away = WorldCenterOfMass() - origin;
  // At 4 m from the origin with a radius of 10 the share is 0.6; beyond the radius it is clamped
  // to 0.
  const float share = radius > 0 ? Clamp01(1 - glm::length(away) / radius) : 1;
  const Vec3 aim = away + kUp * lift;
  // A zero aim has no direction to normalize, so the push goes straight up.
  AddForce((glm::length(aim) > 0 ? glm::normalize(aim) : kUp) * force * share, mode);
}

void RigidBody::Teleport(Vec3 position, Quat rotation) {
  // This must come before the pose changes, as Position() still has to give the old place.
  teleported.Emit(position - Position());
  Owner().SetPose(position, rotation);
  if (body) body->RequestTeleport({position, rotation});
}

Vec3 RigidBody::Position() const { return body ? body->Intended().position : Owner().Position(); }
Quat RigidBody::Rotation() const { return body ? body->Intended().rotation : Owner().Rotation(); }

Vec3 RigidBody::WorldCenterOfMass() const {
  // A centre set by hand follows from the pose alone. Otherwise it depends on the colliders, so
  // the simulation must catch up before Bullet's value is read.
  if (centerOfMass || !body) return Position() + Rotation() * centerOfMass.value_or(Vec3(0));
  Simulation::Current().CatchUp();
  return FromBullet(body->rigid.getCenterOfMassPosition());
}

bool RigidBody::IsSleeping() const { return body && !body->rigid.isActive(); }

void RigidBody::OnEnable() { Simulation::Current().Add(*this); }
void RigidBody::OnDisable() { Simulation::Current().Remove(*this); }
void RigidBody::OnMoved() { Simulation::Current().NoteMove(*this); }

}  // namespace kb
