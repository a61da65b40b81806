// The open world's pause menu: the visit's distances on one page, the settings on the other, and the wallet.
#pragma once

namespace kb {
class FreeroamController;
class GameUI_GamePlay;
class MenuController;
}  // namespace kb

namespace kb::freeroam {

/// Builds it hidden, and fills in the controller's PauseWidgets.
void BuildPauseScreen(FreeroamController& controller, GameUI_GamePlay& front);
void BuildPauseScreen(MenuController& controller);

}  // namespace kb::freeroam
