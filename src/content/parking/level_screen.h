// The screen of a main-menu parking level: its controls, labels and panels.
#pragma once

#include "parking/level/level.h"

namespace kb::Parking {

class GameUI;
class Gmanager;

void BuildLevelScreen(Gmanager& manager, GameUI& hud, const Level& level);

}  // namespace kb::Parking
