/*
 * Moves one camera between the chase view, the views mounted on the car and the cinematic points
 * shown behind the results. The mounted and cinematic views share MountCamera, which hangs the
 * camera's rig on an anchor object, while the chase view hands control back to the camera itself.
 * The cinematic view is driven by a timer that starts a coroutine for each cut, so that coroutine
 * must be stopped before another view is chosen.
 */
#include "core/the_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/world.h"
#include "freeroam/controller/freeroam_controller.h"
#include "freeroam/hud_scripts.h"
#include "vehicle/assembly/car_keeper.h"
#include "vehicle/camera/follow_camera.h"

namespace kb {
namespace {

constexpr Vec3 kMountOffset{0, 0, 3};  // The camera hangs this far behind its rig.
constexpr Seconds kCinematicShotTime = 9;
constexpr Seconds kCinematicFadeTime = 1;

}  // namespace

void FreeroamController::CamViewButton() {
  if (Wired(TheManager::vexa_camera->cameraShakeTween))
    TheManager::vexa_camera->cameraShakeTween->SetEnabled(false);
  // The number goes from 0 to 1 for the hood, and the next press makes it 2, which falls to the
  // chase view and back to 0. If the car has no hood anchor the view stays, and the next press
  // still returns to the chase view.
  if (++currentCameraModeNumber == 1) {
    UseHoodCamera();
  } else {
    UseTPSCamera();
  }
  if (Wired(clickAudioSource))
    clickAudioSource->PlayOneShot(World::Current().resources.Load<AudioClip>("Audios/GeneralClick"));
}

void FreeroamController::UseTPSCamera() {
  TheManager::vexa_camera->ChangeCamera(Vexa_Camera30::CameraMode::TPS);
  currentCameraMode = CameraView::TPS;
  currentCameraModeNumber = 0;
  const CarKeeper& keeper = *TheManager::carKeeper;
  Hide(keeper.hoodCameraTransform);
  Hide(keeper.insideCameraTransform);
  Show(keeper.wheelTransforms);
  // Mounted views hide the flares, so they return here only if the headlights are on.
  Show(TheManager::headLensFlares, headLightsOn);
}

void FreeroamController::UseHoodCamera() {
  UseMountedCamera(CameraView::Hood, TheManager::carKeeper->hoodCameraTransform);
}

void FreeroamController::UseMountedCamera(CameraView view, const Ref<Object>& anchor) {
  if (!Wired(anchor)) return;
  currentCameraMode = view;
  MountCamera(*anchor);
  const CarKeeper& keeper = *TheManager::carKeeper;
  // Leaves just the anchor in use active.
  for (const Ref<Object>& each : {keeper.hoodCameraTransform, keeper.insideCameraTransform})
    Show(each, each == anchor);
  Hide(keeper.wheelTransforms);
  Hide(TheManager::headLensFlares);
}

// The anchor is activated first, because the rig becomes its child and would be inactive with it.
// The offset is set after the parent, so it is measured from the new anchor.
void FreeroamController::MountCamera(Object& anchor) {
  anchor.SetActive(true);
  TheManager::vexa_camera->cameraMode = Vexa_Camera30::CameraMode::FPS;
  Object& rig = TheManager::vexa_camera->Owner();
  rig.SetParent(&anchor);
  rig.SetLocalPosition(kMountOffset).SetLocalEuler(Vec3{0});
}

void FreeroamController::RunCinematicCamera() {
  if (!usingCinematicCamera) return;
  // Real time, so cuts keep coming whatever the game's time scale.
  timeCinematicCamera += Time().realDelta;
  if (timeCinematicCamera <= kCinematicShotTime) return;
  timeCinematicCamera = 0;
  cinematicCo = StartRoutine(ChangeCinematicCameraPosition());
}

Routine FreeroamController::ChangeCinematicCameraPosition() {
  Replay(finishedEventCinematicFade);
  co_await Wait(kCinematicFadeTime, Clock::kReal);
  const Object* points = Wired(TheManager::cinematicCameraPositionsParent);
  // With a single point, choices would be 0 and the remainder below would divide by zero.
  if (!points || points->Children().size() < 2) co_return;

  const int draw = World::Current().random.Int(1, 5);
  const size_t choices = points->Children().size() - 1;  // The last point is never used.
  // Adds the previous draw to the new one. With 5 points there are 4 choices; a draw of 2 after a
  // 3 gives 5 % 4 = point 1, and the 2 is kept for next time.
  Object& next = *points->Children()[(draw + std::exchange(previousCinematicRandom, draw)) % choices];
  Object* last = TheManager::vexa_camera->Owner().Parent();
  MountCamera(next);
  // The old parent is switched off only after the rig has left it. The same point can be drawn
  // twice, and must then stay on.
  if (last && last != &next) last->SetActive(false);
  Replay(next);
}

}  // namespace kb
