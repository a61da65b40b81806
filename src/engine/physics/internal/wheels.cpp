#include "engine/physics/internal/wheels.h"

#include "engine/scene/object.h"

namespace kb::physics {
namespace {

constexpr int kMostPasses = 10;
constexpr float kSettled = 1e-4f;  // m/s; a pass that changes no contact's speed by more is the last
constexpr int kBisections = 18;
constexpr float kSlowestReference = 3;   // m/s; slip means nothing at rest
constexpr float kStickingSpeed = 0.5f;   // m/s below which a tyre holds without slipping
constexpr float kBumpStopRecovery = 1;   // m/s at most, out of a suspension pressed beyond its travel
constexpr float kLeastSideShare = 0.1f;  // of side grip, left to a spinning or locked wheel
// How fast side grip goes as a wheel spins or locks beyond its curve's extremum: a locked rear lets the
// handbrake swing the tail.
constexpr float kSlipTrade = 4;
constexpr float kTurningRpm = 3;
constexpr float kLeastYieldShare = 0.1f;  // of the yield of a push through the centre of mass

/// One direction in which a wheel pushes its body, and the impulse given along it so far.
class Thrust {
 public:
  Thrust() = default;
  /// Measured at `point`, where the tyre meets the ground, and pushing the body at `pushedAt`.
  Thrust(btRigidBody& body, const btVector3& point, const btVector3& pushedAt, const btVector3& direction,
         const btVector3& groundVelocity)
      : body(&body),
        direction(direction),
        lever((point - body.getCenterOfMassPosition()).cross(direction)),
        pushLever((pushedAt - body.getCenterOfMassPosition()).cross(direction)),
        groundSpeed(groundVelocity.dot(direction)),
        yield(YieldOf(body, lever, pushedAt, direction)) {}
  Thrust(btRigidBody& body, const btVector3& point, const btVector3& direction,
         const btVector3& groundVelocity)
      : Thrust(body, point, point, direction, groundVelocity) {}

  float Impulse() const { return impulse; }
  /// The m/s gained from each N s.
  float Yield() const { return yield; }
  /// Of the contact point over the ground.
  float Speed() const {
    return body->getLinearVelocity().dot(direction) + body->getAngularVelocity().dot(lever) - groundSpeed;
  }
  /// The speed there would be without this thrust.
  float FreeSpeed() const { return Speed() - impulse * yield; }
  /// The m/s that the last `Set` gave or took.
  float Correction() const { return correction; }

  void Set(float total) {
    correction = std::abs(total - impulse) * yield;
    body->applyCentralImpulse(direction * (total - impulse));
    body->applyTorqueImpulse(pushLever * (total - impulse));
    impulse = total;
  }

 private:
  /// The m/s that each N s given at `pushedAt` adds to the speed at the contact, whose lever is `lever`. A
  /// push far above the centre of mass could tilt the contact back against it, but the solver needs a contact
  /// that gives way to its push, so it is never less than a share of what the push alone gives.
  static float YieldOf(const btRigidBody& body, const btVector3& lever, const btVector3& pushedAt,
                       const btVector3& direction) {
    const btVector3 turn =
        (lever * body.getInvInertiaTensorWorld()).cross(pushedAt - body.getCenterOfMassPosition());
    return std::max(body.getInvMass() + direction.dot(turn), body.getInvMass() * kLeastYieldShare);
  }

