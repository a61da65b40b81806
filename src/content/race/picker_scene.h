// The scene in which a car and a map are picked for the race.
#pragma once

#include "content/race/race_setup.h"

namespace kb::race {

void BuildPickerScene(const RaceSetup& setup);

}  // namespace kb::race
