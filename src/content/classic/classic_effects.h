// The templates that the classic map's controller makes.
#pragma once

namespace kb {

class Resources;

namespace classic {

/// What a worn car shows, and the hum of weightlessness.
void DefineEffects(Resources& resources);

}  // namespace classic
}  // namespace kb
