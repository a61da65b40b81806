/*
 * Four arrow inputs become a speed and a turning rate on each physics step. After each frame the
 * camera is placed on its boom, pulled in at once by a wall and let out again gradually.
 */
#include "vehicle/demo/walker.h"

#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/object.h"

namespace kb {
namespace {

constexpr float kJoggingSpeed = 4.5f;  // m/s
constexpr float kBackwardsShare = 0.5f;
constexpr Degrees kTurnRate = 150;                            // a second
constexpr float kBoomLength = 4.2f, kCameraClearance = 0.3f;  // m
constexpr float kBoomReturnRate = 4;                          // a second

}  // namespace

void Walker::OnEnable() { Owner().Get<RigidBody>()->velocity = Vec3(0); }

void Walker::OnPhysicsStep() {
  RigidBody& body = *Owner().Get<RigidBody>();
  const float pace = forward->input - back->input * kBackwardsShare;
  // The vertical speed is carried over, or the figure could not fall properly. Forward alone gives
  // 4.5 m/s, back alone -2.25.
  body.velocity = body.Rotation() * kForward * (pace * kJoggingSpeed) + kUp * body.velocity.y;
  body.angularVelocity = kUp * glm::radians(kTurnRate) * (right->input - left->input);
  animator->SetFloat(kPaceParameter, pace);
}

void Walker::OnAfterFrame() {
  Object& camera = *cameraBoom->Children().front();
  const auto wall =
      Service<Physics>().SphereCast(cameraBoom->Position(), kCameraClearance, -cameraBoom->Forward(),
                                    kBoomLength, {.ignoredBody = Owner().Get<RigidBody>()});
  // Only the way out is eased: from 2 m, a frame of 1/60 s reaches about 2.15 m.
  const float eased = Lerp(-camera.LocalPosition().z, kBoomLength, kBoomReturnRate * Time().delta);
  camera.SetLocalPosition(-kForward * std::min(eased, wall ? wall->distance : kBoomLength));
}

}  // namespace kb
