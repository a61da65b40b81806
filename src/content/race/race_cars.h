// The templates of the race's cars: the player's, seen from its cockpit, and the traffic.
#pragma once

#include <string_view>

#include "content/race/race_setup.h"
#include "engine/scene/object.h"

namespace kb {
class AudioSource;
}

namespace kb::race {

void BuildPlayerCar(Object& car, const RaceSetup& setup, const RaceCar& numbers);
void BuildTrafficCar(Object& car, const std::string& id, const std::vector<Color>& paints);

/// A source for the library's clip of that name, silent if the player has turned sound effects off.
AudioSource& AddEffect(Object& owner, std::string_view clip, float volume);

}  // namespace kb::race
