// The five scenes that the parking menu opens. Each builds the level that was chosen there, from
// assets/parking/levels/mode<M>/<N>.json.
#pragma once

namespace kb {
class World;
}

namespace kb::Parking {

void AddModeScenes(World& world);

}  // namespace kb::Parking
