/*
 * Poses a parking level's lens each frame and stages its opening. The chase works out a pose
 * behind the car from heading and speed, the orbit supplies another, and ViewBlend mixes the two,
 * then lays the overhead views over the result. Each mix hangs on a share from 0 to 1 that moves
 * at a steady rate and is eased only when used, so a glide can turn back halfway without a jump.
 * LevelIntro steers that same blend.
 */
#include "parking/cameras/cameras.h"

#include "engine/animation/tween.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/storage/prefs.h"
#include "engine/ui/interface.h"
#include "parking/cameras/orbit_camera.h"
#include "parking/car/parking_car.h"
#include "parking/hud/game_ui.h"
#include "parking/manager/gmanager.h"
#include "parking/objects/car_side.h"

namespace kb::Parking {
namespace {

// Speeds are m/s.
constexpr float kWidestViewSpeed = 150.f / 3;
constexpr float kBriskTurnSpeed = 40.f / 3;
constexpr float kFullHeightSpeed = 20.f / 3;
constexpr float kLookBackSpeed = 10.f / 3;
constexpr float kDrivingOffSpeed = 0.7f;

constexpr Degrees kMostRoll = 10;
constexpr float kLensSetback = 6;  // Metres from the rig's pivot back to the lens.
constexpr Seconds kGlideTime = 0.6f, kRiseTime = 0.9f, kOverviewTime = 1.4f;
constexpr Degrees kOverheadPitch = 66;
constexpr float kZoomDistance = 12, kMapMargin = 10;  // Metres.
constexpr float kNarrowestScreen = 4.f / 3;

// Goes the shorter way round: from 350 to 10 the difference becomes 20, so halfway is 360 and not
// 180.
Degrees LerpAngle(Degrees from, Degrees to, float t) {
  return from + (Repeat(to - from + 180, 360) - 180) * Clamp01(t);
}

}  // namespace

void came::FrameForMode(int mode) {
  if (mode != 1 && mode != 2) return;
  distance = kLensSetback + (mode == 1 ? 1.5f : 0.27f);
  height = mode == 1 ? 5.5f : 7.5f;
}

void came::OnFirstFrame() {
  if (!playerCar && Vexa_CarControllerV3::Instance) playerCar = Vexa_CarControllerV3::Instance->car_models;
  if (!playerCar) return;
  if (!cam) cam = Owner().Get<Camera>();
  playerRigid = playerCar->Get<RigidBody>();
  // It starts behind the car and high up, and settles from there.
  Owner().SetPose(playerCar->Position() + kUp * 2.f * height, playerCar->Rotation());
}

// The velocity in the car's own axes: x is sideways, and z is negative in reverse. Callers must
// first check that both the car and its body are set.
Vec3 came::LocalVelocity() const { return glm::inverse(playerCar->Rotation()) * playerRigid->velocity; }

void came::OnFrame() {
  if (!playerCar) return;
  playerRigid = playerCar->Get<RigidBody>();
  if (!playerRigid) return;
  tiltAngle = Lerp(tiltAngle, std::clamp(-LocalVelocity().x, -35.f, 35.f), 2 * Time().delta);
  if (cam)
    cam->fieldOfView = Lerp(minimumFOV, maximumFOV, glm::length(playerRigid->velocity) / kWidestViewSpeed);
}

void came::Follow(Seconds elapsed) {
  if (!playerCar || !playerRigid) return;
  const float speed = glm::length(playerRigid->velocity);
  // At a standstill the damping is 0 and the yaw stays put; at half the brisk speed it is 1.5.
  if (useSmoothRotation) rotationDamping = Lerp(0.f, 3.f, speed / kBriskTurnSpeed);
  const Degrees wantedYaw = playerCar->Euler().y + (LocalVelocity().z < -kLookBackSpeed ? 180 : 0);
  const Degrees yaw = LerpAngle(Owner().Euler().y, wantedYaw, rotationDamping * elapsed);

  const Vec3 car = playerCar->Position();
  const float drop = Lerp(-1.f, 0.f, speed / kFullHeightSpeed);
  Vec3 eye = car - FromEuler({0, yaw, 0}) * kForward * distance;
  // Only the height trails behind; the distance along the ground is exact in each frame.
  eye.y = Lerp(Owner().Position().y, car.y + height + drop, heightDamping * elapsed);
  const Vec3 look = ToEuler(LookRotation(car + kUp * heightOffset - eye));
  Owner().SetPose(eye, FromEuler({look.x, look.y, std::clamp(tiltAngle, -kMostRoll, kMostRoll)}));
}

void ViewBlend::OnFirstFrame() {
  if (Wired(orbit)) restingPitch = orbit->rotationXAxis;
}

void ViewBlend::OnAfterFrame() {
  if (!Wired(chase) || !Wired(orbit) || !Wired(Gmanager::gm)) return;
  const RigidBody* car = Gmanager::gm->CarBody();
  // Speed is tested before touch, so a drag on a moving car still wins, and the view goes back
  // when the touch ends.
  if (car && glm::length(car->velocity) > kDrivingOffSpeed) lookingRound = false;
  if (Gmanager::gm->istouched && (orbit->velocityX != 0 || orbit->velocityY != 0)) lookingRound = true;

  share = MoveTowards(share, lookingRound || orbit->autoRotateOn ? 1 : 0, Time().delta / kGlideTime);
  // The orbit is reset only when none of it shows, so nothing jumps and the next look round starts
  // straight behind the car.
  if (share == 0 && !orbit->autoRotateOn) {
    orbit->rotationXAxis = restingPitch;
    orbit->rotationYAxis = orbit->velocityX = orbit->velocityY = 0;
  }
  const Object &from = chase->Owner(), &to = orbit->Owner();
  const float eased = Eased(Ease::kInOut, share);
  // Round the car, not through it.
  const Quat rotation =
      FromEuler({LerpAngle(from.Euler().x, to.Euler().x, eased),
                 LerpAngle(from.Euler().y, to.Euler().y, eased), LerpAngle(from.Euler().z, 0, eased)});
  // Blends the points looked at, then steps back along the blended direction. Both lie the orbit's
  // distance ahead, so share 0 gives exactly the chase's position and share 1 the orbit's.
  const Vec3 focus = Lerp(from.Position() + from.Forward() * orbit->distance,
                          to.Position() + to.Forward() * orbit->distance, eased);
  Owner().SetPose(focus - rotation * kForward * orbit->distance, rotation);

  if (Gmanager::gm->Ended()) ComeDown();
  // The rises run even when unwanted, so that their shares can fall back to 0. The map comes last
  // and so covers the zoom.
  if (const Object* body = Gmanager::gm->player.Get())
    RiseTo(body->Position(), body->Euler().y, kZoomDistance, zoomShare, overhead == Overhead::kZoom);
  const Vec2 middle = mapArea.Centre(), size = mapArea.Size();
  // An area of 40 by 24 m gives max(24, 40 / (4/3) = 30) + 10 = 40 m.
  RiseTo({middle.x, 0, middle.y}, 0, std::max(size.y, size.x / kNarrowestScreen) + kMapMargin, mapShare,
         overhead == Overhead::kMap);
}

void ViewBlend::StartOnMap() {
  overhead = Overhead::kMap;
  mapShare = 1;
}

// Bends the pose already set in this frame towards the overhead one, so a fresh pose must be set
// first or the effect would pile up. The caller keeps `risen`, one for each view.
void ViewBlend::RiseTo(Vec3 focus, Degrees yaw, float distance, float& risen, bool wanted) {
  risen = MoveTowards(risen, wanted ? 1 : 0, Time().delta / kRiseTime);
  if (risen == 0) return;
  const float eased = Eased(Ease::kInOut, risen);
  const Quat above = FromEuler({kOverheadPitch, yaw, 0});
  Owner().SetPose(Lerp(Owner().Position(), focus - above * kForward * distance, eased),
                  glm::slerp(Owner().Rotation(), above, eased));
}

void BackCamera::OnCreate() {
  const GameUI* hud = GameUI::Find();
  Camera* camera = Owner().Get<Camera>();
  if (!camera) return;
  const ivec2 screen = Service<Interface>().ScreenSize();
  camera->target = Texture::RenderTarget(screen.x, screen.y);
  const Ref<Object> frame = Gmanager::gm ? Gmanager::gm->border_camera : nullptr;
  if (Image* mirror = hud ? hud->Mirror.Get() : frame ? frame->Get<Image>() : nullptr)
    mirror->texture = camera->target;
}

void Desi_vexa::OnFirstFrame() {
  for (Object* canvas : World::Current().FindTagged(kCanvasTag)) {
    main_canvas = canvas;
    main_2 = canvas->Get<Widget>();
  }
}

void Desi_vexa::end_point() {
  Show(main_canvas);
  if (Wired(main_2)) main_2->alpha = 1;
  // The key is only read here, so the training comes up after each intro until something sets it.
  if (!Service<Prefs>().HasKey("cameradone") && Gmanager::gm) Gmanager::gm->camera_trainning();
}

Routine LevelIntro::Play() {
  if (!Wired(Desi_vexa::desi) || !Wired(Gmanager::gm) || !Wired(view)) co_return;
  Desi_vexa::desi->start_point();
  Show(Gmanager::gm->ins_level);
  view->StartOnMap();
  co_await Wait(kOverviewTime / 2);
  if (Wired(col::cl)) col::cl->Red();
  co_await Wait(kOverviewTime / 2);
  view->ComeDown();
  // The map's share takes this long to fall from 1 to 0, so the controls return as the lens
  // arrives, 2.3 s after the start.
  co_await Wait(kRiseTime);
  Hide(Gmanager::gm->ins_level);
  Desi_vexa::desi->end_point();
  if (!hasBriefing) co_return;
  Show(Gmanager::gm->next_panel);
  Gmanager::gm->FreezeCar(true);
}

}  // namespace kb::Parking
