// Brings a store of the days of named players up to date. Nothing in the game calls it.
#pragma once

namespace kb {

struct UpdateGame {
  /// Copies each stored player's cars' builds to keys that begin with that player's name.
  static void UpdateCareerCurrentCarBug();
};

}  // namespace kb
