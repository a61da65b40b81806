#include "vehicle/camera/wall_protection.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "vehicle/camera/follow_camera.h"

namespace kb {
namespace {

/// A critically damped step towards `goal` that takes about `time` to get there.
float SmoothDamp(float current, float goal, float& velocity, Seconds time, Seconds dt) {
  const float rate = 2 / std::max(time, 1e-4f);
  const float gap = current - goal, pull = (velocity + rate * gap) * dt, decay = std::exp(-rate * dt);
  velocity = (velocity - rate * pull) * decay;
  return goal + (gap + pull) * decay;
}

}  // namespace

void Vexa_ProtectCameraFromWallClip30::OnFirstFrame() {
  VexaCam = Owner().Get<Vexa_Camera30>();
  if (VexaCam) m_OriginalDist = m_CurrentDist = glm::length(VexaCam->cam->Owner().LocalPosition());
}

void Vexa_ProtectCameraFromWallClip30::OnAfterFrame() {
  using enum Vexa_Camera30::CameraMode;
  if (!VexaCam) return;
  Object& camera = VexaCam->cam->Owner();
  if (const auto mode = VexaCam->cameraMode; mode == FPS || mode == WHEEL || mode == TOP) {
    camera.SetLocalPosition(Vec3(0));
    return;
  }
  const std::optional<float> obstacle = Probe();
  protecting = obstacle.has_value();
  const float goal = obstacle.value_or(m_OriginalDist);
  const Seconds time = m_CurrentDist > goal ? clipMoveTime : returnTime;
  m_CurrentDist = SmoothDamp(m_CurrentDist, goal, m_MoveVelocity, time, Time().delta);
  m_CurrentDist = std::min(std::max(m_CurrentDist, closestDistance), m_OriginalDist);
  camera.SetLocalPosition(-kForward * m_CurrentDist);
}

std::optional<float> Vexa_ProtectCameraFromWallClip30::Probe() const {
  const Vec3 pivot = VexaCam->pivot->Position(), back = -VexaCam->pivot->Forward();
  const float radius = sphereCastRadius;
  // A sphere misses a wall that it already touches at the start; a ray from further forward finds that one.
  const auto cast = [&](const CastFilter& filter) {
    Physics& physics = Service<Physics>();
    const auto hit = physics.SphereCast(pivot - back * radius, radius, back, m_OriginalDist + radius, filter);
    return hit ? hit : physics.Raycast(pivot - back * (2 * radius), back, m_OriginalDist - radius, filter);
  };
  std::optional<CastHit> hit = cast({});
  if (const RigidBody* body = hit ? hit->collider->Body() : nullptr;
      body && body->Owner().tag == dontClipTag) {
    hit = cast({.ignoredBody = body});
  }
  if (!hit) return std::nullopt;
  // Short of the surface, or the near plane would cut into it.
  return glm::dot(hit->point - pivot, back) - radius;
}

}  // namespace kb
