#include "engine/physics/internal/hinges.h"

#include <cmath>

namespace kb::physics {
namespace {

constexpr float kSettledAngle = 1e-4f;  // rad; a hung body this near its rest may sleep
constexpr float kSettledSpin = 1e-3f;   // rad/s
constexpr float kSettledSpeed = 1e-3f;  // m/s
constexpr float kTiny = 1e-6f;          // below this a turning has no axis to speak of

/// A turning as one vector: about its axis, as long as its angle in radians.
Vec3 TurningOf(Quat q) {
  if (q.w < 0) q = -q;
  const Vec3 axis(q.x, q.y, q.z);
  const float sine = glm::length(axis);
  return sine < kTiny ? axis * 2.0f : axis * (2 * std::atan2(sine, q.w) / sine);
}

Quat Turned(Vec3 turning) {
  const float angle = glm::length(turning);
  if (angle < kTiny) return glm::normalize(Quat(1, turning.x / 2, turning.y / 2, turning.z / 2));
  return glm::angleAxis(angle, turning / angle);
}

Vec3 VelocityAt(const Body& body, Vec3 velocity, Vec3 spin, Vec3 point) {
  return velocity + glm::cross(spin, point - FromBullet(body.rigid.getCenterOfMassPosition()));
}

}  // namespace

Hinge Hang(Body& a, Body& b, Vec3 onA, Vec3 onB, Quat rest) {
  Hinge hinge{a, b, onA, onB, rest};
  const Vec3 pivot = FromBullet(b.Pose()(ToBullet(onB)));
  // The component's velocities: they hold what the game has written since the last step, which is no swing.
  hinge.spin = b.component.angularVelocity;
  hinge.pivotVelocity = VelocityAt(b, b.component.velocity, hinge.spin, pivot);
  return hinge;
}

void Swing(const Hinge& hinge, Seconds step) {
  Body& a = hinge.a;
  const Body& b = hinge.b;
  const btTransform leader = b.Pose();
  const Quat leaderTurn = FromBullet(leader.getRotation());
  const Vec3 pivot = FromBullet(leader(ToBullet(hinge.onB)));
  const Vec3 spin = FromBullet(b.rigid.getAngularVelocity());
  const Vec3 pivotVelocity = VelocityAt(b, FromBullet(b.rigid.getLinearVelocity()), spin, pivot);
  // What is not a number would stay for good, since the body's own turning feeds the next step.
  const bool sound = step > 0 && std::isfinite(step) && IsFinite(leaderTurn) && IsFinite(pivot) &&
                     IsFinite(spin) && IsFinite(pivotVelocity) && IsFinite(hinge.spin) &&
                     IsFinite(hinge.pivotVelocity);
  if (!sound) return;

  // Worked in a's own axes as the step began. Bullet has not moved it, and b's start is its current place.
  const Quat started = FromBullet(a.rigid.getWorldTransform().getRotation());
  const Quat toOwn = glm::inverse(started);
  const Vec3 angle = TurningOf(glm::inverse(b.current.rotation * hinge.rest) * started);
  const Vec3 turning = toOwn * (FromBullet(a.rigid.getAngularVelocity()) - hinge.spin);
  // Seen from b, the body is thrown against the way b's anchor speeds up, and turns against b's own turning.
  const Vec3 thrown = toOwn * ((pivotVelocity - hinge.pivotVelocity) / step);
  const Vec3 spunUp = toOwn * ((spin - hinge.spin) / step);

  const float mass = a.rigid.getInvMass() > 0 ? 1 / a.rigid.getInvMass() : 0;
  const Vec3 arm = FromBullet(a.centre) - hinge.onA;
  const Vec3 torque = -mass * glm::cross(arm, thrown);
  const Vec3 inverseInertia = FromBullet(a.rigid.getInvInertiaDiagLocal());
  Vec3 angleAfter{0}, turningAfter{0};
  for (int axis = 0; axis < 3; ++axis) {
    if (hinge.limit[axis] <= 0 || inverseInertia[axis] <= 0) continue;  // Locked.
    const float inertia = 1 / inverseInertia[axis] + mass * (glm::dot(arm, arm) - arm[axis] * arm[axis]);
    const float spring = hinge.stiffness[axis] / inertia;
    const float damper = hinge.damping[axis] / inertia;
    // The spring and damper are taken at the step's end, so that no stiffness or step makes the swing grow.
    // An underdamped spring still swings past its rest before it settles.
    float rate = (turning[axis] + step * (torque[axis] / inertia - spunUp[axis] - spring * angle[axis])) /
                 (1 + step * damper + step * step * spring);
    float reached = angle[axis] + step * rate;
    if (std::abs(reached) > hinge.limit[axis]) {
      reached = std::copysign(hinge.limit[axis], reached);
      if (rate * reached > 0) rate = 0;
    }
    angleAfter[axis] = reached;
    turningAfter[axis] = rate;
  }

  const Quat turn = glm::normalize(leaderTurn * hinge.rest * Turned(angleAfter));
  const Vec3 origin = pivot - turn * hinge.onA;
  a.SetPose(ToBullet(origin, turn));
  const bool settled = glm::length(angleAfter) < kSettledAngle && glm::length(turningAfter) < kSettledSpin;
  const bool leaderStill =
      b.IsKinematic() ? glm::length(pivotVelocity) < kSettledSpeed && glm::length(spin) < kSettledSpin
                      : !b.rigid.isActive();
  if (settled && leaderStill) {
    a.rigid.setLinearVelocity(kZero);
    a.rigid.setAngularVelocity(kZero);
    a.rigid.setActivationState(ISLAND_SLEEPING);
    return;
  }
  const Vec3 spinAfter = spin + turn * turningAfter;
  a.rigid.setAngularVelocity(ToBullet(spinAfter));
  a.rigid.setLinearVelocity(ToBullet(pivotVelocity + glm::cross(spinAfter, turn * arm)));
}

}  // namespace kb::physics
