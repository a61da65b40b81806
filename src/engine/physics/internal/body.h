// What the simulation keeps for each collider and each rigid body.
#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvt.h>
#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/internal/shape.h"
#include "engine/physics/rigid_body.h"

namespace kb {
class Collider;
class WheelCollider;
}  // namespace kb

namespace kb::physics {

/// Handed out in the order of arrival and never again. Events are ordered by these, never by addresses.
using Id = uint64_t;

struct Body;

/// A collider's shape, placed in the world.
struct Fixture {
  Fixture(Collider& collider, const Geometry& geometry, Vec3 scale, bool mustBeConvex)
      : collider(collider), shape(geometry, scale, mustBeConvex), scale(scale) {}

  btDbvtVolume BoundsAt(const btTransform& place) const;

  Collider& collider;
  Shape shape;
  Vec3 scale;
  Id id = 0;
  Id owner = 0;  ///< Shared by the fixtures of one body or, without a body, of one object.
  Body* body = nullptr;
  bool isTrigger = false;
  float friction = 0;
  float bounce = 0;

  btTransform local = btTransform::getIdentity();  ///< From the body's origin; from the world's without one.
  btTransform pose = btTransform::getIdentity();
  btVector3 sweep = kZero;  ///< The way it has come since triggers were last tested.
  bool moved = false;       ///< Since triggers were last tested.

  btDbvtNode* leaf = nullptr;
  std::unique_ptr<btCollisionObject> standalone;  ///< Only for a solid without a body.
};

struct Placement {
  Vec3 position{0};
  Quat rotation{1, 0, 0, 0};
  bool operator==(const Placement&) const = default;
};

/// Forces or torques gathered for the next step.
class Load {
 public:
  Vec3& operator[](ForceMode mode) { return sums[static_cast<int>(mode)]; }
  /// Empties it, giving the change of velocity it makes in one step.
  btVector3 Take(Seconds step, const btMatrix3x3& inverseMass);

 private:
  std::array<Vec3, 4> sums{};
};

struct Body {
  Body(RigidBody& component, Id id);

  /// Of the object. Bullet's own transform sits at the centre of mass.
  btTransform Pose() const;
  void SetPose(const btTransform& pose);

  /// Where it is once the simulation has caught up with the game's moves.
  const Placement& Intended() const { return requested ? *requested : current; }
  void RequestTeleport(const Placement& goal);

  /// Whether the fixtures, or the fields that Reshape reads, have changed.
  bool NeedsReshape() const;
  /// Brings the compound shape, the mass, its centre and the inertia up to date.
  void Reshape();

  /// Before a step: hands Bullet the component's velocities, changed by gravity, forces and drag. The drag,
  /// the locks and the spin limit act on its turning against `carriedSpin`, that of whatever carries it.
  void Accelerate(Seconds step, Vec3 gravity, Vec3 carriedSpin = Vec3(0));
  /// After a step: slows a spin that the solver has taken beyond the limit.
  void LimitSpin(Seconds step);

  bool IsKinematic() const { return rigid.getInvMass() == 0; }
  /// Awake, and moved by physics.
  bool IsFree() const { return !IsKinematic() && rigid.isActive(); }
  btVector3 VelocityAt(const btVector3& point) const {
    return rigid.getVelocityInLocalPoint(point - rigid.getCenterOfMassPosition());
  }

  RigidBody& component;
  Id id;
  Load push;
  Load twist;
  std::vector<WheelCollider*> wheels;  ///< Gathered at the start of each step, and used up in it.

  std::vector<Fixture*> fixtures;
  std::vector<Fixture*> solids;  ///< In the order of the compound's children.
  bool fixturesChanged = true;
  float shapedMass = 0;  ///< 0 is kinematic.
  std::optional<Vec3> shapedCentre;
  Vec3 shapedBox{0};
  btVector3 centre = kZero;  ///< Of mass, from the object's origin.
  btCompoundShape compound{/*enableDynamicAabbTree=*/false};
  btRigidBody rigid{1, nullptr, &compound};
  btTransform stepStart = btTransform::getIdentity();  ///< Bullet's transform before the latest step.

  Placement previous;  ///< Before the latest step.
  Placement current;
  Placement shown;                     ///< Where the object reads back, as last seen.
  std::optional<Placement> given;      ///< Where the simulation last put the object, while it stays there.
  bool placing = false;                ///< The simulation is putting the object there.
  std::optional<Placement> requested;  ///< By the game, and not yet carried out.
  bool teleporting = false;            ///< That request is a teleport.
  int teleports = 0;
  bool hung = false;  ///< On a joint, which moves it instead of Bullet.
  /// The component's velocities as the latest step left them. Any difference was written by the game.
  Vec3 leftVelocity{0};
  Vec3 leftSpin{0};
};

}  // namespace kb::physics
