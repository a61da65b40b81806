// Keeps the scene's colliders and bodies and their simulated counterparts in step, and runs each step.
//
// Changes made by the game are only noted; they are carried out together before the next step or cast.
#pragma once

#include <vector>

#include "engine/physics/internal/contacts.h"
#include "engine/physics/internal/dynamics.h"
#include "engine/physics/internal/hinges.h"
#include "engine/physics/internal/space.h"
#include "engine/physics/internal/triggers.h"

namespace kb {
class ConfigurableJoint;
}

namespace kb::physics {

class Simulation {
 public:
  static Simulation& Current();
  /// Null while the component is not live.
  static Body* BodyOf(const RigidBody& component) { return component.body.get(); }

  void Add(Collider& collider);
  void Remove(Collider& collider);
  void Rebuild(Collider& collider);
  void NoteMove(Collider& collider);
  void Forget(const Collider& collider);

  void Add(RigidBody& component);
  void Remove(RigidBody& component);
  void NoteMove(RigidBody& component);

  /// Carries out the changes noted so far.
  void CatchUp();
  /// Carries out the moves of colliders and bodies noted so far, which are all that a cast can see. A body's
  /// change of mass, centre or shape waits for the next step.
  void CatchUpMoves();
  void Step(Seconds step, Vec3 gravity);
  /// Puts each object between its body's last two poses: at 1, where the body is.
  void ShowBodies(float blend);

  const Space& Fixtures() const { return space; }

 private:
  void Queue(Collider& collider);
  void CatchUp(Collider& collider);
  void CatchUp(Body& body);
  void CreateFixture(Collider& collider, Body* body);
  void MoveFixture(Fixture& fixture, const btTransform& pose, bool swept);
  void MoveFixtures(Body& body, bool swept);
  void WakeBodiesAround(const Fixture& fixture);
  std::vector<Pin> GatherPins();
  std::vector<Hinge> GatherHinges();
  void PassOn(ConfigurableJoint& joint, Body& own, Body& connected, bool joining);
  void Accelerate(Seconds step, Vec3 gravity, const std::vector<Hinge>& hinges);
  void AdoptStep(Body& body);

  Dynamics dynamics;
  Space space;
  Triggers triggers;
  Contacts contacts;

  std::vector<Body*> bodies;  ///< Oldest first.
  std::vector<Body*> hung;    ///< Taken out of Bullet's world by their joints.
  std::vector<Ref<Collider>> queue;
  Id lastId = 0;
  bool showing = false;  ///< Objects are being moved by the simulation, not by the game.
};

}  // namespace kb::physics
