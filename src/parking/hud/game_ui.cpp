/*
 * Runs a level's screen from the ignition to the next scene. A button that passes the ads gate
 * does its work in a callback, so the state may have changed by then and some callbacks check it
 * again. A win raises the stored level at once, while the coins and the next scene wait for a
 * button. `active`, `leaving` and the visible panels together decide which steps are still
 * allowed.
 */
#include "parking/hud/game_ui.h"

#include <fmt/format.h>

#include <charconv>

#include "core/ads/ads_manager.h"
#include "core/analytics/tracker.h"
#include "core/audio/audio_control.h"
#include "core/record/data_manager.h"
#include "core/rewards/diamond_effect.h"
#include "core/settings/settings_control.h"
#include "engine/storage/prefs.h"
#include "engine/ui/label.h"
#include "parking/cameras/orbit_camera.h"
#include "parking/car/parking_car.h"
#include "parking/car/parking_controls.h"
#include "parking/manager/gmanager.h"
#include "parking/objects/slot.h"

namespace kb::Parking {
namespace {

constexpr Seconds kIgnitionDelay = 2;
constexpr Seconds kIgnitionTime = 2.6f;
constexpr Seconds kCoinFlightTime = 2;
constexpr int kRevivalSeconds = 5;
constexpr std::string_view kFirstLevelKey = "first_lv";

Data_User& Record() { return Data_Manager::Instance->data; }
AdsManager& Ads() { return *AdsManager::instance; }
Audio_Control& Sound() { return *Audio_Control::Instance; }
std::string SceneOfLevel(int level) { return fmt::format("Scene{}", level); }

void Report(LevelAction action) {
  Tracker::LogEvent(Feature_LEVEL_STATUS{.action_name = action, .level = std::to_string(Record().level)});
}

void ReportUnlockedLevel() {
  Tracker::SetUserProperties({USER_PROPERTIES_TYPE::unlock_level, std::to_string(Record().level)});
}

// Get_levelGame must follow each raise, as NextScene picks its scene by `level_game` and not by
// `level`.
void RaiseLevel() {
  ++Record().level;
  Data_Manager::Instance->Get_levelGame();
}

void CircleCar(bool on) {
  if (ob* orbit = World::Current().FindComponent<ob>()) orbit->autoRotateOn = on;
}

}  // namespace

void GameUI::OnCreate() {
  Vexacontrol = World::Current().FindObject(kControlCanvas);
  Data_Manager::Instance->stategame = StateGame::GamePlay;
  SetText(txt_lv, fmt::format("Level : {}", Record().level));
  Load_BarCash();
  DiamondEffect::Instance().coinLanded.Connect(*this, [this] { Load_BarCash(); });
  Settings_Control::controlSideChosen.Connect(*this, [](int side) {
    if (Wired(Gmanager::gm)) Gmanager::gm->car_control_side_again(side);
  });
  // Invoke and CancelInvoke find these by name, so the strings must match theirs exactly.
  Expose("StartSound", [this] { StartSound(); });
  Expose("PlayAudioRun", [] { Sound().PlaySoundRun(); });
  Expose("NextScene", [this] { NextScene(); });
}

void GameUI::OnEnable() {
  // Pausing sets the scale to 0 and Load does not restore it, so a level entered from the pause
  // panel would otherwise stand still.
  Time().scale = 1;
  active = false;
  CircleCar(false);
  Show(txt_lv);
  Invoke("StartSound", kIgnitionDelay);
  Report(LevelAction::_start);
  // The stored key makes this report happen once, and only for a player still on level 1.
  if (Prefs& prefs = Service<Prefs>(); !prefs.HasKey(kFirstLevelKey) && Record().level == 1) {
    prefs.SetInt(kFirstLevelKey, 1);
    ReportUnlockedLevel();
  }
}

void GameUI::OnFirstFrame() {
  if (!Wired(Gmanager::gm)) return;
  Gmanager::new_car_control = Record().control ? kSteerByButtons : kSteerByWheel;
  Gmanager::gm->car_control_check_again();
}

void GameUI::OnFrame() {
  // A win has its flag, but a loss is known only by its panel being shown.
  const bool driving = Time().scale > 0 && !active && !IsShown(Pn_GameOver);
  if (Vexa_CarControllerV3::Instance) Show(Vexa_CarControllerV3::Instance->sounds, driving && Record().sound);
}

void GameUI::OnDestroy() { StopEngineSound(); }

void GameUI::Load_BarCash() { SetText(txt_coin, std::to_string(Data_Manager::Instance->Coin())); }

void GameUI::StartSound() {
  if (AudioSource* music = Wired(Sound().audio_BG)) music->volume = 0;
  Sound().PlaySoundStart();
  // The running sound follows the ignition, 2 + 2.6 = 4.6 s after the screen is enabled.
  Invoke("PlayAudioRun", kIgnitionTime);
}

// Cancels both pending steps as well, or the engine could start up after the level has ended.
void GameUI::StopEngineSound() {
  CancelInvoke("StartSound");
  CancelInvoke("PlayAudioRun");
  if (Audio_Control::Instance && Sound().audio_Run) Sound().audio_Run->Stop();
}

void GameUI::Home() {
  Ads().ShowAdUnit(Calling(Ref(this), &GameUI::Load, std::string("Menu")), "back_gameplay");
}

// Time stops in the callback, so the game runs on until the gate answers.
void GameUI::BTN_Pause() { Ads().ShowAdUnit(Calling(Ref(this), &GameUI::Pause), "pause"); }

void GameUI::Restart() {
  Ads().ShowAdUnit(Calling(Ref(this), &GameUI::Load, World::Current().SceneName()),
                   fmt::format("restart_game{}", Record().level_game));
}

void GameUI::Next() { Ads().ShowAdUnit(Calling(Ref(this), &GameUI::TakeReward, kWinCoins), "next_lv"); }

void GameUI::X2_Coin() {
  Ads().ShowRewardVideo(Calling(Ref(this), &GameUI::TakeReward, kTripledCoins), "x3_coin");
}

void GameUI::Skip_LV() {
  Ads().ShowRewardVideo(Calling(Ref(this), &GameUI::Skip), fmt::format("skip_lv{}", Record().level_game));
}

void GameUI::BTN_revival() { Ads().ShowRewardVideo(Calling(Ref(this), &GameUI::Revive), "Revival_parking"); }

void GameUI::BTN_Nothank() {
  Hide(Pn_Revival);
  GameOver();
}

void GameUI::BTN_Settings() {
  Time().scale = 0;
  Show(Pn_settings);
}

// The whole text must be a number with a scene of its own: "7" loads Scene7, while "7a" and an
// empty text do nothing. The stored level stays as it is.
void GameUI::OK(std::string_view txt) {
  int level = 0;
  const auto [end, error] = std::from_chars(txt.data(), txt.data() + txt.size(), level);
  if (error == std::errc() && end == txt.data() + txt.size() &&
      World::Current().HasScene(SceneOfLevel(level)))
    Load(SceneOfLevel(level));
}

void GameUI::Pause() {
  Time().scale = 0;
  Show(Pn_Pause);
  Hide(Vexacontrol);
}

void GameUI::Continue() {
  Hide(Pn_Pause);
  Show(Vexacontrol);
  Time().scale = 1;
}

void GameUI::Load(const std::string& scene) { World::Current().LoadScene(scene); }

void GameUI::NextScene() {
  Data_Manager::Instance->Get_levelGame();
  Load(SceneOfLevel(Record().level_game));
}

void GameUI::TakeReward(int coins) {
  if (std::exchange(leaving, true)) return;  // The buttons can be tapped again while the gate waits.
  Hide(obj_btnWin);
  SetText(txt_bonus, fmt::format("+{}", coins));
  // The level is not raised here, since WinGame has already done it; the scene waits for the coins
  // to land.
  DiamondEffect::Instance().Startfreecoin(coins);
  Invoke("NextScene", kCoinFlightTime);
}

void GameUI::Skip() {
  // Shares its flag with TakeReward, so a reward and a skip cannot both count.
  if (std::exchange(leaving, true)) return;
  RaiseLevel();
  NextScene();
}

void GameUI::Show_Revival() {
  if (IsShown(Pn_Win) || IsShown(Pn_GameOver) || IsShown(Pn_Revival)) return;
  Show(Pn_Revival);
  Hide(btn_nothank);
  Hide(Vexacontrol);
  // Revive leaves the old countdown running. After a revival at 2 s and a new crash at 3 s, it
  // would show the refusal button only 2 s into the new offer.
  countdown.Stop();
  countdown = StartRoutine(Time_revival());
}

Routine GameUI::Time_revival() {
  for (int count_revival = kRevivalSeconds; count_revival > 0; --count_revival) {
    SetText(txt_revival, std::to_string(count_revival));
    co_await Wait(1);
  }
  SetText(txt_revival, "0");
  // The offer does not lapse by itself; after five seconds the player may also refuse it.
  Show(btn_nothank);
}

void GameUI::Revive() {
  if (!IsShown(Pn_Revival)) return;  // The level ended while the gate waited.
  Hide(Pn_Revival);
  Hide(btn_nothank);
  Show(Vexacontrol);
  // The car may still be touching what it hit, so this contact is forgiven until the car's
  // OnCollisionExit clears the flag.
  if (Wired(Vexa_CarControllerV3::Instance)) Vexa_CarControllerV3::Instance->check_revival = true;
}

void GameUI::Active_TutParking() {
  const Finish* slot = World::Current().FindComponent<Finish>();
  // An open revival offer does not prevent a win; WinGame closes it.
  if (slot && slot->is_finish && !active && !IsShown(Pn_GameOver)) WinGame();
}

void GameUI::WinGame() {
  active = true;
  // Both reports read the stored level, so they must come before RaiseLevel: winning level 7 is
  // logged as 7, and only then does it become 8.
  ReportUnlockedLevel();
  Report(LevelAction::_finish);
  Sound().PlaySoundWin();
  RaiseLevel();
  Hide(Pn_Revival);
  EndDriving(Pn_Win);
}

void GameUI::GameOver() {
  if (IsShown(Pn_Win)) return;
  Report(LevelAction::_gameover);
  // Hiding the controls does not stop the car, so the brake is held until a gear is chosen.
  if (Vexa_MobileButtons* controls = Vexa_MobileButtons::Find()) controls->HoldBrake();
  Sound().PlaySoundGameOver();
  EndDriving(Pn_GameOver);
}

// The common end of a win and a loss: the engine falls silent, the controls go, and the orbit
// begins to turn by itself.
void GameUI::EndDriving(const Ref<Object>& panel) {
  StopEngineSound();
  Show(panel);
  Hide(Vexacontrol);
  CircleCar(true);
}

}  // namespace kb::Parking
