/*
 * Runs the rig from frame to frame and switches its modes. Bind looks up the car's body, its
 * anchors and the scene's watching cameras. ChangeCamera settles on a mode and ends in
 * ResetCamera, which hangs the rig on its anchor or frees it and sets the mode's starting values.
 * OnAfterFrame then eases speed and field of view and runs the law of a mode that has one. Modes
 * only set targetFieldOfView; the camera drifts towards it. The pivot must be set before a car is
 * bound, as ResetCamera uses it unchecked.
 */
#include "vehicle/camera/follow_camera.h"

#include "core/the_manager.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "vehicle/camera/camera_config.h"
#include "vehicle/camera/camera_mounts.h"
#include "vehicle/controller/car_controller.h"

namespace kb {
namespace {

constexpr int kModeCount = 7;
constexpr Quat kUnturned{1, 0, 0, 0};
constexpr float kSlowMotionScale = 0.2f;
constexpr float kLeastJoltSpeed = 5;  // m/s into the obstacle.

template <class T>
T* FirstBelow(Object& object) {
  const std::vector<T*> all = object.GetAllInChildren<T>();
  return all.empty() ? nullptr : all.front();
}

}  // namespace

CameraShake::CameraShake() {
  duration = 0.06f;
  ease = Ease::kInOut;
  style = Style::kPingPong;
  // Reads `to` at each step, so DriftShake can change the strength while the shake is running.
  apply = [this](float share) { Owner().SetLocalPosition(to * share); };
}

void Vexa_Camera30::OnCreate() {
  cam = FirstBelow<Camera>(Owner());
  cameraShakeTween = FirstBelow<CameraShake>(Owner());
  // A scene may be built while the last one's pause still holds the time.
  orgTimeScale = Time().scale > 0 ? Time().scale : 1;
}

void Vexa_Camera30::SetPlayerCar(Object& player) {
  playerCar = player;
  Bind();
}

Vexa_CarControllerV30* Vexa_Camera30::FollowedCar() const {
  return playerCar ? playerCar->GetInParents<Vexa_CarControllerV30>() : nullptr;
}

void Vexa_Camera30::Follow(Vexa_CarControllerV30& car) {
  Object* target = car.Owner().Find("c");
  SetPlayerCar(target ? *target : car.Owner());
  // Has to follow SetPlayerCar, which switches to TPS, the one mode in which this acts, and leaves
  // the rig at the car itself.
  SnapBehindCar();
}

void Vexa_Camera30::Bind() {
  if (!playerCar) return;
  // The body, the settings and the anchors are looked up from the car's root, which is the parent
  // of `playerCar`, if it has one.
  Object& car = playerCar->Parent() ? *playerCar->Parent() : *playerCar;
  if (const auto* config = car.Get<Vexa_CameraConfig30>()) TPSHeight = config->height;
  // Comes before the references are replaced, so that the previous fixed camera stops tracking and
  // the rig leaves its old anchor. TPS needs none of the new ones.
  ChangeCamera(CameraMode::TPS);
  playerRigid = car.Get<RigidBody>();
  hoodCam = FirstBelow<Vexa_HoodCamera30>(car);
  wheelCam = FirstBelow<Vexa_WheelCamera30>(car);
  fixedCam = World::Current().FindComponent<Vexa_FixedCamera30>();
  cinematicCam = World::Current().FindComponent<Vexa_CinematicCamera30>();
  Owner().SetPose(playerCar->Position(), playerCar->Rotation() * FromEuler({10, 0, 0}));
}

void Vexa_Camera30::OnAfterFrame() {
  // Tries again each frame until both car and body are known; until then nothing below runs.
  if (!playerCar || !playerRigid) return Bind();
  const Seconds dt = Time().delta;
  // Only movement along the car's nose counts, so a sideways slide adds nothing and reversing
  // gives a negative speed.
  speed = Lerp(speed, glm::dot(playerRigid->velocity, playerCar->Forward()) * kKmhPerMetrePerSecond, 3 * dt);
  cam->fieldOfView = Lerp(cam->fieldOfView, targetFieldOfView, 5 * dt);
  SlowMotion();
  // While paused the car's last change of speed stands, and must not pile up.
  if (const auto* car = TheManager::vexa_controller.Get(); car && dt > 0) {
    totalAcceleration = Lerp(totalAcceleration + car->acceleration, 0.0f, dt);
  }
  // With an inactive car the rig stays put and the camera key is ignored, but speed, field of view
  // and slow motion have been updated.
  if (!playerCar->Active()) return;

  if (cameraMode == CameraMode::TPS) Chase(dt);
  if (cameraMode == CameraMode::TOP) Top(dt);
  if (cameraMode == CameraMode::ORBIT) Orbit(dt);
  if (cameraMode == CameraMode::FIXED && fixedCam && fixedCam->Owner().Parent()) {
    // Freed from its parent, or it would be carried along instead of standing in its place.
    fixedCam->Owner().SetParent(nullptr);
  }
  if (cameraMode == CameraMode::CINEMATIC && cinematicCam) {
    if (cinematicCam->Owner().Parent()) cinematicCam->Owner().SetParent(nullptr);
    // Fetched each frame, because Vexa_FOVForCinematicCamera30 may change it during the shot.
    targetFieldOfView = cinematicCam->targetFOV;
  }
  if (Service<Input>().KeyPressed(Vexa_Settings30::Instance().changeCameraKB)) ChangeCamera();
}

void Vexa_Camera30::SlowMotion() {
  // A scale of 0 is a pause, and the key must not set time going again.
  if (Time().scale == 0) return;
  const bool held = Service<Input>().KeyHeld(Vexa_Settings30::Instance().slowMotionKB);
  // The normal scale is written once, on the first frame after release. After that the scale is
  // left alone, so that other code can set it.
  if (held || inSlowMotion) Time().scale = held ? kSlowMotionScale : orgTimeScale;
  inSlowMotion = held;
}

bool Vexa_Camera30::InCycle(CameraMode mode) const {
  switch (mode) {
    case CameraMode::TPS:
      // Being available without conditions, TPS guarantees that the search in ChangeCamera ends.
      return true;
    case CameraMode::FPS:
      return useHoodCameraMode && hoodCam;
    case CameraMode::WHEEL:
      return useWheelCameraMode && wheelCam;
    case CameraMode::FIXED:
      return useFixedCameraMode && fixedCam;
    case CameraMode::CINEMATIC:
      return useCinematicCameraMode && cinematicCam;
    case CameraMode::TOP:
      return useTopCameraMode;
    case CameraMode::ORBIT:
      return useOrbitCameraMode;
  }
  return false;
}

Object* Vexa_Camera30::Anchor(CameraMode mode) const {
  if (mode == CameraMode::FPS && hoodCam) return &hoodCam->Owner();
  if (mode == CameraMode::WHEEL && wheelCam) return &wheelCam->Owner();
  if (mode == CameraMode::FIXED && fixedCam) return &fixedCam->Owner();
  // May be null even though the camera exists; ChangeCamera then falls back to TPS.
  if (mode == CameraMode::CINEMATIC && cinematicCam) return cinematicCam->pivot.Get();
  return nullptr;
}

void Vexa_Camera30::ChangeCamera() {
  do {
    // The count is cast to CameraMode, so kModeCount and the order of the enum must agree. From
    // TPS, with a hood anchor switched off and a wheel anchor present, it goes from 0 past 1 to 2.
    if (++cameraSwitchCount >= kModeCount) cameraSwitchCount = 0;
  } while (!InCycle(static_cast<CameraMode>(cameraSwitchCount)));
  ChangeCamera(static_cast<CameraMode>(cameraSwitchCount));
}

void Vexa_Camera30::ChangeCamera(CameraMode mode) {
  // A range test: the modes that ride an anchor must stay next to each other in the enum, from FPS
  // to CINEMATIC.
  const bool rides = mode >= CameraMode::FPS && mode <= CameraMode::CINEMATIC;
  cameraMode = rides && !Anchor(mode) ? CameraMode::TPS : mode;
  ResetCamera();
}

void Vexa_Camera30::ResetCamera() {
  // Tracking stops for every mode first, and FIXED turns it on again below. Otherwise the fixed
  // camera would go on overwriting the field of view of other modes.
  if (fixedCam) fixedCam->canTrackNow = false;
  collisionPos = Vec3(0);
  collisionRot = kUnturned;
  pivot->SetLocalPosition(collisionPos).SetLocalRotation(collisionRot);
  if (cam) cam->orthographicSize = 0;
  Object* anchor = Anchor(cameraMode);
  // A null anchor frees the rig, which the laws need as they place it in the world. The local pose
  // is cleared only after this, since it is relative to the new parent.
  if (Owner().Parent() != anchor) Owner().SetParent(anchor);
  if (anchor) Owner().SetLocalPosition(Vec3(0)).SetLocalRotation(kUnturned);

  switch (cameraMode) {
    case CameraMode::TPS:
      targetFieldOfView = TPSMaximumFOV;
      break;
    case CameraMode::FPS:
      targetFieldOfView = hoodCameraFOV;
      // Needs no check: ChangeCamera has replaced a mode without its anchor by TPS.
      hoodCam->FixShake();
      break;
    case CameraMode::WHEEL:
      targetFieldOfView = wheelCameraFOV;
      break;
    case CameraMode::FIXED:
      targetFieldOfView = 60;
      fixedCam->currentCar = playerCar;
      fixedCam->canTrackNow = true;
      break;
    case CameraMode::CINEMATIC:
      targetFieldOfView = 30;
      cinematicCam->currentCar = playerCar;
      break;
    case CameraMode::TOP:
      targetFieldOfView = minimumOrtSize;
      if (!playerCar) break;
      // Starts the follower at the car, or it would come sweeping in from where the top view was
      // last used.
      Owner().SetPosition(pastFollowerPosition = playerCar->Position());
      pastTargetPosition = playerCar->Position() + playerCar->Forward() * distanceOffset;
      break;
    case CameraMode::ORBIT:
      targetFieldOfView = orbitCameraFOV;
      // All four together, or the smoothed orbit would drift back to its old goal.
      orbitX = orbitY = smoothedOrbitX = smoothedOrbitY = 0;
      break;
  }
}

void Vexa_Camera30::Collision(const kb::Collision& collision) {
  if (!Live() || cameraMode != CameraMode::TPS || collision.contacts.empty()) return;
  // Landings do not count: the more upright the normal, the less of the velocity is taken.
  const Vec3 normal = collision.contacts.front().normal;
  // A normal straight along the rig's up axis leaves nothing, one at right angles to it leaves the
  // whole velocity.
  const Vec3 velocity = collision.relativeVelocity * (1 - std::abs(glm::dot(normal, Owner().Up())));
  if (std::abs(glm::dot(normal, velocity)) < kLeastJoltSpeed) return;
  // Turned into the rig's own axes, as the pivot moves in them. A remaining 12 m/s along one axis
  // gives 0.4, which becomes 2 m of shift and 20 degrees of turn.
  const Vec3 jolt = glm::inverse(Owner().Rotation()) * velocity / 30.0f;
  // Shifts from several hits add up until Chase fades them, while the turn is replaced by that of
  // the latest hit.
  collisionPos -= jolt * 5.0f;
  collisionRot = FromEuler(Vec3(jolt.z, jolt.y, jolt.x) * -50.0f);
  // Narrows the view by up to 15 degrees, a brief kick that lasts until Chase sets its own target
  // again.
  targetFieldOfView = cam->fieldOfView - std::min(glm::length(collision.relativeVelocity), 15.0f);
}

}  // namespace kb
