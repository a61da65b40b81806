/*
 * Sets up a visit to the open world and drives it frame by frame. OnCreate reads the stored
 * distances and exposes methods by name; OnFirstFrame takes over the player's car, applies the
 * stored settings and starts the distance sampling and the music; OnFrame then refreshes the
 * instruments and runs scoring, the cinematic camera and the cash bonus. The car is known only
 * from TakeOverCar on, so whatever touches it has to come later. Distances build up in memory
 * until SaveCurrentValues writes them.
 */
#include "freeroam/controller/freeroam_controller.h"

#include "core/the_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/world.h"
#include "engine/storage/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "freeroam/world/car_collision.h"
#include "vehicle/assembly/tree_editors.h"
#include "vehicle/camera/follow_camera.h"
#include "vehicle/controller/car_controller.h"

namespace kb {
namespace {

constexpr Seconds kDistanceSampleInterval = 1;
constexpr Seconds kMusicDelay = 0.1f;
constexpr float kRevolutionsPerDegree = 160;
constexpr float kLargeBoosterTank = 150;

}  // namespace

void FreeroamController::OnCreate() {
  Show(faderpanel);
  TheManager::GetCurrentCarValues();
  ApplyStoredLayout();

  const Prefs& prefs = Service<Prefs>();
  startedDriveKM = prefs.GetFloat(TheManager::currentPlayerName + "DriveKM");
  startedCarDriveKM = prefs.GetFloat(TheManager::currentCarID + "TotalDrive");
  startedDriftKM = prefs.GetFloat(TheManager::currentCarID + "DriftKM");
  startedJumpKM = prefs.GetFloat(TheManager::currentCarID + "JumpKM");

  // InvokeRepeating in OnFirstFrame finds the method by this name, so the two strings must match.
  Expose("UpdateDriveKM", [this] { UpdateDriveKM(); });
  Expose("Active_Fale", [this] { Active_Fale(); });
  Expose("False_extraTimeParent", [this] { False_extraTimeParent(); });
  Expose("HideEventInfo", [this] { Hide(fastEventInfoParent); });
  // For interactive triggers.
  Expose("FalledFromParkour", [this] { FalledFromParkour(); });
  Expose("CashBonusAreaEnter", [this] { CashBonusAreaEnter(); });
  Expose("CashBonusAreaExit", [this] { CashBonusAreaExit(); });
  Expose("ExitNoGravityZone", [this] { ExitNoGravityZone(); });
}

void FreeroamController::OnFirstFrame() {
  TheManager::defMinFOV = TheManager::vexa_camera->TPSMinimumFOV;
  TheManager::defMaxFOV = TheManager::vexa_camera->TPSMaximumFOV;
  if (Wired(TheManager::currentEventParent)) SetEventLevel(PlacedEventLevel());

  // Comes before the lamps, settings, camera and inputs, which work on the car it sets.
  TakeOverCar();
  DisableHeadLights();
  ApplyStoredSettings();
  UseTPSCamera();
  ResetCarInputs();
  InvokeRepeating("UpdateDriveKM", 0, kDistanceSampleInterval);
  StartRoutine(PlayLoop());
}

void FreeroamController::TakeOverCar() {
  vexaController = TheManager::vexa_controller;
  Object& car = vexaController->Owner();
  if (auto* shadows = car.Get<MeshShadowEditor>()) {
    shadows->EditRenderers();
    // The editor is needed once only, so it goes after doing its work.
    shadows->Destroy();
  }
  CarCollision::OfPlayer().menuController = this;
  lastCarPosition = car.Position();

  // Being put somewhere else is neither a drift nor a jump.
  vexaController->rigid->teleported.Connect(*this, [this](Vec3 shift) {
    prevDriftPoint += shift;
    jumpedPoint += shift;
  });
  StopCar();
  // A car with a tank below 150 is stopped a second time in the next frame.
  if (TheManager::maxNosTank < kLargeBoosterTank) StartRoutine(KeepCarSamePlace());
}

void FreeroamController::OnFrame() {
  ShowInstruments();
  Score();
  RunCinematicCamera();
  CashBonusArea();
}

void FreeroamController::ShowInstruments() {
  const Vexa_CarControllerV30& car = *vexaController;
  SetText(speedLabel, fmt::format("{:.0f}", car.speed * mileMultiplier));
  // Gears count from 0, so gear 0 shows as "1"; any direction other than 1 shows "R".
  SetText(gearLabel, car.direction == 1 ? fmt::to_string(car.currentGear + 1) : "R");
  // At 8000 rpm the needle stands at -50 degrees.
  if (rpmArrowGui) rpmArrowGui->rotation = -car.engineRPM / kRevolutionsPerDegree;
}

void FreeroamController::UpdateDriveKM() {
  const Vec3 position = vexaController->Owner().Position();
  // The exchange yields the previous sample while storing the new one. A car that moved 25 metres
  // since then adds 0.025 km; the distance is a straight line, so bends between samples are cut
  // short.
  driveKM += glm::distance(std::exchange(lastCarPosition, position), position) / kMetresPerKilometre;
}

// Writes the starting value plus the visit's distance instead of adding to what is stored, so
// saving twice doesn't count twice: 120 km at the start and 5 driven give 125 each time.
void FreeroamController::SaveCurrentValues() {
  Prefs& prefs = Service<Prefs>();
  prefs.SetFloat("DriveKM", startedDriveKM + driveKM);
  prefs.SetFloat(TheManager::currentCarID + "TotalDrive", startedCarDriveKM + driveKM);
  prefs.SetFloat(TheManager::currentCarID + "DriftKM", startedDriftKM + driftKM);
  prefs.SetFloat(TheManager::currentCarID + "JumpKM", startedJumpKM + jumpKM);
}

void FreeroamController::SetActiveAllButtons(bool activated) {
  for (const Ref<Button>& button : allGamePlayButtons) {
    // Entries that aren't wired up are skipped, so a screen may lack some of the buttons.
    if (Wired(button)) button->interactable = activated;
  }
}

void FreeroamController::PlayEffect(std::string_view clip, float volume) {
  if (!Wired(effectAudioSource)) return;
  effectAudioSource->PlayOneShot(World::Current().resources.Load<AudioClip>(fmt::format("Audios/{}", clip)),
                                 volume);
}

Routine FreeroamController::PlayLoop() {
  co_await Wait(kMusicDelay);
  // Checked after the wait, so the source is judged as it is when the music is due.
  if (!Wired(musicAudioSource)) co_return;
  musicAudioSource->clip = musicClip;
  musicAudioSource->loop = true;
  musicAudioSource->volume = musicVolume;
  musicAudioSource->Play();
}

}  // namespace kb
