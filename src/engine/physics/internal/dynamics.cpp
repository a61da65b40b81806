/*
 * Steps the Bullet world and returns the touches found on the way. Bodies are added to that world,
 * while solids without a body go straight into its broad phase. Within a step, the overridden
 * collision pass mends contacts with such solids, sets friction and bounce from the two fixtures
 * and records each touch, all before the solver runs. User pointers lead back from Bullet's
 * objects, a rigid body's to its Body and a standalone object's to its Fixture, and FixtureOf
 * relies on this.
 */
#include "engine/physics/internal/dynamics.h"

#include <list>
#include <utility>

#include "engine/physics/internal/corrections.h"

namespace kb::physics {
namespace {

constexpr float kSlowestBounce = 1;  // m/s; anything slower settles
constexpr int kFixedGroup = btBroadphaseProxy::StaticFilter;
// Bodiless solids and kinematic bodies share the group left out here, so they are never paired
// with one another.
constexpr int kFixedMask = btBroadphaseProxy::AllFilter ^ kFixedGroup;
constexpr int kNoGroup = 0;

btDefaultCollisionConstructionInfo SmallPools() {
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = 512;  // Beyond a pool, Bullet uses the heap.
  info.m_defaultMaxCollisionAlgorithmPoolSize = 512;
  return info;
}

const Fixture& FixtureOf(const btCollisionObject& object, int child) {
  if (!btRigidBody::upcast(&object)) return *static_cast<const Fixture*>(object.getUserPointer());
  const auto& solids = static_cast<const Body*>(object.getUserPointer())->solids;
  // The child index matches `solids`, which Reshape keeps in the compound's order. An index
  // outside that range, such as -1, falls back to the first solid.
  return *solids[child >= 0 && child < std::ssize(solids) ? child : 0];
}

btVector3 VelocityOf(const Fixture& fixture) {
  return fixture.body ? fixture.body->rigid.getLinearVelocity() : kZero;
}

/// Mends the contacts of a body with a fixture that has none. Bullet may list either of them first.
class GroundContacts {
 public:
  explicit GroundContacts(btPersistentManifold& manifold)
      : manifold(manifold),
        groundIsB(btRigidBody::upcast(manifold.getBody0()) != nullptr),
        ground(FixtureOf(groundIsB ? *manifold.getBody1() : *manifold.getBody0(), 0)) {}

  // Keeps the slider's point but takes normal and depth from the surface over the seam. It runs
  // before AddFootholds, which takes its plane from the first contact.
  void SmoothSeams() {
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
      btManifoldPoint& contact = manifold.getContactPoint(i);
      const auto surface = SurfaceOverSeam(Slider(contact), ground, OnGround(contact), Normal(contact));
      if (surface)
        Aim(contact, groundIsB ? contact.m_positionWorldOnA : contact.m_positionWorldOnB, *surface);
    }
  }

  void AddFootholds() {
    // A copy, because adding points to a full manifold may overwrite the first one.
    const btManifoldPoint known = manifold.getContactPoint(0);
    for (const Foothold& foothold : FindFootholds(Slider(known), ground, OnGround(known), Normal(known))) {
      btManifoldPoint contact(kZero, kZero, kZero, 0);
      // The indices lead FixtureOf back to the same two fixtures.
      contact.m_index0 = known.m_index0;
      contact.m_index1 = known.m_index1;
      Aim(contact, foothold.corner, foothold.ground);
      // The match goes by the local points that Aim has just set. Replacing a point, instead of
      // adding it again, lets Bullet keep the impulse gathered there.
      const int same = manifold.getCacheEntry(contact);
      if (same >= 0) {
        manifold.replaceContactPoint(contact, same);
      } else {
        manifold.addManifoldPoint(contact);
      }
    }
  }

