// The game's clips, as resources under "Audios/".
#pragma once

namespace kb {

class Resources;

/// Each is synthesised when it is first loaded.
void DefineSounds(Resources& resources);

}  // namespace kb
