// The templates that the car's contacts make in the open world.
#pragma once

namespace kb {

class Resources;

namespace freeroam {

/// "Misc/TntEffect" and "Misc/SpeedBooster".
void DefineEffects(Resources& resources);

}  // namespace freeroam
}  // namespace kb