  btRigidBody* body = nullptr;
  btVector3 direction = kZero;
  btVector3 lever = kZero;
  btVector3 pushLever = kZero;
  float groundSpeed = 0;
  float yield = 0;
  float impulse = 0;
  float correction = 0;
};

/// The impulse that `curve` gives, under the impulse `load`, at the slip `slipAfter(impulse)`. The slip must
/// fall as the impulse grows. `sticking` is the grip there is without any slip.
template <class Slip>
float TyreImpulse(const FrictionCurve& curve, float load, float sticking, Slip slipAfter) {
  const auto solve = [&](float slipCap) {
    float high = curve.MostGrip() * load;
    float low = -high;
    for (int i = 0; i < kBisections; ++i) {
      const float guess = (low + high) / 2;
      const float slip = slipAfter(guess);
      const float grip = std::max(sticking, curve.Grip(std::min(std::abs(slip), slipCap)));
      (std::copysign(grip * load, slip) > guess ? low : high) = guess;
    }
    return (low + high) / 2;
  };
  // Beyond the extremum there can be a second answer; a tyre that is able to grip does.
  const float gripping = solve(curve.extremumSlip);
  return std::abs(slipAfter(gripping)) <= curve.extremumSlip ? gripping : solve(INFINITY);
}

/// Of the wheel's object above the ground, at rest.
float RideHeight(const WheelCollider& wheel) {
  return wheel.radius + (1 - wheel.suspension.target) * wheel.suspension.distance - wheel.center.y;
}

/// Each wheel's share of the car: as even as will balance it about its centre of mass.
std::vector<float> WeightShares(const std::vector<Vec2>& places) {
  constexpr float kInLine = 1e-4f;  // m^2; keeps wheels in one line solvable
  const float even = 1.0f / places.size();
  Vec2 middle{0};
  for (Vec2 place : places) middle += place * even;
  glm::mat2 spread(kInLine);
  for (Vec2 place : places) spread += glm::outerProduct(place - middle, place - middle);
  const Vec2 lean = glm::inverse(spread) * -middle;
  std::vector<float> shares;
  shares.reserve(places.size());
  for (Vec2 place : places) shares.push_back(std::max(0.0f, even + glm::dot(lean, place - middle)));
  return shares;
}

}  // namespace

/// One wheel during one step.
class Wheel {
 public:
  Wheel(WheelCollider& collider, Body& body, Seconds step) : collider(collider), body(body), step(step) {
    const Object& car = body.component.Owner();
    const float scale = std::abs(collider.Owner().Scale().y);
    mount = ToBullet(glm::inverse(car.Rotation()) * (collider.Owner().Position() - car.Position()) +
                     collider.center * scale);
    radius = std::max(collider.radius * scale, kSmallest);
    travel = std::max(collider.suspension.distance * scale, 0.0f);
    gripRise = collider.forceAppPointDistance * scale;
    inertia = std::max(collider.mass * radius * radius / 2, kSmallest);
  }

  static bool IsAstir(const WheelCollider* wheel) {
    return std::abs(wheel->Rpm()) > kTurningRpm ||
           std::abs(wheel->motorTorque) > std::abs(wheel->brakeTorque) ||
           wheel->brakeTorque < wheel->lastBrakeTorque || RideHeight(*wheel) != wheel->lastRideHeight;
  }

  /// Seen from above, from the centre of mass.
  Vec2 Place() const { return {mount.x() - body.centre.x(), mount.z() - body.centre.z()}; }

  void FindGround(const Space& space, float sprungWeight) {
    const btTransform pose = body.Pose();
    const btVector3 up = pose.getBasis().getColumn(1);
    const btVector3 top = pose(mount);
    const auto ground = space.CastRay(top, top - up * (travel + radius),
                                      [this](const Fixture& f) { return !f.isTrigger && f.body != &body; });
    const btVector3 axle = pose.getBasis() * ToBullet(FromEuler({0, collider.steerAngle, 0}) * kRight);
    collider.grounded = ground && !axle.cross(ground->normal).fuzzyZero();
    collider.extension = travel;
    collider.hit = {};
    if (!collider.grounded) return;

    Collider& surface = ground->fixture->collider;
    collider.hit = {FromBullet(ground->point), FromBullet(ground->normal), surface, surface.material};
    room = ground->fraction * (travel + radius) - radius;
    collider.extension = std::max(room, 0.0f);
    springForce =
        sprungWeight + collider.suspension.spring * ((1 - collider.suspension.target) * travel - room);

    const Body* under = ground->fixture->body;
    const btVector3 groundVelocity = under && under->IsKinematic() ? under->VelocityAt(ground->point) : kZero;
    const btVector3 ahead = axle.cross(ground->normal).normalized();
    const btVector3 gripPoint = ground->point + up * gripRise;
    lift = Thrust(body.rigid, ground->point, ground->normal, groundVelocity);
    drive = Thrust(body.rigid, ground->point, gripPoint, ahead, groundVelocity);
    side = Thrust(body.rigid, ground->point, gripPoint, ground->normal.cross(ahead), groundVelocity);
    referenceSpeed = std::max(std::abs(drive.Speed()), kSlowestReference);
    // Gravity's pull of this one step is no sign of motion.
    const btVector3 before = ToBullet(body.component.velocity) - groundVelocity;
    stickiness = Clamp01(1 - before.length() / kStickingSpeed);
  }

  /// The spring and damper act on the speed at the end of the step, which keeps any stiffness stable.
  void SolveSuspension() {
    if (!collider.grounded) return;
    const float resistance = (collider.suspension.damper + collider.suspension.spring * step) * step;
    const float sprung =
        (springForce * step - resistance * lift.FreeSpeed()) / (1 + resistance * lift.Yield());
    const float slowest = std::min(-room / step, kBumpStopRecovery);
    const float stopped = (slowest - lift.FreeSpeed()) / lift.Yield();
    lift.Set(std::max({0.0f, sprung, stopped}));
  }

