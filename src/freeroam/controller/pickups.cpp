/*
 * Answers the things a car runs into in the open world: cash, diamonds, shops, locked areas,
 * restart zones and bonus triggers. Most handlers store what was gained, replay a popup and play a
 * sound, then return at once. Putting the car back takes longer and runs as a routine, with
 * restartingCar marking the time until it ends or AbortRespawn cuts it short. Gravity is switched
 * off during that time and has to be restored on either way out.
 */
#include "core/the_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/math/format.h"
#include "engine/scene/world.h"
#include "engine/storage/prefs.h"
#include "engine/ui/tweens.h"
#include "freeroam/controller/freeroam_controller.h"
#include "freeroam/hud_scripts.h"
#include "freeroam/world/volumes.h"
#include "vehicle/controller/car_controller.h"

namespace kb {
namespace {

constexpr float kCashLevelPoints = 10, kDiamondLevelPoints = 100;
constexpr Seconds kDiamondPopupTime = 2;
constexpr Seconds kRespawnTime = 1;
constexpr float kRespawnSlowing = 6;

}  // namespace

void FreeroamController::GeneralCash(int cash) {
  SetText(generalCashLabel, Grouped(cash));
  Replay(generalCashParent);
  PlayEffect("Coin");
  TheManager::AddLevelPoints(kCashLevelPoints);
  AddCash(cash);
}

// Two records are written: the player's diamond count and a flag for this one diamond. The count
// rises on each call whatever the flag says, so call it once per diamond. Both are stored before
// DiamondsChanged runs.
void FreeroamController::DiamondCollect(std::string_view diamondID) {
  Prefs& prefs = Service<Prefs>();
  prefs.AddToInt(TheManager::currentPlayerName + "Diamond", 1);
  prefs.SetInt(DiamondCollectedKey(diamondID), 1);
  DiamondsChanged();
  Replay(diamondCollectParent);
  PlayEffect("Diamond");
  // The method is named by text, so renaming Active_Fale means changing this string too.
  Invoke("Active_Fale", kDiamondPopupTime);
  TheManager::AddLevelPoints(kDiamondLevelPoints);
}

void FreeroamController::Active_Fale() { Hide(diamondCollectParent); }

void FreeroamController::GeneralItem(std::string_view itemType, std::string_view itemID) {
  Service<Prefs>().SetInt(ItemCollectedKey(itemType, itemID), 1);
  PlayEffect("Reward");
  if (itemType == ItemProperties::kMap) Replay(mapCollectedParent);
}

// A name outside the three known ones changes the title only and leaves the last description in
// place.
void FreeroamController::LockedMapInfo(std::string_view mapName) {
  if (mapName == "PORT" || mapName == "COUNTRYSIDE") {
    SetText(lockedMapInfo, "  New maps are coming soon! Wait for the next update!");
  } else if (mapName == "BUY A CAR") {
    SetText(lockedMapInfo,
            "  You need to buy a car to explore the rest of the world! Complete the available challenges and "
            "drive to the CAR SHOP. Remember, you are driving your TEST car right now!");
  }
  SetText(lockedMapTitle, mapName);
  Replay(lockedMapParent);
}

void FreeroamController::DisableLockedMapInfo() { Hide(lockedMapParent); }

// Leaving the shop area only hides the panel. On entry the button's target scene is set before the
// panel appears, and the shop's name doubles as the scene's name.
void FreeroamController::ShopTrigger(std::string_view shopName, bool stayingInside) {
  if (!stayingInside) return Hide(shopEnterParent);
  if (Wired(shopEnterButtonOpener)) shopEnterButtonOpener->sceneName = shopName;
  if (shopName == "TuningShop") {
    SetText(shopEnterTitle, "TUNING SHOP");
    SetText(shopEnterDescriptionLabel, "Enter to install better car parts.");
  } else if (shopName == "CarShop") {
    SetText(shopEnterTitle, "CAR SHOP");
    SetText(shopEnterDescriptionLabel, "Enter to buy a new car.");
  }
  Replay(shopEnterParent);
  PlayEffect("Notice");
}

void FreeroamController::RestartZone(const Object& restartTransform) {
  restartingCar = true;
  // Position and rotation are handed over by value, so the routine does not need the zone object
  // after its wait.
  respawnCo = StartRoutine(RestartZoneCar(restartTransform.Position(), restartTransform.Rotation()));
}

// The car is moved only after a one-second wait, when the fade is dark. Until then its speed is
// cut to a sixth, 30 becoming 5, and gravity is off so that it does not fall on. The flag is
// cleared last, which keeps the whole move from being scored as a jump.
Routine FreeroamController::RestartZoneCar(Vec3 position, Quat rotation) {
  Show(faderpanel);
  Replay(faderEvent);
  vexaController->KillEngine();
  vexaController->rigid->velocity /= kRespawnSlowing;
  vexaController->rigid->useGravity = false;
  co_await Wait(kRespawnTime);

  vexaController->rigid->useGravity = true;
  UseTPSCamera();
  vexaController->StartEngine();
  PlaceCar(position + kDropHeight * kUp, rotation);
  restartingCar = false;
}

// Does nothing unless a respawn is under way. Stopping the routine skips its second half, so
// gravity and the engine are restored here; the car stays where it is.
void FreeroamController::AbortRespawn() {
  if (!std::exchange(restartingCar, false)) return;
  respawnCo.Stop();
  vexaController->rigid->useGravity = true;
  vexaController->StartEngine();
}

void FreeroamController::TireTrigger(Object& trigger) {
  Replay(tireCollectedEffect);
  PlayEffect("Wrench");
  trigger.SetActive(false);
}

void FreeroamController::RepairCarTrigger(Object& trigger) {
  Replay(repairedEffect);
  PlayEffect("Repair");
  trigger.SetActive(false);
}

void FreeroamController::DoubleScoreTrigger(Object& trigger) {
  // Doubles the metres of the drift in progress, and with them its cash bonus: a bonus begun at 21
  // m stands at 19 when the drift is at 40 m, and at 59 once that becomes 80 m.
  scoreToShow *= 2;
  Replay(doubleScoreEffect);
  PlayEffect("Reward");
  trigger.SetActive(false);
}

void FreeroamController::CrashedCar(float /*intensity*/) {
  World& world = World::Current();
  const std::vector<std::string> cries = world.resources.List("Audios/CrashHuman/");
  // The draw below needs at least one clip to choose from.
  if (cries.empty() || !Wired(effectAudioSource)) return;
  const std::string& cry = cries[world.random.Int(0, static_cast<int>(cries.size()))];
  effectAudioSource->PlayOneShot(world.resources.Load<AudioClip>(cry));
}

// The gravity flag itself tells whether the car was weightless. It is set to true in any case, and
// the fade and sound follow only if it was false before.
void FreeroamController::ExitNoGravityZone() {
  if (std::exchange(vexaController->rigid->useGravity, true)) return;
  FadeGravityEffect(0.5f, 0);
  if (gravitySoundObject) Hide(gravitySoundObject);
  PlayEffect("GravityDown");
  gravityCo.Stop();
}

// The end points are written before the replay, so that the tween runs with the new values.
void FreeroamController::FadeGravityEffect(float from, float to) {
  if (!Wired(gravityEffect)) return;
  auto& fade = *gravityEffect->Get<AlphaTween>();
  fade.from = from;
  fade.to = to;
  Replay(gravityEffect);
}

}  // namespace kb
