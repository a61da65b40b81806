// The puff from each exhaust pipe as the player's engine catches.
#pragma once

namespace kb {
class Resources;
class Vexa_CarControllerV30;
}  // namespace kb

namespace kb::track {

void DefineStartingSmoke(Resources& resources);
void FitStartingSmoke(Vexa_CarControllerV30& car);

}  // namespace kb::track
