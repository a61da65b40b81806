// Everything there is to play, made known to a world.
#pragma once

namespace kb {

class World;

/// Adds every scene. Nothing is generated until a scene is loaded; the game starts at scene 0.
void RegisterContent(World& world);

}  // namespace kb