 private:
  const Fixture& Slider(const btManifoldPoint& contact) const {
    return groundIsB ? FixtureOf(*manifold.getBody0(), contact.m_index0)
                     : FixtureOf(*manifold.getBody1(), contact.m_index1);
  }
  btVector3 OnGround(const btManifoldPoint& contact) const {
    return groundIsB ? contact.m_positionWorldOnB : contact.m_positionWorldOnA;
  }
  // Bullet's normal points from B towards A, so it is flipped when the ground is A. The result
  // points out of the ground either way.
  btVector3 Normal(const btManifoldPoint& contact) const {
    return groundIsB ? contact.m_normalWorldOnB : -contact.m_normalWorldOnB;
  }

  void Aim(btManifoldPoint& contact, btVector3 onSlider, const ShapeHit& surface) const {
    // Negative when the slider is inside. With the ground at height 0 and the slider's point at
    // -0.02, the distance is -0.02 and `onGround` comes back to 0.
    contact.m_distance1 = (onSlider - surface.point).dot(surface.normal);
    const btVector3 onGround = onSlider - surface.normal * contact.m_distance1;
    contact.m_normalWorldOnB = groundIsB ? surface.normal : -surface.normal;
    contact.m_positionWorldOnA = groundIsB ? onSlider : onGround;
    contact.m_positionWorldOnB = groundIsB ? onGround : onSlider;
    // Bullet works out kept contacts anew from the local points in later steps, so they must agree
    // with the world ones.
    contact.m_localPointA = manifold.getBody0()->getWorldTransform().invXform(contact.m_positionWorldOnA);
    contact.m_localPointB = manifold.getBody1()->getWorldTransform().invXform(contact.m_positionWorldOnB);
  }

  // `ground` is initialised from the two members above it, so the order of these three matters.
  btPersistentManifold& manifold;
  bool groundIsB;
  const Fixture& ground;
};

}  // namespace

void Dynamics::BulletWorld::performDiscreteCollisionDetection() {
  btDiscreteDynamicsWorld::performDiscreteCollisionDetection();
  for (int m = 0; m < getDispatcher()->getNumManifolds(); ++m) {
    btPersistentManifold& manifold = *getDispatcher()->getManifoldByIndexInternal(m);
    // Pairs with neither side active give no touches, which Contacts allows for when it counts
    // steps apart.
    if (!manifold.getBody0()->isActive() && !manifold.getBody1()->isActive()) continue;
    // AddFootholds reads contact 0, so there must be one.
    if (manifold.getNumContacts() == 0) continue;
    if (!btRigidBody::upcast(manifold.getBody0()) || !btRigidBody::upcast(manifold.getBody1())) {
      GroundContacts contacts(manifold);
      contacts.SmoothSeams();
      contacts.AddFootholds();
    }
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
      btManifoldPoint& contact = manifold.getContactPoint(i);
      const Fixture& a = FixtureOf(*manifold.getBody0(), contact.m_index0);
      const Fixture& b = FixtureOf(*manifold.getBody1(), contact.m_index1);
      // Replaces Bullet's own product with the mean: 1 and 0.5 give 0.75. It comes after the
      // mending so that new footholds get their values too.
      contact.m_combinedFriction = (a.friction + b.friction) / 2;
      contact.m_combinedRestitution = (a.bounce + b.bounce) / 2;
      // The solver has not run yet, so the velocity is that of the approach, B's relative to A's.
      touches.push_back({&a, &b, FromBullet(contact.m_positionWorldOnB), FromBullet(contact.m_normalWorldOnB),
                         FromBullet(VelocityOf(b) - VelocityOf(a))});
    }
  }
}

