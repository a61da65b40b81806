// The scene "FreeroamClassic": the open world under MenuController, where the garage's cash is earned.
#pragma once

namespace kb {

class World;

/// It uses the resources that RegisterFreeroam defines.
void RegisterClassic(World& world);

}  // namespace kb