  void SolveTyre() {
    if (!collider.grounded) return;
    const FrictionCurve& forward = collider.forwardFriction;
    const FrictionCurve& sideways = collider.sidewaysFriction;
    const float load = lift.Impulse();
    const float rolling = drive.FreeSpeed();
    const float sliding = side.FreeSpeed();
    const auto forwardSlip = [&](float impulse) {
      return (SpinAfter(impulse) * radius - rolling - impulse * drive.Yield()) / referenceSpeed;
    };
    const auto slipToTheLeft = [&](float impulse) {
      return -(sliding + impulse * side.Yield()) / referenceSpeed;
    };
    const float along = TyreImpulse(forward, load, stickiness * forward.MostGrip(), forwardSlip);

    // A tyre that spins or is locked has little left to corner with.
    const float excess = std::abs(forwardSlip(along)) / std::max(forward.extremumSlip, kSmallest) - 1;
    const float sideShare =
        std::max(kLeastSideShare, 1 / std::hypot(1.0f, kSlipTrade * std::max(excess, 0.0f)));
    const float across =
        TyreImpulse(sideways, load * sideShare, stickiness * sideways.MostGrip(), slipToTheLeft);

    // Both directions draw on one grip, and together never pass the wheel's limit.
    const auto used = [load](float impulse, const FrictionCurve& curve) {
      return impulse == 0 ? 0 : impulse / (curve.MostGrip() * load);
    };
    const float demand = std::max({1.0f, std::hypot(used(along, forward), used(across, sideways)),
                                   load > 0 ? std::hypot(along, across) / (collider.mostGrip * load) : 1.0f});
    drive.Set(along / demand);
    side.Set(across / demand);
  }

  bool IsSettled() const {
    return std::max({lift.Correction(), drive.Correction(), side.Correction()}) < kSettled;
  }

  void Finish() {
    collider.lastBrakeTorque = collider.brakeTorque;
    collider.lastRideHeight = RideHeight(collider);
    collider.spin = SpinAfter(drive.Impulse());
    if (!collider.grounded) return;
    collider.hit.force = lift.Impulse() / step;
    const float reference = std::max(std::abs(drive.Speed()), kSlowestReference);
    collider.hit.forwardSlip = (collider.spin * radius - drive.Speed()) / reference;
    collider.hit.sidewaysSlip = side.Speed() / reference;
  }

 private:
  static constexpr float kSmallest = 0.001f;

  /// The spin at the end of the step, if the tyre pushes the car forward with `impulse`.
  float SpinAfter(float impulse) const {
    const float momentum = collider.spin * inertia + collider.motorTorque * step - impulse * radius;
    const float braked = std::max(0.0f, std::abs(momentum) - std::abs(collider.brakeTorque) * step);
    return std::copysign(braked, momentum) / (inertia + collider.dampingRate * step);
  }

  WheelCollider& collider;
  Body& body;
  Seconds step;
  btVector3 mount;  ///< The top of the travel, from the body's origin along its axes.
  float radius;
  float travel;
  float gripRise;  ///< m from the contact up to the point at which the tyre pushes.
  float inertia;

  float room = 0;  ///< m left before the bump stop; negative beyond it.
  float springForce = 0;
  float referenceSpeed = kSlowestReference;
  float stickiness = 0;  ///< 1 at rest, 0 on the move.
  Thrust lift, drive, side;
};

void StepWheels(Body& body, const std::vector<WheelCollider*>& colliders, const Space& space, Seconds step,
                Vec3 gravity) {
  std::vector<Wheel> wheels;
  std::vector<Vec2> places;
  wheels.reserve(colliders.size());
  places.reserve(colliders.size());
  for (WheelCollider* collider : colliders)
    places.push_back(wheels.emplace_back(*collider, body, step).Place());
  const std::vector<float> shares = WeightShares(places);
  const float weight = body.shapedMass * glm::length(gravity);
  for (size_t i = 0; i < wheels.size(); ++i) wheels[i].FindGround(space, weight * shares[i]);

  for (int pass = 0; pass < kMostPasses; ++pass) {
    for (Wheel& wheel : wheels) wheel.SolveSuspension();
    for (Wheel& wheel : wheels) wheel.SolveTyre();
    if (std::ranges::all_of(wheels, &Wheel::IsSettled)) break;
  }
  for (Wheel& wheel : wheels) wheel.Finish();
}

bool AnyWheelAstir(const std::vector<WheelCollider*>& colliders) {
  return std::ranges::any_of(colliders, Wheel::IsAstir);
}

}  // namespace kb::physics
