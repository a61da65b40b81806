// Where the player's progress is kept.
#pragma once

#include <filesystem>

namespace kb {

/// The game's folder among the user's data, usually ~/.local/share/kerbside. If that cannot be
/// made, this is reported and a folder among the temporary files stands in, so that play goes on.
std::filesystem::path DefaultDataFolder();

}  // namespace kb
