// The screen of a main-menu parking level: its controls, labels and panels.
#pragma once

#include "parking/level/level.h"

namespace kb::Parking {

class GameUI;

void BuildLevelScreen(GameUI& hud, const Level& level);

}  // namespace kb::Parking
