// Opening the garage, and what runs for as long as it is open.
#include <limits>

#include "core/audio/audio_control.h"
#include "core/the_manager.h"
#include "engine/math/format.h"
#include "engine/storage/prefs.h"
#include "engine/ui/interface.h"
#include "engine/ui/tweens.h"
#include "garage/main_garage_manager.h"
#include "garage/manager/owned_cars.h"
#include "vehicle/assembly/stock_car_properties.h"

namespace kb {
namespace {

constexpr float kNoon = 12;
// A screen of 1500 by 1000 still counts as narrow; one of 1920 by 1080, at about 1.78, does not.
constexpr float kNarrowScreen = 1.5f;  // Width over height.
constexpr int kRatingOpening = 3, kFollowingOpening = 10;
constexpr Seconds kTitleSwap = 0.25f;
constexpr float kStillBlur = 12;
constexpr char kFirstCar[] = "010";

}  // namespace

// The order here carries weight: preferences are wiped before they are read, first-time values are
// stored before ownership is shared, and ownership is settled before the cars are built, because
// PutOnShow asks who owns the car.
void MainGarageManager::OnCreate() {
  Prefs& prefs = Service<Prefs>();
  Time().scale = 1;
  sky->hour = TheManager::theGameHour = kNoon;
  TheManager::menu = true;
  TheManager::currentPlayerName = "";
  TheManager::currentScene = "MainGarage";
  currentMenu = "Garage";
  if (deletePrefs) prefs.DeleteAll();
  TheManager::GetMaterials();

  // Holds the number of earlier openings, so 0 means this is the first. The cap one below the
  // largest int keeps the addition on the next line from overflowing.
  const int openings = std::min(prefs.GetInt("MainGarageOpenedNew"), std::numeric_limits<int>::max() - 1);
  prefs.SetInt("MainGarageOpenedNew", openings + 1);
  if (const Vec2 screen = Service<Interface>().ScreenSize(); screen.x <= kNarrowScreen * screen.y)
    screenRatioPivot->SetLocalPosition(screenRatioPivot->LocalPosition() - kForward * 0.5f);
  if (prefs.GetInt("GameStatus") == 0) SetFirstTimeSettings();

  // The audio object may not exist yet, for instance when no scene before this one created it.
  if (Audio_Control::Instance) Audio_Control::Instance->audio_BG->Stop();
  garage::ShareOwnership();
  InstantiateCars();
  // Has to follow InstantiateCars, because showing the unit also writes the distance of the
  // current car.
  ApplyStoredSettings();
  TheManager::SetBrakeMaterial(0.5f);
  sky->shadowDistance = 0;
  // The count is of earlier visits, so this prompt comes on the eleventh opening and the next one
  // on the fourth. Each matches a single count and so appears once.
  if (openings == kFollowingOpening) AskForFollowing();
  if (openings == kRatingOpening) Show(prompts.askForEnyingParent);
}

// A player may have driven, and chosen settings there, before ever coming here.
void MainGarageManager::SetFirstTimeSettings() {
  // Each setting is filled in only if its key is missing, so choices made while driving are kept.
  Prefs& prefs = Service<Prefs>();
  if (!prefs.HasKey("CurrentGraphicsLevel")) prefs.SetInt("CurrentGraphicsLevel", 1);
  if (!prefs.HasKey("DistanceUnit")) prefs.SetString("DistanceUnit", "KM");
  if (!prefs.HasKey("AudioVolume")) prefs.SetFloat("AudioVolume", 1);
  if (!prefs.HasKey("CarViewDistanceMultiplier")) prefs.SetFloat("CarViewDistanceMultiplier", 1);
  if (!prefs.HasKey("CurrentCarID")) prefs.SetString("CurrentCarID", kFirstCar);
  // The bare car id serves as the key here, and the factory build goes in after it without
  // touching keys that already hold something.
  prefs.SetInt(kFirstCar, 1);
  garage::SetCarPrefs(StockCar::Of(kFirstCar));
  // Written last: OnCreate calls this method only while the status is 0, so it won't run again
  // until the preferences are cleared.
  prefs.SetInt("GameStatus", 1);
}

void MainGarageManager::StoreMissingDefaults() { garage::SetCarPrefs(*scp); }

// The shop, the market and a video all change the wallet, so the labels simply follow the store.
void MainGarageManager::OnFrame() {
  SetText(menus.cashLabel, Grouped(Service<Prefs>().GetInt("Cash")));
  SetText(menus.diamondLabel, Grouped(Service<Prefs>().GetInt("Diamond")));
}

// Plays the optional intro once and then the loop for good. The loop starts 0.02 seconds early to
// avoid a gap: after an intro of 10 seconds, it comes in at 9.98.
Routine MainGarageManager::PlayLoop() {
  constexpr Seconds kOverlap = 0.02f;
  co_await Wait(0.1f);
  if (intro) {
    backgroundMusicSource->clip = intro;
    backgroundMusicSource->Play();
    co_await Wait(intro->Length() - kOverlap);
  }
  backgroundMusicSource->clip = loop;
  backgroundMusicSource->loop = true;
  backgroundMusicSource->Play();
}

// Stops a swap that is still running, or two routines would fight over the label and the older
// title could end up on it.
void MainGarageManager::ChangeTitle(std::string title) {
  titleChange.Stop();
  titleChange = StartRoutine(SwapTitle(std::move(title)));
}

// The text changes between the two fades, while the label is fully transparent. Both run on real
// time, so a title still changes when game time stands still.
Routine MainGarageManager::SwapTitle(std::string title) {
  co_await tween::Alpha(menus.mainTitleLabel, 0, kTitleSwap, Clock::kReal);
  SetText(menus.mainTitleLabel, title);
  co_await tween::Alpha(menus.mainTitleLabel, 1, kTitleSwap, Clock::kReal);
}

// Blurs and freezes the camera's picture behind a panel. DisableBlur must follow when the panel
// closes, or the showroom stays still.
void MainGarageManager::FreezeFrame() {
  mainCamera->blur = kStillBlur;
  mainCamera->frozen = true;
}

void MainGarageManager::DisableBlur() {
  mainCamera->blur = 0;
  mainCamera->frozen = false;
}

}  // namespace kb
