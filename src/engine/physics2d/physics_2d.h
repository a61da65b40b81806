// The simulation of flat bodies, which runs apart from the world's own physics, in the x-y plane. Each body
// is pinned at its object's origin and can only turn; positive is anticlockwise.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/signal.h"
#include "engine/scene/system.h"

class b2Body;

namespace kb {

/// A shape of the body on its own object or on an ancestor, in its object's space.
class Collider2D : public Component {
 public:
  float radius = 0;
  std::vector<Vec2> corners;  ///< Of a convex outline; without any, it is a disc.

  // Each is given the other collider, after the step.
  Signal<Collider2D&> contactBegan, contactStays, contactEnded;
};

class RigidBody2D : public Component {
 public:
  // These two are read when it is created.
  float inertia = 1;             ///< kg m².
  std::optional<Degrees> swing;  ///< How far it can turn either way.

  float angularDrag = 0;  ///< The share of its speed that it loses in a second.
  bool locked = false;    ///< Nothing can turn it.

  /// Newton metres, for the next step.
  void AddTorque(float torque);
  /// Degrees a second.
  float AngularVelocity() const;
  float LinearSpeed() const;
  /// In 0..360.
  Degrees Angle() const;
  /// Puts it at rest at that angle.
  void Rest(Degrees angle);

  void OnCreate() override;
  void OnDestroy() override;

 private:
  friend class Physics2D;

  b2Body* body = nullptr;  ///< The simulation owns it.
};

class Physics2D : public System {
 public:
  /// While off, flat bodies stand still. It outlasts a change of scene: whoever turns it off turns it on
  /// again.
  bool autoSimulation = true;

  Physics2D();
  ~Physics2D() override;

  void StepPhysics(Seconds step) override;

 private:
  friend class RigidBody2D;
  struct Simulation;

  std::unique_ptr<Simulation> simulation;
};

}  // namespace kb
