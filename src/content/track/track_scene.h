// The scene "TestTrack": the player's car on a proving ground. art/track/track_plan.h says where things are.
#pragma once

namespace kb {

class World;

void RegisterTestTrack(World& world);

}  // namespace kb
