/*
 * The camera decides which car is the player's. Each frame compares its followed car with the one
 * held here, points the panel, customizer and dashboard at a new one, and then works out every
 * screen afresh from the present state. Tuning and looking round therefore only change that state
 * and call ShowScreens, so the change shows at once. Newly spawned cars arrive through a signal
 * and are made enterable before the player is seated in them.
 */
#include "vehicle/demo/track_visit.h"

#include "core/loading/scene_loader_manager.h"
#include "core/the_manager.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/interface.h"
#include "vehicle/camera/camera_config.h"
#include "vehicle/camera/follow_camera.h"
#include "vehicle/dashboard/dashboard_inputs.h"
#include "vehicle/demo/demo.h"
#include "vehicle/demo/enter_exit.h"
#include "vehicle/demo/flare_lamps.h"
#include "vehicle/tuning/customizer.h"
#include "vehicle/wheel/wheel.h"

namespace kb {
namespace {

using Car = Vexa_CarControllerV30;
using UIType = Vexa_Settings30::UIType;

// In the order of the camera's mode numbers, which ShowScreens uses as the index. A mode without a
// name here makes at() throw.
constexpr std::array kCameraNames{"Chase", "Hood", "Wheel", "Roadside", "Cinema", "Top", "Orbit"};
constexpr Degrees kShowYaw = 142, kShowPitch = 11;     // The tuning view, from the car's heading.
constexpr Vec3 kClearOfTheMenus{1.75f, 0.45f, -0.4f};  // m by which that view moves aside.

void ShowAll(const TrackScreens::Objects& objects, bool shown) {
  for (const Ref<Object>& object : objects) Show(object, shown);
}

Degrees NoNarrowerThanOnAWideScreen(Degrees verticalView) {
  const Vec2 screen(Service<Interface>().ScreenSize());
  // Up to 16:9 the stretch keeps the horizontal view of a wide screen; on wider ones it is 1 and
  // the angle is unchanged. On a 4:3 screen it is 1.33, so 60 degrees becomes about 75.
  const float stretch = std::max(1.f, 16.f / 9 * screen.y / screen.x);
  return 2 * glm::degrees(std::atan(stretch * std::tan(glm::radians(verticalView) / 2)));
}

void SetUpCamera(Vexa_Camera30& camera) {
  camera.useCinematicCameraMode = camera.useTopCameraMode = camera.useOrbitCameraMode = true;
  camera.minOrbitY = 11;  // Above the ground.
  camera.topCameraDistance = 40;
  camera.minimumOrtSize = 8;
  camera.maximumOrtSize = 16;
  camera.maximumZDistanceOffset = 4;  // Any more, and the car slips under the gauge.
}

/// What each of the demo panel's kinds of handling means on this track.
void ApplyHandling(Car& car) {
  using enum Vexa_Settings30::BehaviorType;
  using namespace Vexa_Customization30;
  // The tests overlap on purpose of effect: Drift also loses the aids that Racing loses, and Fun
  // gets the stronger setting of SemiArcade before its torque is raised by half. A kind that is
  // not named here leaves the car as it is.
  const auto behavior = car.VexaSettings().behaviorType;
  if (behavior == Racing || behavior == Drift) car.ESP = car.TCS = false;
  if (behavior == Drift) SetDrivetrainMode(car, Car::WheelType::RWD);
  if (behavior == SemiArcade || behavior == Fun) SetSHStrength(car, 0.8f);
  if (behavior == Fun) SetMaximumTorque(car, 1.5f * car.engineTorque);
  if (behavior == Custom) LoadStats(car);
}

}  // namespace

void TrackVisit::OnCreate() {
  settings = World::Current().resources.Load<Vexa_Settings30>(Vexa_Settings30::kResourcePath);
  // Read before the visit's switches can change it, so that OnDestroy can write it back.
  automaticElsewhere = settings->useAutomaticGear;
  demo->spawned.Connect(*this, [this](Car& spawned) { TakeOver(spawned); });
}

void TrackVisit::OnDestroy() { settings->useAutomaticGear = automaticElsewhere; }

void TrackVisit::OnFirstFrame() {
  camera = TheManager::vexa_camera;
  careerCar = TheManager::vexa_controller;
  SetUpCamera(*camera);
  careerCar->Owner().Add<CareerLamps>();
  // MakeEnterable adds the component that seats the figure below, so this loop has to run first.
  // Cars with a computer driver are passed over.
  for (Car* other : std::vector(World::Current().Active<Car>())) {
    if (!other->AIController) MakeEnterable(*other);
  }
  careerCar->Owner().Get<Vexa_EnterExitCar30>()->Act(figure->Owner());
}

void TrackVisit::MakeEnterable(Car& other) const {
  other.Owner().Add<FactorySetup>(other);
  other.Owner().Add<Vexa_EnterExitCar30>();
  ApplyHandling(other);
  outfit(other);
}

void TrackVisit::TakeOver(Car& spawned) {
  ShowDemoPanel(false);
  MakeEnterable(spawned);
  spawned.Owner().Get<Vexa_EnterExitCar30>()->Act(figure->Owner());
  // The frame's work is done at once, so the screens need not wait for the next frame.
  OnFrame();
}

void TrackVisit::OnFrame() {
  FollowPlayersCar();
  ShowScreens();
  FollowHandbrake();
}

void TrackVisit::FollowPlayersCar() {
  // `car` starts out empty, so the first frame comes through here as well and finds `seat`, which
  // ShowScreens uses without a check.
  if (car != camera->FollowedCar()) {
    car = camera->FollowedCar();
    seat = car->Owner().Get<Vexa_EnterExitCar30>();
    TheManager::vexa_controller = panel->carController = customizer->car = car;
    if (const auto* view = car->Owner().Get<Vexa_CameraConfig30>()) view->SetCameraSettings();
  }
  // A parked car announces itself to the dashboard as well.
  if (dashboard->carController != car) dashboard->GetVehicle(*car);
}

void TrackVisit::ShowScreens() {
  const bool driving = seat->isPlayerIn && !tuning && !roamingEye;
  const bool full = settings->uiType == UIType::UI;
  const bool usesPanel = full || car != careerCar;
  Show(screens.driving, driving);
  Show(screens.tuning, tuning);
  Show(screens.sightseeing, static_cast<bool>(roamingEye));
  Show(screens.walking, !seat->isPlayerIn);
  Show(screens.careerControls, !usesPanel);
  Show(screens.panelControls, usesPanel);
  ShowAll(screens.fullOnly, full);
  ShowAll(screens.compactOnly, !full);
  Show(screens.gearButtons, !settings->useAutomaticGear);
  // The number is an index into `screens.steering`. The wheel wins when both it and tilt are
  // switched on.
  const size_t scheme = settings->useSteeringWheelForSteering   ? 2
                        : settings->useAccelerometerForSteering ? 1
                                                                : 0;
  for (size_t i = 0; i < screens.steering.size(); ++i) ShowAll(screens.steering[i], i == scheme);

  // The open world's handbrake writes only when it is touched, and a car that was held has its own on.
  if (!std::exchange(careerControlsShown, driving && !usesPanel) && careerControlsShown) {
    // Reached only on the frame in which the career's controls appear. Their flag starts as true,
    // so a visit that opens with them showing leaves the inputs alone.
    car->handbrakeInput = car->brakeInput = 0;
    car->boostInput = 1;
  }
  panel->SetEnabled(driving && usesPanel);
  // The key for getting out waits while a menu is open.
  seat->SetEnabled(!tuning && !roamingEye && !screens.demoPanel->ActiveSelf());
  SetText(screens.cameraName, kCameraNames.at(static_cast<size_t>(camera->cameraMode)));
  SetText(screens.prompt, figure->Prompt());
  screens.getOut->interactable = seat->CanLeave();
  Show(screens.getIn, figure->showGui);
}

// As in the open world, the handbrake loosens the career car's tyres until its slide is over.
void TrackVisit::FollowHandbrake() const {
  // The old value of driftMode acts as a latch. Pulling the handbrake past 0.5 sets it, and after
  // the release it holds for as long as the car is still drifting. A slide that began without the
  // handbrake does not set it.
  const bool loose = car == careerCar && car->canControl &&
                     (car->handbrakeInput > 0.5f || (TheManager::driftMode && car->driftingNow));
  // The new value is stored first, and the wheels are set again only when it has changed.
  if (loose == std::exchange(TheManager::driftMode, loose) || !careerCar) return;
  for (const auto& wheel : careerCar->allWheelColliders) wheel->SetProperBehaviourSettings();
}

void TrackVisit::UseFullDashboard(bool full) { settings->uiType = full ? UIType::UI : UIType::Widget; }

void TrackVisit::Tune(bool on) {
  tuning = on;
  customizer->SetCustomizationMode(on);
  camera->cameraSwitchCount = 0;
  if (on) {
    // The heading is added so that the view shows the same side of the car whichever way it
    // points: at a heading of 90 degrees the orbit starts at 232.
    camera->orbitX = car->Owner().Euler().y + kShowYaw;
    camera->orbitY = kShowPitch;
    camera->pivot->SetLocalPosition(kClearOfTheMenus);
    camera->targetFieldOfView = NoNarrowerThanOnAWideScreen(camera->orbitCameraFOV);
  } else {
    camera->SnapBehindCar();
  }
  ShowScreens();
}

void TrackVisit::LookRound(EyeMaker makeEye, const char* hint) {
  if (roamingEye) return;
  ShowDemoPanel(false);
  SetText(screens.sightseeingHint, hint);
  roamingEye = makeEye(car->Owner());
  camera->cam->SetEnabled(false);
  // This also ends any loosening of the tyres, since FollowHandbrake asks for canControl.
  car->canControl = false;
  ShowScreens();
}

void TrackVisit::StopLookingRound() {
  // Without this check, a stray call would hand control back to a car that was held for another
  // reason.
  if (!roamingEye) return;
  // The reference is emptied as the eye is destroyed, so ShowScreens below already sees that
  // looking round is over.
  std::exchange(roamingEye, {})->Destroy();
  camera->cam->SetEnabled(true);
  car->canControl = true;
  ShowScreens();
}

void TrackVisit::GetOut() { seat->Leave(); }

void TrackVisit::BackToGarage() { SceneLoaderManager::Open("MainGarage"); }

}  // namespace kb
