// The scene "MainGarage": the workshop, its controller and its screens.
#pragma once

namespace kb {

class World;

void RegisterGarage(World& world);

}  // namespace kb
