// The scene "TestTrack": the player's car on a proving ground. art/track/track_plan.h says where things are.
#pragma once

#include "content/world/world_art.h"

namespace kb {

class World;

void RegisterTestTrack(World& world);
/// Its scenery, for a picture.
outdoors::Meshes TestTrackMeshes();

}  // namespace kb
