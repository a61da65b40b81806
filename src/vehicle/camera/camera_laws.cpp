// Where the rig goes in each of the modes in which it moves by itself. Speeds are km/h.
#include "core/the_manager.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "vehicle/camera/follow_camera.h"
#include "vehicle/controller/car_controller.h"
#include "vehicle/wheel/wheel.h"

namespace kb {
namespace {

constexpr float kWidestViewSpeed = 150;
constexpr float kFullTurnRateSpeed = 40;
constexpr float kSwingRoundSpeed = -10;  // Reversing faster than this, the rig goes round to the nose.
constexpr float kTopViewFullSpeed = 100;
constexpr float kJoltEasing = 5;  // A second.

// Goes the short way round: from 350 to 10 the difference of -340 wraps to 20, so half way is 360.
// The result itself is not wrapped.
Degrees LerpAngle(Degrees from, Degrees to, float t) {
  return from + (Repeat(to - from + 180, 360) - 180) * Clamp01(t);
}

/// One step of a follower that lags behind a moving target, exact for any `t` above 0.
Vec3 SmoothApproach(Vec3 past, Vec3 pastTarget, Vec3 target, float t) {
  // The target's movement per unit of `t`, which is also how far behind a steadily moving target
  // the follower settles. It divides by `t`, so the caller must keep out a zero step.
  const Vec3 drift = (target - pastTarget) / t;
  return target - drift + (past - pastTarget + drift) * std::exp(-t);
}

}  // namespace

void Vexa_Camera30::Chase(Seconds dt) {
  targetFieldOfView = Lerp(TPSMinimumFOV, TPSMaximumFOV, std::abs(speed) / kWidestViewSpeed);
  float wantedHeight = playerCar->Position().y + TPSHeight;
  float heightDamping = 8;
  if (const auto* car = TheManager::vexa_controller.Get()) {
    // Without a collision component the car counts as standing on the ground.
    if (!TheManager::carCollision || TheManager::carCollision->grounded) {
      // It rises going downhill and sinks going up, to keep the road ahead in view.
      const float drop =
          car->RearLeftWheelTransform->Position().y - car->FrontLeftWheelTransform->Position().y;
      // A rear axle 0.6 m above the front one shifts the wanted height by 0.2 m.
      wantedHeight += drop / 3 * static_cast<float>(car->direction);
      heightDamping = 15;
    }
    DriftShake(*car);
  }
  // At rest this is 0, so the rig does not swing round a standing car; at 20 km/h it is 2.5.
  const float rotationDamping = Lerp(0.0f, 5.0f, std::abs(speed) / kFullTurnRateSpeed);
  const Degrees wantedYaw = playerCar->Euler().y + (speed < kSwingRoundSpeed ? 180.0f : 0.0f);
  // Yaw and height are eased from the rig's present pose, while the distance is set afresh, so the
  // rig cannot drop behind a fast car.
  PlaceChase(LerpAngle(Owner().Euler().y, wantedYaw, rotationDamping / 1.5f * dt),
             Lerp(Owner().Position().y, wantedHeight, heightDamping * dt));

  const float ease = Clamp01(kJoltEasing * dt);
  // The jolt fades to nothing while the pivot eases towards it, so a crash swings the pivot out
  // and then lets it come back.
  collisionPos = Lerp(collisionPos, Vec3(0), ease);
  collisionRot = glm::slerp(collisionRot, Quat(1, 0, 0, 0), ease);
  pivot->SetLocalPosition(Lerp(pivot->LocalPosition(), collisionPos, ease));
  pivot->SetLocalRotation(glm::normalize(glm::slerp(pivot->LocalRotation(), collisionRot, ease)));
}

void Vexa_Camera30::PlaceChase(Degrees yaw, float height) {
  // The clamp keeps a distance of 6 m between 3 m under hard braking and 10.2 m under hard
  // acceleration.
  const float stretch = 1 + std::clamp(totalAcceleration / 19, -0.5f, 0.7f);
  const Vec3 place = playerCar->Position() - FromEuler({0, yaw, 0}) * kForward * (TPSDistance * stretch);
  // `height` is a height in the world, not above the car. The rig has to be in place before it can
  // aim.
  Owner().SetPosition({place.x, height, place.z}).LookAt(playerCar->Position() + kUp);
}

void Vexa_Camera30::SnapBehindCar() {
  if (!playerCar || cameraMode != CameraMode::TPS) return;
  // PlaceChase stretches the distance by totalAcceleration, so that is cleared first and the rig
  // lands at exactly TPSDistance.
  speed = totalAcceleration = 0;
  PlaceChase(playerCar->Euler().y, playerCar->Position().y + TPSHeight);
}

void Vexa_Camera30::DriftShake(const Vexa_CarControllerV30& car) {
  if (!cameraShakeTween) return;
  if (!TheManager::driftMode) {
    // Off road the shake is left as it is when the drift ends.
    if (car.offroadValue == 0) cameraShakeTween->SetEnabled(false);
    return;
  }
  const Vexa_WheelCollider30& wheel = *car.RearLeftWheelCollider;
  // Either slip alone is enough, and both together reinforce each other: 0.5 and 0.2 give 0.8.
  const float slip = (wheel.wheelSlipAmountSideways + 1) * (wheel.wheelSlipAmountForward + 1) - 1;
  // Grows up to 10 km/h, stays at 1 up to 60 and then falls off, to 0.5 at 120.
  const float bySpeed = Clamp01(car.speed / 10) * 60 / std::max(car.speed, 60.0f);
  cameraShakeTween->to = Vec3(0.05f, 0.04f, 0) * bySpeed * slip * (car.gasInput + car.handbrakeInput) *
                         cameraShakeOffroadMultiplier;
  cameraShakeTween->SetEnabled(true);
}

void Vexa_Camera30::Top(Seconds dt) {
  // Uses the look-ahead of the step before, as distanceOffset is only renewed below.
  const Vec3 target = playerCar->Position() + playerCar->Forward() * distanceOffset;
  const float pace = std::abs(speed) / kTopViewFullSpeed;
  distanceOffset = Lerp(0.0f, maximumZDistanceOffset, pace);
  targetFieldOfView = Lerp(minimumOrtSize, maximumOrtSize, pace);
  cam->orthographicSize = useOrthoForTopCamera ? targetFieldOfView : 0;
  // SmoothApproach divides by the step, so a paused frame keeps the last follower position.
  if (dt > 0) {
    // The follower tightens with speed: at 60 km/h and 60 frames a second `t` is 1, which closes
    // about 63% of the gap to a standing target.
    pastFollowerPosition = SmoothApproach(pastFollowerPosition, pastTargetPosition, target,
                                          dt * std::max(0.5f, std::abs(speed)));
    pastTargetPosition = target;
  }
  Owner().SetPose(pastFollowerPosition, FromEuler(topCameraAngle));
  // The root stays at the followed point and the pivot backs away along the view; ResetCamera
  // undoes this on a change of mode.
  pivot->SetLocalPosition(-kForward * topCameraDistance);
}

Vec2 Vexa_Camera30::PointerMotion() {
  constexpr float kPerPixel = 0.1f;
  Vec2 motion{0};
  for (const Touch& touch : Service<Input>().Touches()) {
    // Only a move adds motion. Other phases just record the place, so setting one finger down
    // somewhere new does not make the view jump.
    if (touch.phase == TouchPhase::kMove && lastPointer) motion += touch.position - *lastPointer;
    lastPointer = touch.position;
  }
  return motion * kPerPixel;
}

void Vexa_Camera30::Orbit(Seconds dt) {
  if (!useOnlyWhenHold) {
    const Vec2 turn = PointerMotion() * Vec2(orbitXSpeed, -orbitYSpeed) * (10 * dt);
    if (useSmoothOrbit) {
      // In spite of their names, the smoothed values hold the unsmoothed goal, and orbitX and
      // orbitY ease towards it. The goal is clamped too, or a long drag past the limit would have
      // to be undone before the view turned back.
      smoothedOrbitX += turn.x;
      smoothedOrbitY = std::clamp(smoothedOrbitY + turn.y, minOrbitY, maxOrbitY);
      orbitX = Lerp(orbitX, smoothedOrbitX, 10 * dt);
      orbitY = Lerp(orbitY, smoothedOrbitY, 10 * dt);
    } else {
      orbitX += turn.x;
      orbitY += turn.y;
    }
  }
  orbitY = std::clamp(orbitY, minOrbitY, maxOrbitY);
  const Quat rotation = FromEuler({orbitY, orbitX, 0});
  // Backing off along the view direction keeps the car in the centre at TPSDistance, whatever the
  // angles.
  Owner().SetPose(playerCar->Position() - rotation * kForward * TPSDistance, rotation);
}

void Vexa_Camera30::OnDrag(Vec2 delta) {
  constexpr float kPerUnit = 0.02f;
  // At an orbit speed of 10, a drag of 100 units turns the view by 20 degrees. Orbit places the
  // rig by the result.
  orbitX += delta.x * orbitXSpeed * kPerUnit;
  orbitY = std::clamp(orbitY - delta.y * orbitYSpeed * kPerUnit, minOrbitY, maxOrbitY);
}

}  // namespace kb
