// Hung bodies: each one swings on springs against the body that carries it, and nothing else moves it.
//
// A hung body is kept out of Bullet's world and stepped here by hand, after its leader has moved. It has only
// its turning against the leader to work out, which a few sums per axis do, where Bullet's solver would take
// a constraint, a stand-in for the leader and a body of its own every step.
#pragma once

#include "engine/physics/internal/body.h"

namespace kb::physics {

/// Two points, each from its body's origin and unscaled, held together, and a turning of `a` against `b`
/// that stays within `limit` radians each way about each of a's own axes and is sprung back towards `rest`.
/// Only `a` is moved by it: `b` leads.
struct Hinge {
  Body &a, &b;
  Vec3 onA{0}, onB{0};
  Quat rest{1, 0, 0, 0};  ///< Of a, in b's axes.
  Vec3 limit{0};          ///< 0 locks an axis.
  Vec3 stiffness{0};      ///< N m a radian.
  Vec3 damping{0};        ///< N m s a radian.
  /// Of b's anchor and of b, as the step begins, before its forces; what b gains in the step swings a.
  Vec3 pivotVelocity{0};
  Vec3 spin{0};
};

/// Gives the hinge's start of step from where its bodies are now.
Hinge Hang(Body& a, Body& b, Vec3 onA, Vec3 onB, Quat rest);

/// Once b has made its step and been corrected: turns a on its springs by what b's change of motion does to
/// it, and puts it back on b's anchor. A leader that sleeps, or a kinematic one that stands still, lets a
/// settled body sleep too. A step or a leader's motion that is not a number leaves a as it was.
void Swing(const Hinge& hinge, Seconds step);

}  // namespace kb::physics
