// The game under a script's control: its virtual clock, and a surface to draw on when one is wanted.
#pragma once

#include <functional>
#include <memory>
#include <set>

#include "app/game.h"
#include "platform/window.h"

namespace kb::playtest {

class Driver {
 public:
  explicit Driver(const GameOptions& options);

  World& GetWorld() { return game.GetWorld(); }
  glm::ivec2 ScreenSize() const { return game.ScreenSize(); }

  /// Opens the splash and runs its first frame. A repeat does nothing.
  void Launch();
  bool SplashHasRun() const { return splashHasRun; }
  void Suspend();
  void Resume();
  void Quit();
  /// Fails while the game is suspended or after it has quit.
  void RequireRunning() const;

  /// Lets time pass. A suspended game runs no frames: only its calendar moves on.
  void Step(long frames = 1);
  /// Steps until `holds`; false if it still does not after `frames`.
  bool StepUntil(const std::function<bool()>& holds, long frames);

  /// Draws the frame to the end. The graphics context is made at the first call.
  Renderer& Draw();

  bool honoursQuit = true;                      ///< Whether the game ends when it asks to.
  std::set<std::string, std::less<>> keysRead;  ///< Of the preferences, in this run.

 private:
  void Frame();

  std::unique_ptr<Window> window;  // Outlives the game.
  Game game;
  bool splashHasRun = false;
  bool ended = false;
};

}  // namespace kb::playtest
