// A sprung, driven, braked and steered wheel that carries the RigidBody above it.
#pragma once

#include <memory>

#include "engine/physics/collider.h"
#include "engine/physics/friction_curve.h"

namespace kb {

namespace physics {
class Wheel;
}

/// The spring is preloaded with the wheel's share of the car, so the car rests at the target however stiff
/// the spring and however long the travel.
struct Suspension {
  float distance = 0.12f;  ///< m of travel.
  float spring = 35'000;   ///< N/m
  float damper = 4'500;    ///< N s/m
  float target = 0.5f;     ///< 0 is fully extended, 1 fully compressed.
};

/// All zero while the wheel is in the air.
struct WheelHit {
  Vec3 point{0};
  Vec3 normal{0};
  Ref<Collider> collider;
  std::shared_ptr<PhysicsMaterial> material;
  float force = 0;         ///< N of load.
  float forwardSlip = 0;   ///< Positive in forward wheelspin, -1 when locked.
  float sidewaysSlip = 0;  ///< Positive when sliding to the right.
};

/// The fields may be written at any time, and persist. The wheel takes its axes from the body, so tilting its
/// object for camber changes nothing. It is a ray, not a solid: nothing else touches it, and it does not push
/// the bodies it stands on.
class WheelCollider : public Component {
 public:
  Vec3 center{0};        ///< The top of the travel, from the object.
  float radius = 0.34f;  ///< m. Like `center` and the travel, it is scaled with the object.
  Suspension suspension;
  float mass = 20;            ///< kg; it only resists spinning.
  float dampingRate = 0.25f;  ///< N m against each rad/s of spin.
  FrictionCurve forwardFriction;
  FrictionCurve sidewaysFriction{.extremumSlip = 0.2f, .asymptoteSlip = 0.5f, .asymptoteValue = 0.75f};
  /// Newtons for each newton of load, forward and sideways together, whatever the curves allow: a steep curve
  /// then grips at a small slip without cornering harder than a road car.
  float mostGrip = 1.1f;
  /// Metres up from the base of the wheel, where the tyre meets the ground, along the suspension, of the
  /// point at which the tyre's grip pushes the body; the spring always pushes at that contact. At 0 the grip
  /// pushes there too, as a bare tyre does; higher brings it towards the centre of mass, and the body rolls
  /// and pitches less. Like the radius, it is scaled with the object.
  float forceAppPointDistance = 0;

  float motorTorque = 0;   ///< N m, positive forward.
  float brakeTorque = 0;   ///< N m. It stops the wheel and holds it, and never turns it back.
  Degrees steerAngle = 0;  ///< Positive to the right.

  float Rpm() const { return spin * 60 / (2 * kPi); }
  bool IsGrounded() const { return grounded; }
  const WheelHit& GroundHit() const { return hit; }
  /// Metres that the hub hangs below the top of the travel.
  float Extension() const { return extension; }

  void OnDisable() override;

 private:
  friend class physics::Wheel;

  float spin = 0;  ///< rad/s
  float extension = 0;
  bool grounded = false;
  WheelHit hit;
  float lastBrakeTorque = 0;  ///< These two are as of the last step, and a change wakes the car.
  float lastRideHeight = 0;
};

}  // namespace kb