Dynamics::Dynamics() : configuration(SmallPools()) {
  // Contact begins and ends at one small distance, however large the two shapes.
  dispatcher.setDispatcherFlags(btCollisionDispatcher::CD_STATIC_STATIC_REPORTED);
  // Body::Accelerate already puts gravity into the velocities, and here it would count twice.
  world.setGravity(kZero);
  world.setForceUpdateAllAabbs(false);
  btContactSolverInfo& solving = world.getSolverInfo();
  solving.m_restitutionVelocityThreshold = kSlowestBounce;
  // Any overlap is undone by moving the bodies apart, never by giving them speed.
  solving.m_splitImpulsePenetrationThreshold = 0;
}

void Dynamics::Add(Body& body) {
  const bool kinematic = body.IsKinematic();
  // Replaces the static flag that Bullet sets for a mass of 0. Mass and solids must be up to date
  // by now, as they decide the flags and the group.
  body.rigid.setCollisionFlags(kinematic ? btCollisionObject::CF_KINEMATIC_OBJECT : 0);
  body.rigid.forceActivationState(ACTIVE_TAG);
  body.rigid.setDeactivationTime(0);
  if (body.hung) return;
  if (body.solids.empty()) {
    world.addRigidBody(&body.rigid, kNoGroup, kNoGroup);  // It can touch nothing, so it is never paired.
  } else {
    world.addRigidBody(&body.rigid, kinematic ? kFixedGroup : int{btBroadphaseProxy::DefaultFilter},
                       kinematic ? kFixedMask : int{btBroadphaseProxy::AllFilter});
  }
}

void Dynamics::Remove(Body& body) {
  // A hung body was never added, hence the test.
  if (body.rigid.isInWorld()) world.removeRigidBody(&body.rigid);
}

// Bullet walks its list of objects several times a step, so these go into the broad phase alone.
void Dynamics::Place(Fixture& fixture) {
  const btDbvtVolume bounds = fixture.BoundsAt(fixture.pose);
  // The first call creates the object and later ones just move it.
  if (fixture.standalone) {
    fixture.standalone->setWorldTransform(fixture.pose);
    broadphase.setAabb(fixture.standalone->getBroadphaseHandle(), bounds.Mins(), bounds.Maxs(), &dispatcher);
    return;
  }
  fixture.standalone = std::make_unique<btCollisionObject>();
  btCollisionObject& object = *fixture.standalone;
  object.setCollisionShape(fixture.shape.solid.get());
  object.setWorldTransform(fixture.pose);
  object.setUserPointer(&fixture);
  // Marked asleep, so that a pair with a sleeping body has no active side and is passed over.
  object.forceActivationState(ISLAND_SLEEPING);
  object.setBroadphaseHandle(broadphase.createProxy(bounds.Mins(), bounds.Maxs(),
                                                    fixture.shape.solid->getShapeType(), &object, kFixedGroup,
                                                    kFixedMask, &dispatcher));
}

void Dynamics::Remove(Fixture& fixture) {
  if (!fixture.standalone) return;
  // The proxy points at the object, so it goes first.
  broadphase.destroyProxy(fixture.standalone->getBroadphaseHandle(), &dispatcher);
  fixture.standalone.reset();
}

std::vector<Touch> Dynamics::Step(float seconds, const std::vector<Pin>& pins) {
  // A constraint lasts one step, so that none outlives a body or misses a move of its centre of mass.
  std::list<btPoint2PointConstraint> constraints;
  // A list keeps its elements in place as it grows, and Bullet holds pointers to them. Bullet
  // measures anchors from the centre of mass: one at -2 with the centre at -0.5 becomes -1.5.
  for (const Pin& pin : pins) {
    world.addConstraint(
        &constraints.emplace_back(pin.a.rigid, pin.b.rigid, pin.onA - pin.a.centre, pin.onB - pin.b.centre));
  }
  // With 0 substeps Bullet makes one step of exactly `seconds`, without splitting or saving up
  // time.
  world.stepSimulation(seconds, /*maxSubSteps=*/0);
  for (btPoint2PointConstraint& constraint : constraints) world.removeConstraint(&constraint);
  return std::exchange(world.touches, {});
}

}  // namespace kb::physics
