// The objects that are built with the first scene and kept for the whole run.
#pragma once

namespace kb {

/// Call it before the first scene's builder adds anything else: the player record's owner has to be
/// created first.
void BuildServices();

}  // namespace kb
