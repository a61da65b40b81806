// The whole game, put together. The desktop program and the playtest tool both run this one class,
// and differ only in where its time and its touches come from.
#pragma once

#include <cstdint>
#include <filesystem>
#include <glm/vec2.hpp>
#include <memory>
#include <optional>

#include "engine/scene/world.h"
#include "platform/application.h"

namespace kb {

class Renderer;

struct GameOptions {
  std::filesystem::path dataFolder;  ///< Made if it is missing. With none, nothing is stored.
  std::uint64_t seed = 1;
  /// Starts a calendar that advances with the frames. Without it the system's clock is read.
  std::optional<DateTime> utcAtLaunch;
  glm::ivec2 screenSize{1280, 720};  ///< Pixels.
  bool audio = true;                 ///< When off, no sound device is opened.
  bool opensLinks = false;           ///< When off, a link is only logged.
};

/// Owns the world and its systems: Prefs, Input, Interface, Physics, Audio, Device and the outside services.
/// No scene runs before `Launch`, so preferences can be set first.
class Game final : public Application {
 public:
  /// Throws std::runtime_error if another copy of the game is using the data folder.
  explicit Game(const GameOptions& options);
  ~Game() override;

  World& GetWorld() { return *world; }

  /// Opens the first scene. The launch counts as a resume.
  void Launch() override;
  void Frame(Seconds realTime) override;
  /// Needs a `Window`, which must outlive the game.
  void Draw() override;
  void Resize(glm::ivec2 pixels) override;

  // Each tells the components; a repeat does nothing. A pause lifts every finger and key. After a
  // pause or a quit there may be no further frame, so both then commit the store.
  void Pause() override;
  void Resume() override;
  /// A pause, unless already paused, and then the quit.
  void Quit() override;

  bool Launched() const { return state != State::kNotLaunched; }
  bool Paused() const { return state == State::kPaused; }
  glm::ivec2 ScreenSize() const { return screenSize; }

  /// Made when first asked for, so that a game that never draws needs no graphics context.
  Renderer& GetRenderer();

 private:
  enum class State { kNotLaunched, kRunning, kPaused, kEnded };

  State state = State::kNotLaunched;
  glm::ivec2 screenSize;
  std::unique_ptr<Renderer> renderer;
  std::unique_ptr<World> world;
};

}  // namespace kb
