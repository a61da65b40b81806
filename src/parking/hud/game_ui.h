// The screen of a main-menu parking level, and its flow: won, revived, lost, paused, skipped or left.
#pragma once

#include <string>

#include "core/singleton.h"

namespace kb {
class Image;
class Label;
}  // namespace kb

namespace kb::Parking {

class GameUI : public Singleton<GameUI> {
 public:
  static constexpr char kControlCanvas[] = "VexaCanvas (1)";
  static constexpr int kWinCoins = 200;
  static constexpr int kTripledCoins = 3 * kWinCoins;

  /// The scene's, or null: the parking menu's levels have none.
  static GameUI* Find() { return World::Current().FindComponent<GameUI>(); }

  Ref<Object> Pn_Win, Pn_GameOver, Pn_Pause, Pn_settings, Pn_Revival;
  Ref<Image> Mirror;
  Ref<Object> obj_btnWin;  ///< The two ways to take the reward.
  Ref<Label> txt_lv, txt_coin, txt_bonus, txt_revival;
  Ref<Object> btn_nothank;

  // Buttons.
  void Home();
  void BTN_Pause();
  void Continue();
  void BTN_Settings();
  void Restart();
  void Next();
  void X2_Coin();
  void Skip_LV();
  void BTN_revival();
  void BTN_Nothank();
  /// Jumps to the level whose number is the text.
  void OK(std::string_view txt);

  /// The car has reached the bay.
  void Active_TutParking();
  /// The car has touched something.
  void Show_Revival();
  void GameOver();
  void Load_BarCash();

  void OnCreate() override;
  void OnEnable() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnDestroy() override;

 private:
  void WinGame();
  void EndDriving(const Ref<Object>& panel);
  Routine Time_revival();
  void StartSound();
  void StopEngineSound();
  void NextScene();

  // What the buttons do once the ads gate lets them through.
  void Pause();
  void Load(const std::string& scene);
  void TakeReward(int coins);
  void Skip();
  void Revive();

  Ref<Object> Vexacontrol;
  bool active = false;   ///< The level is won.
  bool leaving = false;  ///< A reward or a skip has been taken.
  RoutineHandle countdown;
};

}  // namespace kb::Parking
