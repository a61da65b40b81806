// Which part of the game is running, for the few panels that are shared between them.
#pragma once

namespace kb {

/// Free roam and the garage leave the state as they found it.
enum class StateGame {
  Loading = -1,
  GamePlay = 0,  ///< A parking level.
  Menu = 2,
  Win = 1,
  GameOver = 11,
  Racing = 12,  ///< The traffic race.
};

}  // namespace kb
