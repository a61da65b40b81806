// The race's play, pause, revival and crash screens.
#pragma once

namespace kb::race {

class GamePlayFlow;

/// Builds them, and gives the flow its handles to them.
void BuildRaceScreens(GamePlayFlow& flow);

}  // namespace kb::race
