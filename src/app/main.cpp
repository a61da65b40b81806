// The desktop program: the command line, a window, and the game running in it.

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <exception>
#include <random>
#include <utility>

#include "app/game.h"
#include "app/size_option.h"
#include "engine/log/log.h"
#include "platform/data_folder.h"
#include "platform/main_loop.h"
#include "platform/quit_signals.h"
#include "platform/window.h"

namespace kb {
namespace {

constexpr int kShortestSide = 240;  // pixels

// CLI11 writes into `options` while parsing, so it must outlive the parse. A field whose option
// isn't given keeps the value it had.
void DeclareOptions(CLI::App& commandLine, GameOptions& options) {
  commandLine.add_option("--data", options.dataFolder, "Keep progress in this folder")->option_text("DIR");
  DeclareSizeOption(commandLine, options, kShortestSide);
  commandLine.add_option("--seed", options.seed, "Make chance repeatable")->option_text("N");
  commandLine.add_flag_callback(
      "--verbose", [] { log::SetLevel(log::Level::kDebug); }, "Also log details, such as each touch and key");
}

void Play(GameOptions options) {
  CatchQuitSignals();
  // Declared before the game and so destroyed after it, as `Game::Draw` requires.
  Window window(Window::Kind::kVisible, options.screenSize);
  // Without a folder the game would store nothing, so a missing --data falls back to the default
  // one.
  if (options.dataFolder.empty()) options.dataFolder = DefaultDataFolder();
  Game game(options);
  RunMainLoop(window, game);
}

}  // namespace
}  // namespace kb

int main(int argc, char** argv) {
  try {
    kb::GameOptions options;
    options.opensLinks = true;
    // Set before parsing, so that --seed replaces it.
    options.seed = std::random_device{}();
    CLI::App commandLine("Kerbside, a car game", "kerbside");
    kb::DeclareOptions(commandLine, options);
    // On --help or a bad argument the macro itself returns from `main`, so the game isn't started.
    CLI11_PARSE(commandLine, argc, argv);
    kb::Play(std::move(options));
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    fmt::print(stderr, "kerbside: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
