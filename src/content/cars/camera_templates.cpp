#include "content/cars/camera_templates.h"

#include "engine/audio/audio_listener.h"
#include "engine/render/camera.h"
#include "vehicle/camera/follow_camera.h"
#include "vehicle/camera/wall_protection.h"

namespace kb {
namespace {

// Far enough back and looking down enough that the whole car stays in view when a hit or hard braking
// swings the rig in to half its distance and the car bounces.
constexpr float kCameraSetBack = 5;  // m behind the pivot
constexpr Degrees kLookUp = -4;

struct Shot {
  Vec3 from, to;
};

constexpr Shot kShots[]{
    {{3.6f, -0.3f, 4.6f}, {1.2f, -0.1f, 6}},   {{-4.6f, 0, -2}, {-4.6f, 0.2f, 2}},
    {{2.4f, -0.3f, -5.6f}, {4, 0.4f, -4}},     {{-1.5f, 4, 7}, {-3, 3, 6}},
    {{5.5f, 1.5f, 1.5f}, {5.5f, 0.6f, -1.5f}}, {{-2.5f, 0.5f, -6}, {0, 1.5f, -7}},
};

}  // namespace

void WireFollowCamera(Object& root) {
  auto& rig = root.Add<Vexa_Camera30>();
  rig.pivot = root.AddChild("Pivot");
  Object& shake = rig.pivot->AddChild("Shake");
  shake.Add<CameraShake>().SetEnabled(false);
  Object& eye = shake.AddChild("Camera").SetLocalPosition(-kForward * kCameraSetBack);
  eye.SetLocalEuler({-kLookUp, 0, 0});
  eye.tag = "MainCamera";
  rig.cam = eye.Add<Camera>();
  rig.cam->fieldOfView = rig.TPSMinimumFOV;
  rig.cam->nearClip = 0.2f;
  eye.Add<AudioListener>();

  auto& protection = root.Add<Vexa_ProtectCameraFromWallClip30>();
  protection.clipMoveTime = 0.03f;
  protection.returnTime = 0.4f;
  protection.sphereCastRadius = 0.25f;
  // Never so close to the rig that the camera would enter the car, which the rig comes within a metre of
  // when the car brakes hard. A wall nearer than this is left behind the camera: its face looks away from
  // the camera, so it is not drawn, and the car stays in view.
  protection.closestDistance = 2.5f;
}

void WireCinematicPositions(Object& root) {
  for (const Shot& shot : kShots) {
    Object& point = root.AddChild("Point");
    point.SetActive(false);
    auto& slide = point.Add<Tweener>();
    slide.duration = 5;
    slide.ease = Ease::kLinear;
    slide.apply = [&point, shot](float share) {
      const Vec3 eye = Lerp(shot.from, shot.to, share);
      point.SetLocalPosition(eye + glm::normalize(eye) * kAnchorSetBack).SetLocalRotation(LookRotation(-eye));
    };
    slide.apply(0);
  }
}

}  // namespace kb
