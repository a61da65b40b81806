// Lets physics move an object, with the colliders on it and below it as one solid.
#pragma once

#include <memory>
#include <optional>

#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/signal.h"

namespace kb {

namespace physics {
struct Body;
class Simulation;
}  // namespace physics

enum class ForceMode {
  kForce,           ///< N, for one step.
  kAcceleration,    ///< m/s^2, for one step, whatever the mass.
  kImpulse,         ///< N s.
  kVelocityChange,  ///< m/s, whatever the mass.
};

/// The fields may be written at any time; each step reads them.
///
/// During physics steps the object stands where the body is. For the rest of the frame it stands between the
/// last two steps, to be drawn smoothly. Moving the object moves the body and sets off the triggers on the
/// straight way there, unless it goes so far that it can only be a teleport.
class RigidBody : public Component {
 public:
  RigidBody();
  ~RigidBody() override;

  /// The enabled body on `object` or nearest above it, or null.
  static RigidBody* Carrying(const Object& object);

  float mass = 1;                    ///< kg
  float drag = 0;                    ///< The share of the velocity lost in a second, whatever the mass.
  float angularDrag = 0.05f;         ///< The same for turning.
  float maxAngularVelocity = 7;      ///< rad/s
  std::optional<Vec3> centerOfMass;  ///< m along the object's axes, unscaled. None: amid the colliders.
  Vec3 inertiaBox{1};                ///< m: without solid colliders, it turns as a box of this size would.
  bool useGravity = true;
  bool isKinematic = false;  ///< Moved through its object only. It pushes other bodies and is never pushed.
  bool interpolate = true;
  float longestSweep = 30;  ///< m; moving its object further than this between two steps is a teleport.
  glm::bvec3 lockPosition{false};  ///< Along the world's axes.
  glm::bvec3 lockRotation{false};  ///< About the world's axes.

  Vec3 velocity{0};         ///< m/s, of the centre of mass.
  Vec3 angularVelocity{0};  ///< rad/s

  /// These act in the next step only. "Relative" is along the body's own axes; points are in the world.
  void AddForce(Vec3 force, ForceMode mode = ForceMode::kForce);
  void AddRelativeForce(Vec3 force, ForceMode mode = ForceMode::kForce);
  void AddForceAtPosition(Vec3 force, Vec3 point, ForceMode mode = ForceMode::kForce);
  void AddTorque(Vec3 torque, ForceMode mode = ForceMode::kForce);
  void AddRelativeTorque(Vec3 torque, ForceMode mode = ForceMode::kForce);
  /// Pushes the centre of mass away from `origin`, fading linearly to nothing at `radius` (0: no fading).
  /// `lift` aims the push as if it came from that many metres lower.
  void AddExplosionForce(float force, Vec3 origin, float radius, float lift = 0,
                         ForceMode mode = ForceMode::kForce);

  /// Puts it elsewhere without passing what lies between, forgetting its contacts. It keeps its velocity.
  void Teleport(Vec3 position, Quat rotation);
  Signal<Vec3> teleported;  ///< Tells how far that moved it.

  /// Where it is, as opposed to where it is drawn.
  Vec3 Position() const;
  Quat Rotation() const;
  Vec3 WorldCenterOfMass() const;

  /// A body that has been at rest for two seconds sleeps until it is pushed, moved or loses its support.
  bool IsSleeping() const;

  void OnEnable() override;
  void OnDisable() override;
  void OnMoved() override;

 private:
  friend class physics::Simulation;

  std::unique_ptr<physics::Body> body;  ///< While it is enabled.
};

}  // namespace kb
