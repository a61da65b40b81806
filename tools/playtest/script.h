// Runs a script from its first line to the game's quit.
#pragma once

#include <istream>

#include "app/game.h"

namespace kb::playtest {

enum class OnFailure { kStop, kGoOn };

/// Answers each command with a line of JSON on standard output. False if a failure stopped the run.
bool RunScript(std::istream& script, const GameOptions& options, OnFailure onFailure);

}  // namespace kb::playtest
