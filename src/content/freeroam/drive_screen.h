// What is on the screen while driving in the open world: the controls, the switches and the popups.
#pragma once

namespace kb {
class GameUI_GamePlay;
class Menu_GamePlay;
}  // namespace kb

namespace kb::freeroam {

/// Fills in the controller's HudWidgets, ScoreWidgets and PopupWidgets, and the labels of its switches.
void BuildDriveScreen(Menu_GamePlay& controller, GameUI_GamePlay& front);

}  // namespace kb::freeroam
