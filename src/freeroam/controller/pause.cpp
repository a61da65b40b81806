/*
 * Freezes a running drive behind the pause menu and brings it back. PauseGame goes through
 * HoldDriving, which stops the car, the clock, the car sounds and the driving HUD, and PlayGame
 * goes through ReleaseDriving, which undoes each of these. The blurred backdrop comes from a
 * routine whose handle is kept, so that resuming can cancel it. The menu pages only switch widgets
 * and refill the sliders.
 */
#include "core/loading/scene_loader_manager.h"
#include "core/the_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/math/format.h"
#include "engine/render/camera.h"
#include "engine/render/sky.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "freeroam/controller/freeroam_controller.h"
#include "freeroam/game_play_manager.h"
#include "freeroam/hud_scripts.h"
#include "vehicle/controller/car_controller.h"

namespace kb {
namespace {

constexpr float kBackdropBlur = 12;

/// "1,234.56".
std::string TwoDecimals(float value) {
  // Rounding to whole hundredths before the split lets a carry reach the whole part: 1.999 becomes
  // 200 and prints "2.00", where splitting first could print "1.100". The padding keeps 0.05 from
  // reading "0.5".
  const long hundredths = std::lround(value * 100.0);
  return fmt::format("{}.{:02}", Grouped(hundredths / 100), hundredths % 100);
}

}  // namespace

void FreeroamController::PauseButton() {
  vexaController->SetEnabled(false);
  Time().scale = 0;
}

void FreeroamController::PauseGame() {
  if (Wired(gpm)) TheManager::theGameHour = gpm->todSky->hour;
  paused = true;
  HoldDriving();
  if (Wired(musicAudioSource)) musicAudioSource->volume = 0;
  SaveCurrentValues();

  Hide(eventTriggerParent);
  Show(pauseParent);
  Show(topBarParent);
  UpdateTopBar();
  LoadSliders();
  ShowDistances();
}

void FreeroamController::PlayGame() {
  paused = false;
  Hide(pauseParent);
  Show(TheManager::carObject);
  ReleaseDriving();
  if (Wired(musicAudioSource)) musicAudioSource->volume = musicVolume;
  UpdateDriveKM();
  // Moving the view distance slider only stores its value, so this is where a change made during
  // the pause reaches the camera.
  ApplyViewDistance();
  UseTPSCamera();
}

// The old routine is stopped before a new one starts, so two holds in a row leave a single freeze
// pending.
void FreeroamController::HoldDriving() {
  PauseButton();
  TheManager::EnableCarSounds(false);
  Hide(gamePlayParent);
  freezeFrameCo.Stop();
  freezeFrameCo = StartRoutine(FreezeFrame());
}

// DisableBlur must be part of this: it also cancels a freeze that is still waiting for its frame,
// which would otherwise blur and freeze the view after driving has resumed.
void FreeroamController::ReleaseDriving() {
  vexaController->SetEnabled(true);
  Time().scale = 1;
  Hide(topBarParent);
  Show(gamePlayParent);
  TheManager::EnableCarSounds(true);
  ResetCarInputs();
  DisableBlur();
}

void FreeroamController::OpenPauseGeneral() { ShowPausePage(false); }

void FreeroamController::OpenPauseSettings() {
  ShowPausePage(true);
  LoadSliders();
}

void FreeroamController::ShowPausePage(bool settings) {
  Show(pauseGeneralParent, !settings);
  Show(pauseSettingsParent, settings);
  Select(pauseGeneralTab, !settings);
  Select(pauseSettingsTab, settings);
}

void FreeroamController::UpdateTopBar() {
  SetText(cashLabel, Grouped(Cash()));
  SetText(diamondLabel, Grouped(Diamonds()));
}

// The totals are kept in kilometres and converted only here. With miles chosen, 10 km times
// 0.621371 shows as "6.21".
void FreeroamController::ShowDistances() {
  SetText(pauseDriveLabel, TwoDecimals(driveKM * mileMultiplier));
  SetText(pauseDriftLabel, TwoDecimals(driftKM * mileMultiplier));
  SetText(pauseJumpLabel, TwoDecimals(jumpKM * mileMultiplier));
}

// Waits a frame, so the HUD that HoldDriving has just hidden is gone before the picture is held.
Routine FreeroamController::FreezeFrame() {
  co_await NextFrame();
  if (Camera* camera = Wired(TheManager::mainGamePlayCam)) {
    camera->blur = kBackdropBlur;
    camera->frozen = true;
  }
}

void FreeroamController::DisableBlur() {
  freezeFrameCo.Stop();
  if (Camera* camera = Wired(TheManager::mainGamePlayCam)) {
    camera->blur = 0;
    camera->frozen = false;
  }
}

void FreeroamController::LeaveForGarage() {
  UpdateDriveKM();
  SaveCurrentValues();
  SceneLoaderManager::Open("MainGarage");
}

}  // namespace kb
