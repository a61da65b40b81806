// The parking levels that the main menu opens: "Scene1", "Scene2" and so on, one for each such level file.
#pragma once

namespace kb {

class World;

void RegisterParking(World& world);

}  // namespace kb
