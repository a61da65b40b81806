/*
 * Moves the two scene cameras that watch the car from outside, and resets the interpolation of an
 * anchor's body. Both watchers wait until KnowsCar has found the rig and its car. The fixed one
 * also needs canTrackNow; it writes its field of view straight into the rig and casts rays from
 * the car to decide when and where to stand next. The cinematic one circles round to the car's
 * nose and leaves its field of view for the rig to fetch.
 */
#include "vehicle/camera/camera_mounts.h"

#include "engine/physics/physics.h"
#include "engine/scene/world.h"
#include "vehicle/camera/follow_camera.h"
#include "vehicle/controller/car_controller.h"

namespace kb {
namespace {

std::optional<CastHit> CastFromCar(const Object& car, Vec3 direction, float distance) {
  // The ray starts inside the car, so the car's own body must not count as an obstacle.
  return Service<Physics>().Raycast(car.Position(), direction, distance,
                                    {.ignoredBody = RigidBody::Carrying(car)});
}

}  // namespace

Routine Vexa_HoodCamera30::FixShakeDelayed() {
  const Ref<RigidBody> body = Owner().Get<RigidBody>();
  // Interpolation goes off after one physics step and on again after the next. The body is checked
  // again after each wait, as it may be gone by then.
  for (const bool interpolate : {false, true}) {
    if (!body) co_return;
    co_await NextPhysicsStep();
    if (body) body->interpolate = interpolate;
  }
}

// Each call fills in one missing reference at most and still returns false, so callers start on a
// later frame.
bool WatchingCamera::KnowsCar() {
  if (vexaCamera && currentCar) return true;
  if (vexaCamera) {
    currentCar = vexaCamera->playerCar;
  } else {
    vexaCamera = World::Current().FindComponent<Vexa_Camera30>();
  }
  return false;
}

void Vexa_FixedCamera30::OnAfterFrame() {
  if (!canTrackNow || !KnowsCar()) return;
  CheckSight();
  const Seconds dt = Time().delta;
  const auto* controller = currentCar->GetInParents<Vexa_CarControllerV30>();
  const Vec3 travel = currentCar->Forward() * (controller ? controller->speed : 0);
  // Aims ahead of the car by a twentieth of its speed: 5 m at 100 km/h.
  smoothedPosition = Lerp(smoothedPosition, currentCar->Position() + travel * 0.05f, 5 * dt);
  distance = glm::distance(Owner().Position(), currentCar->Position());
  const Degrees widest = distance > maxDistance / 10 ? maximumFOV : 70;
  // With the default values a car 10 m away gets 48 degrees: 0.3 of the way from 60 to 20.
  vexaCamera->targetFieldOfView = Lerp(widest, minimumFOV, distance * 1.5f / maxDistance);
  Owner().LookAt(smoothedPosition);
  Owner().SetPosition(Owner().Position() - Owner().Rotation() * travel * (dt / 50));
}

void Vexa_FixedCamera30::CheckSight() {
  timer += Time().delta;
  if (timer < updateInSeconds) return;
  timer = 0;
  const Vec3 line = Owner().Position() - currentCar->Position();
  const float length = glm::length(line);
  // `distance` is still the last frame's here. The test of `length` prevents a division by zero
  // when both stand in one place.
  if (distance >= maxDistance || (length > 0 && CastFromCar(*currentCar, line / length, length))) Relocate();
}

void Vexa_FixedCamera30::Relocate() {
  const Degrees angle = World::Current().random.Range(-15, 15);  // It doubles as a height in metres.
  const Vec3 direction = currentCar->Rotation() * FromEuler({0, angle, 0}) * kForward;
  const Vec3 car = currentCar->Position();
  if (const auto hit = CastFromCar(*currentCar, direction, maxDistance)) {
    Owner().SetPosition(hit->point).LookAt(car + kUp * std::clamp(angle, 0.5f, 5.0f));
    // Steps 5 m off the obstacle towards the car. It needs the aim set just before, since Forward
    // follows from it.
    Owner().SetPosition(hit->point + Owner().Forward() * 5.0f);
  } else {
    // At 0.9 of the range, 45 m out of 50, the new place is not at once too far away again.
    Owner().SetPosition(car + kUp * std::clamp(angle, 0.0f, 5.0f) + direction * (maxDistance * 0.9f));
  }
}

void Vexa_CinematicCamera30::OnCreate() {
  if (!pivot) pivot = Owner().AddChild("Pivot");
}

void Vexa_CinematicCamera30::OnFrame() {
  constexpr float kDistance = 10;  // m
  if (!KnowsCar()) return;
  const Vec3 angles = Owner().Euler();
  // Facing against the car's heading puts the camera in front of it, since the position is found
  // by backing away along the view.
  const Quat facingCar = FromEuler({angles.x, currentCar->Euler().y + 180, angles.z});
  const Quat rotation = glm::slerp(Owner().Rotation(), facingCar, Clamp01(3 * Time().delta));
  // The position follows from the eased rotation, so the camera swings round on a circle instead
  // of cutting through the car.
  Owner().SetPose(currentCar->Position() - rotation * kForward * kDistance, rotation);
}

void Vexa_FOVForCinematicCamera30::OnFrame() {
  if (auto* camera = Owner().GetInParents<Vexa_CinematicCamera30>()) camera->targetFOV = FOV;
}

}  // namespace kb
