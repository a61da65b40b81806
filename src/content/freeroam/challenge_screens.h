// The screens of challenges and speed cameras, for either controller: the offer, the countdown, the
// dashboards with their boosts, the pause menu's page, the results and the capture shot.
#pragma once

#include <functional>
#include <string>

namespace kb {
class FreeroamController;
}

namespace kb::freeroam {

/// What the buttons call.
struct ChallengeActions {
  struct Action {
    std::string name;  ///< The handler's, such as "GameUI_GamePlay.Start_Event".
    std::function<void()> call;
  };
  struct Boost {
    Action action;
    std::string priceIcon;
  };

  Action start;
  Action resume, restart, cancel;  ///< In the pause menu.
  Action returnParkour;
  Boost extraTime, extraTimeSmash, nextCheckpoint, doubleDrift;
  Action finishedContinue, retry, leave;
  Action closeCapture;
};

/// Fills in the controller's ChallengeWidgets and its double drift's. It adds to the driving screen and the
/// pause menu, which must exist and have bound `freeroamParent`, `restartCarButton` and
/// `pauseFreeroamParent`.
void BuildChallengeScreens(FreeroamController& controller, const ChallengeActions& actions);

}  // namespace kb::freeroam
