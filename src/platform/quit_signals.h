// Lets SIGTERM, SIGINT and SIGHUP end the game in the ordinary way, with the player's record saved.
#pragma once

namespace kb {

/// From now on those signals no longer end the process, but are noted for `QuitSignalled`.
void CatchQuitSignals();

bool QuitSignalled();

}  // namespace kb
