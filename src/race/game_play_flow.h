// The controller of the endless traffic race. It makes the road and the car, binds them to the screens, and
// runs the score, the pause, the crash with its offer of a revival, and the restarts.
#pragma once

#include <string>

#include "core/singleton.h"
#include "race/asset_data_cache.h"
#include "race/car/crash.h"
#include "race/effects/backdrops.h"
#include "race/road/level_generator.h"
#include "race/views/crash_view.h"
#include "race/views/pause_view.h"
#include "race/views/play_view.h"

namespace kb::race {

class GamePlayFlow : public Singleton<GamePlayFlow> {
 public:
  static constexpr float kShownSpeedScale = 0.25f;  ///< From the race's units a second to the figure on show.

  static inline std::string mapName = "map_1";  ///< The picker's choice. The race draws its own map.
  static inline std::string carName = "player_car_1";

  AssetDataCache assetDataCache;
  Ref<FogSkylineMovement> fogSkylineMovement;
  Ref<PlayView> playView;
  Ref<PauseView> pauseView;
  Ref<CrashView> crashView;
  Ref<Label> txt_coinBar;
  Ref<Object> Pn_Revival;
  Ref<Label> txt_revival;
  Ref<Object> btn_nothank;

  Ref<LevelGenerator> levelGenerator;
  Ref<PlayerController> playerController;
  bool isGameRunning = true;
  int currentScore = 0;

  void OnScore(Vec3 position, int score);
  void OnScoreChange();
  void PauseGame();
  void ResumeGame();
  void RestartGame();
  void RestartGameFromCrash();
  void BackToMenu();
  void Show_Revival();
  void BTN_revival();
  void BTN_nothank();

  void OnFirstFrame() override;
  void OnFrame() override;
  void OnDestroy() override;

 private:
  bool CreateRoadAndCar();
  void BindCar();
  void BindViews();
  void OpenPauseScreen();
  void Continue();
  void CancelCountdown();
  void OnCrash();
  void Revive();
  void StartNewRun();
  Routine ResumeGameCountdown();
  Routine Time_revival();

  Ref<PlayerDeadCrash> crashDrop;
  bool crashed = false;   ///< From a fatal crash until a revival or a restart.
  int count_revival = 0;  ///< Seconds until the offer can be declined.
  RoutineHandle resumeCountdown;
  RoutineHandle revivalCountdown;
};

}  // namespace kb::race
