// Bullet's world: bodies and solid fixtures go in, and each step gives back what touched.
#pragma once

#include <btBulletDynamicsCommon.h>

#include <vector>

#include "engine/physics/internal/body.h"

namespace kb::physics {

/// One point of contact, as it was before the solver. Sleeping bodies have none.
struct Touch {
  const Fixture* a = nullptr;
  const Fixture* b = nullptr;
  Vec3 point{0};
  Vec3 normal{0};            ///< Out of b.
  Vec3 relativeVelocity{0};  ///< Of b's body, less a's.
};

/// Two points, each from its body's origin, that are held together.
struct Pin {
  Body &a, &b;
  btVector3 onA, onB;
};

class Dynamics {
 public:
  Dynamics();

  /// A body is removed and added again around any change of its shape or kind, which forgets its contacts. A
  /// hung body is woken but stays out.
  void Add(Body& body);
  void Remove(Body& body);

  /// Adds or moves a solid fixture that has no body.
  void Place(Fixture& fixture);
  void Remove(Fixture& fixture);

  /// Solves contacts and pins, and moves the bodies. Gravity, forces and drag must already be in their
  /// velocities.
  std::vector<Touch> Step(float seconds, const std::vector<Pin>& pins);

 private:
  /// Lets us amend the contacts between finding and solving them.
  struct BulletWorld : btDiscreteDynamicsWorld {
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
    void performDiscreteCollisionDetection() override;
    void saveKinematicState(btScalar) override {}  // Their velocities are set from outside.
    std::vector<Touch> touches;
  };

  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  BulletWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

}  // namespace kb::physics
