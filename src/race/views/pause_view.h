// The race's pause screen.
#pragma once

#include "race/views/view_base.h"

namespace kb::race {

class PauseView : public ViewBase {
 public:
  // Raised from the ad's callback, whereas the other actions are raised at the press itself.
  Action BackToMenuAction;
  Action RestartAction;
  Action ContinueAction;
  Action OptionAction;

  void MenuButtonClicked();
  void OptionButtonClicked() { Raise(OptionAction); }
  void RestartButtonClicked() { Raise(RestartAction); }
  void ContinueButtonClicked() { Raise(ContinueAction); }

 private:
  // A member of its own, so that the ad call has something to bind.
  void RaiseBackToMenu() { Raise(BackToMenuAction); }
};

}  // namespace kb::race
