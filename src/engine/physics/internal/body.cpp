/*
 * Keeps a Bullet rigid body in line with its component. Mass, centre and inertia are worked out
 * from the solid fixtures in Reshape, and velocities are handed over in Accelerate before each
 * step. Bullet places a body by its centre of mass and the game by the object's origin, so Pose
 * and SetPose convert between them with `centre`. Accelerate also records `stepStart`, from which
 * LimitSpin redoes the turn after the step.
 */
#include "engine/physics/internal/body.h"

#include <LinearMath/btTransformUtil.h>

namespace kb::physics {
namespace {

constexpr float kRestingSpeed = 0.05f;      // m/s
constexpr float kRestingSpin = 0.1f;        // rad/s
constexpr float kWakingChange = 0.001f;     // m/s and rad/s in one step
constexpr float kLightest = 0.001f;         // kg
constexpr float kCentreTolerance = 0.001f;  // m; a centre worked out anew every step wobbles by less
constexpr float kSmallestBox = 0.01f;       // m; a box of no size would not turn at all

// Bullet takes a mass of 0 as immovable, so a dynamic body is held above it.
float MassOf(const RigidBody& body) { return body.isKinematic ? 0 : std::max(body.mass, kLightest); }

btVector3 FreeAxes(glm::bvec3 locks) { return ToBullet(Vec3(1) - Vec3(locks)); }

float Dragged(float drag, Seconds step) { return std::max(0.0f, 1 - drag * step); }

btVector3 Limited(const btVector3& v, float most) { return v.length() > most ? v * (most / v.length()) : v; }

/// Every solid weighs in as the box around it.
struct Lump {
  btVector3 middle;
  btVector3 size;
  float Volume() const { return size.x() * size.y() * size.z(); }
};

std::vector<Lump> LumpsOf(const std::vector<Fixture*>& solids, Vec3 box) {
  std::vector<Lump> lumps;
  for (const Fixture* solid : solids) {
    const btDbvtVolume bounds = solid->BoundsAt(solid->local);
    lumps.push_back({bounds.Center(), bounds.Lengths()});
  }
  // Without solids the inertia box stands in, centred on the object's origin.
  if (lumps.empty()) lumps.push_back({kZero, ToBullet(box)});
  return lumps;
}

/// Mean squared distance from each axis of a spread whose mean squares along the axes are given.
btVector3 AroundAxes(const btVector3& along) {
  return {along.y() + along.z(), along.x() + along.z(), along.x() + along.y()};
}

}  // namespace

btDbvtVolume Fixture::BoundsAt(const btTransform& place) const {
  btVector3 low, high;
  shape.solid->getAabb(place, low, high);
  return btDbvtVolume::FromMM(low, high);
}

// Forces and impulses are divided by the mass or inertia, the other two modes are not. A force of
// 10 N for 0.02 s on 2 kg gives 0.1 m/s.
btVector3 Load::Take(Seconds step, const btMatrix3x3& inverseMass) {
  Load& load = *this;
  const Vec3 impulse = load[ForceMode::kForce] * step + load[ForceMode::kImpulse];
  const Vec3 change = load[ForceMode::kAcceleration] * step + load[ForceMode::kVelocityChange];
  sums.fill(Vec3(0));
  return inverseMass * ToBullet(impulse) + ToBullet(change);
}

Body::Body(RigidBody& component, Id id)
    : component(component), id(id), leftVelocity(component.velocity), leftSpin(component.angularVelocity) {
  rigid.setFlags(0);  // No gyroscopic torque: a car in the air keeps the spin it is given.
  rigid.setSleepingThresholds(kRestingSpeed, kRestingSpin);
  rigid.setUserPointer(this);
}

btTransform Body::Pose() const {
  const btTransform& atCentre = rigid.getWorldTransform();
  // The origin lies at -centre as seen from the centre of mass.
  return btTransform(atCentre.getBasis(), atCentre(-centre));
}

void Body::SetPose(const btTransform& pose) {
  rigid.setWorldTransform(btTransform(pose.getBasis(), pose(centre)));
  rigid.setInterpolationWorldTransform(rigid.getWorldTransform());
  // The inertia in world axes depends on the rotation just set.
  rigid.updateInertiaTensor();
}

void Body::RequestTeleport(const Placement& goal) {
  requested = goal;
  teleporting = true;
  ++teleports;
}

bool Body::NeedsReshape() const {
  const std::optional<Vec3>& wanted = component.centerOfMass;
  // The has_value test comes before the distance, so both centres exist once they are
  // dereferenced. The inertia box counts only while there are no solids, as LumpsOf ignores it
  // otherwise.
  return fixturesChanged || shapedMass != MassOf(component) ||
         wanted.has_value() != shapedCentre.has_value() ||
         (wanted && glm::distance(*wanted, *shapedCentre) > kCentreTolerance) ||
         (solids.empty() && component.inertiaBox != shapedBox);
}

void Body::Reshape() {
  fixturesChanged = false;
  shapedMass = MassOf(component);
  shapedCentre = component.centerOfMass;
  shapedBox = component.inertiaBox;
  solids = fixtures;
  std::erase_if(solids, [](const Fixture* fixture) { return fixture->isTrigger; });

  // Read with the old centre and put back at the end with the new one, so the object stays where
  // it is.
  const btTransform pose = Pose();
  const std::vector<Lump> lumps = LumpsOf(solids, glm::max(glm::abs(shapedBox), Vec3(kSmallestBox)));
  float volume = 0;
  btVector3 centroid = kZero;
  for (const Lump& lump : lumps) volume += lump.Volume();
  for (const Lump& lump : lumps) centroid += lump.middle * (lump.Volume() / volume);
  btVector3 spread = kZero;
  for (const Lump& lump : lumps) {
    const btVector3 arm = lump.middle - centroid;
    // A uniform box has a mean square of size² / 12 about its own middle, and `arm` carries that
    // to the centroid. Two unit cubes 2 m apart give 1/12 + 1 = 1.083 along the line between them.
    spread += (lump.size * lump.size / 12 + arm * arm) * (lump.Volume() / volume);
  }
  const btVector3 newCentre = shapedCentre ? ToBullet(*shapedCentre) : centroid;
  // Shifts the recorded start by the same offset as the centre, so the change does not pass for
  // motion. It needs the old `centre`, hence its place before the assignment.
  stepStart.setOrigin(stepStart(newCentre - centre));
  centre = newCentre;

  while (compound.getNumChildShapes() > 0) compound.removeChildShapeByIndex(compound.getNumChildShapes() - 1);
  compound.recalculateLocalAabb();
  for (Fixture* solid : solids) {
    const btTransform fromCentre(solid->local.getBasis(), solid->local.getOrigin() - centre);
    compound.addChildShape(fromCentre, solid->shape.solid.get());
  }
  rigid.setMassProps(shapedMass, AroundAxes(spread) * shapedMass);
  SetPose(pose);
}

void Body::Accelerate(Seconds step, Vec3 gravity, Vec3 carriedSpin) {
  // Both loads are emptied before the branches, so nothing is saved up while the body is kinematic
  // or asleep.
  const btVector3 pushed = push.Take(step, btMatrix3x3::getIdentity() * rigid.getInvMass());
  const btVector3 twisted = twist.Take(step, rigid.getInvInertiaTensorWorld());
  btVector3 linear = ToBullet(component.velocity) + pushed;
  btVector3 angular = ToBullet(component.angularVelocity) + twisted;

  if (IsKinematic()) {
    // A kinematic body's velocity comes from how far it was moved since `stepStart`, replacing the
    // component's: 0.1 m in 0.02 s is 5 m/s.
    btTransformUtil::calculateVelocity(stepStart, rigid.getWorldTransform(), step, linear, angular);
  } else {
    if (!rigid.isActive()) {
      // Too small a change leaves a sleeping body asleep, without gravity, which would otherwise
      // wake it every step.
      if (linear.length() < kWakingChange && angular.length() < kWakingChange) return;
      rigid.activate();
    }
    if (component.useGravity) linear += ToBullet(gravity * step);
    rigid.setLinearFactor(FreeAxes(component.lockPosition));
    rigid.setAngularFactor(FreeAxes(component.lockRotation));
    linear *= rigid.getLinearFactor() * Dragged(component.drag, step);
    const btVector3 carried = ToBullet(carriedSpin);
    // Only the spin relative to the carrier is dragged. At 5 rad/s on a carrier turning at 2 about
    // the same axis, a drag of 1 over 0.02 s leaves 3 * 0.98 + 2 = 4.94.
    angular = (angular - carried) * rigid.getAngularFactor() * Dragged(component.angularDrag, step);
    angular = Limited(angular, component.maxAngularVelocity) + carried;
  }
  rigid.setLinearVelocity(linear);
  rigid.setAngularVelocity(angular);
  stepStart = rigid.getWorldTransform();
}

void Body::LimitSpin(Seconds step) {
  if (rigid.getAngularVelocity().length() <= component.maxAngularVelocity) return;
  rigid.setAngularVelocity(Limited(rigid.getAngularVelocity(), component.maxAngularVelocity));
  btTransform turned;
  // Bullet has already turned the body at the excessive spin, so the turn is made again from the
  // start of the step. Only the rotation is copied back, and the position stays as solved.
  btTransformUtil::integrateTransform(stepStart, kZero, rigid.getAngularVelocity(), step, turned);
  rigid.getWorldTransform().setBasis(turned.getBasis());
  rigid.updateInertiaTensor();
}

}  // namespace kb::physics
