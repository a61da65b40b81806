/*
 * Moves a player between walking and driving. On foot, a ray finds the car ahead and the key sends
 * it a message; the car then seats the player, takes over camera and dashboard, and starts a wait.
 * Leaving undoes this from the car's side. The flags opened and temp decide whether the car takes
 * a player or lets one go.
 */
#include "vehicle/demo/enter_exit.h"

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/world.h"
#include "vehicle/camera/follow_camera.h"
#include "vehicle/dashboard/dashboard_inputs.h"

namespace kb {
namespace {

constexpr Vec3 kBesideTheDoor{-1.5f, 0, 0};
constexpr int kPastTheLastMode = 10;

bool KeyWentDown() { return Service<Input>().KeyPressed(Vexa_Settings30::Instance().enterExitVehicleKB); }

}  // namespace

void Vexa_EnterExitCar30::OnCreate() {
  carController = Owner().Get<Vexa_CarControllerV30>();
  carCamera = World::Current().FindComponent<Vexa_Camera30>();
  dashboard = World::Current().FindComponent<Vexa_DashboardInputs30>();
  if (!getOutPosition) getOutPosition = Owner().AddChild("Get Out Position").SetLocalPosition(kBesideTheDoor);
  Expose<Ref<Object>>("Act", [this](const Ref<Object>& fpsplayer) { Act(fpsplayer); });
}

void Vexa_EnterExitCar30::OnFirstFrame() {
  if (dashboard) StartRoutine(DisableDashboard());
}

Routine Vexa_EnterExitCar30::DisableDashboard() {
  // Lets the first frame pass, so that a player seated during it is counted.
  co_await NextFrame();
  // A player who starts in a car, this one or another, keeps it.
  const auto& cars = World::Current().Active<Vexa_EnterExitCar30>();
  if (std::ranges::none_of(cars, &Vexa_EnterExitCar30::isPlayerIn)) Hide(dashboard);
}

void Vexa_EnterExitCar30::OnFrame() {
  if (KeyWentDown()) Leave();
  // Repeated every frame, so control given to an empty car from elsewhere is taken back.
  if (!isPlayerIn) carController->canControl = false;
}

void Vexa_EnterExitCar30::Act(Ref<Object> fpsplayer) {
  player = std::move(fpsplayer);
  if (!opened && !temp) StartRoutine(Seat());
}

Routine Vexa_EnterExitCar30::Seat() {
  GetIn();
  // Set together, so that the key press which seats the player cannot also end the ride: CanLeave
  // stays false until the wait is over.
  opened = temp = true;
  co_await Wait(waitTime);
  temp = false;
}

void Vexa_EnterExitCar30::Leave() {
  if (!CanLeave()) return;
  GetOut();
  opened = false;
}

void Vexa_EnterExitCar30::GetIn() {
  isPlayerIn = true;
  if (carCamera) {
    Show(carCamera);
    carCamera->cameraSwitchCount = kPastTheLastMode;
    carCamera->ChangeCamera();
    carCamera->Follow(*carController);
  }
  Hide(player);
  player->SetParent(&Owner());
  player->SetLocalPosition(Vec3(0)).SetLocalEuler(Vec3(0));
  // Must come before the dashboard's GetVehicle, whose buttons look for cars with canControl set.
  carController->canControl = true;
  if (dashboard) {
    Show(dashboard);
    dashboard->GetVehicle(*carController);
  }
  if (!carController->engineRunning) carController->StartEngine();
}

void Vexa_EnterExitCar30::GetOut() {
  // The mouse cursor stays free, on foot as in the car: the figure's screen has buttons that need it.
  isPlayerIn = false;
  // Detached first, then placed while still hidden, so that the figure appears beside the car.
  player->SetParent(nullptr);
  // Keeps just the heading: with the exit point tilted to (10, 90, 5), the figure stands at (0,
  // 90, 0).
  player->SetPosition(getOutPosition->Position()).SetEuler({0, getOutPosition->Euler().y, 0});
  if (carCamera) Hide(carCamera);
  Show(player);
  carController->canControl = false;
  if (!Vexa_Settings30::Instance().keepEnginesAlive) carController->engineRunning = false;
  if (dashboard) Hide(dashboard);
}

void Vexa_EnterExitPlayer30::OnEnable() {
  if (TPSCamera) Show(TPSCamera);
}

void Vexa_EnterExitPlayer30::OnDisable() {
  // Cleared here because the frame update that refreshes it does not run while disabled.
  showGui = false;
  if (TPSCamera) Hide(TPSCamera);
}

void Vexa_EnterExitPlayer30::OnFirstFrame() {
  if (!rootOfPlayer) rootOfPlayer = Owner().Root();
  if (auto* carCamera = World::Current().FindComponent<Vexa_Camera30>()) Hide(carCamera);
}

Vexa_EnterExitCar30* Vexa_EnterExitPlayer30::CarAhead() const {
  const Vec3 start = Owner().Position() + kUp * (playerType == PlayerType::TPS ? rayHeight : 0);
  const auto hit = Service<Physics>().Raycast(start, Owner().Forward(), maxRayDistance,
                                              {.ignoredBody = RigidBody::Carrying(Owner())});
  // The collider may belong to a part below the car, so the search goes upward.
  return hit ? hit->collider->Owner().GetInParents<Vexa_EnterExitCar30>() : nullptr;
}

void Vexa_EnterExitPlayer30::OnFrame() {
  showGui = CarAhead() != nullptr;
  if (KeyWentDown()) Enter();
}

void Vexa_EnterExitPlayer30::Enter() {
  // Looks again at the moment of use, as a button may call this after the car has moved out of
  // reach.
  if (Vexa_EnterExitCar30* car = showGui ? CarAhead() : nullptr)
    car->Owner().SendMessage("Act", rootOfPlayer);
}

std::string Vexa_EnterExitPlayer30::Prompt() const {
  const Vexa_Settings30& settings = Vexa_Settings30::Instance();
  if (!showGui || settings.controllerType != Vexa_Settings30::ControllerType::Keyboard) return {};
  return "Press ''" + settings.enterExitVehicleKB + "'' key to Get In";
}

}  // namespace kb
