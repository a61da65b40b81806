// The screen shown while driving: speed, score, pedals, horn, pause, and the countdown before a resume.
#pragma once

#include "engine/scene/signal.h"
#include "engine/ui/label.h"
#include "race/views/view_base.h"

namespace kb::race {

class PlayView : public ViewBase {
 public:
  Ref<Label> textSpeed;
  Ref<Label> textScore;
  Ref<Label> textCountdown;
  Action PauseGameAction;
  std::function<void(bool)> GasAction;  ///< True on the press, false on the release.
  std::function<void(bool)> BrakeAction;
  std::function<void(bool)> HornAction;

  Signal<int> scoreShown;
  Signal<bool> counted;  ///< At each step of the countdown; true for the last.

  void SetScore(float score);
  void SetSpeed(float speed);
  Routine Coutdown();

  void PauseGame();
  void GasButtonClicked(bool held) { Raise(GasAction, held); }
  void BrakeButtonClicked(bool held) { Raise(BrakeAction, held); }
  void HornButtonClicked(bool held) { Raise(HornAction, held); }

 private:
  void RaisePause() { Raise(PauseGameAction); }

  int currentSpeed = 0;  ///< On show.
};

}  // namespace kb::race
