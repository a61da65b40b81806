// The developers' tool that plays the real game from a script, on a virtual clock and with no display.
// docs/playtest.md lists the commands.

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <optional>

#include "app/size_option.h"
#include "arguments.h"
#include "engine/assets/assets.h"
#include "engine/scene/wall_clock.h"
#include "script.h"

namespace kb::playtest {
namespace {

constexpr int kShortestSide = 16;  // pixels

struct Settings {
  GameOptions game{.audio = false};
  std::string utc = "2030-01-15T12:00:00";  ///< Fixed, so that a run can be repeated.
  std::string script;
};

/// A new folder that is removed with all it holds.
class TemporaryFolder {
 public:
  // mkdtemp writes the unique letters over the X's in this very string, so from then on `path`
  // names the real folder.
  TemporaryFolder() : path((std::filesystem::temp_directory_path() / "kerbside-XXXXXX").string()) {
    if (!mkdtemp(path.data())) Fail("cannot make the folder {}", path);
  }
  // A copy would remove the folder while the other object still relied on it.
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder() {
    // With an error code remove_all reports trouble here and does not throw it; an exception
    // leaving a destructor would end the program.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }

  const std::string& Path() const { return path; }

 private:
  std::string path;
};

void DeclareOptions(CLI::App& commandLine, Settings& settings) {
  GameOptions& game = settings.game;
  commandLine.add_option("--data", game.dataFolder, "The data folder (a fresh temporary one)")
      ->option_text("DIR");
  // This one is not stored in the settings: the parser calls UseAssetFolder with the value.
  commandLine.add_option_function<std::string>("--assets", UseAssetFolder, "Another copy of assets/")
      ->option_text("DIR");
  commandLine.add_option("--seed", game.seed, "The seed of all chance (1)")->option_text("N");
  commandLine.add_option("--utc", settings.utc, "The date at launch")->capture_default_str();
  DeclareSizeOption(commandLine, game, kShortestSide);
  commandLine.add_option("SCRIPT", settings.script, "A file, or - for standard input")->required();
}

bool Play(const Settings& settings) {
  GameOptions game = settings.game;
  game.utcAtLaunch = ParseDate(settings.utc);
  // The example in the message is the default date, read from a fresh Settings so that the two
  // cannot drift apart.
  if (!game.utcAtLaunch) Fail("'{}' is not a date such as {}", settings.utc, Settings{}.utc);

  // Declared out here so that the folder outlives the script's run and is removed when Play
  // returns, also by an exception. It stays empty when --data names a folder, which is then left
  // in place.
  std::optional<TemporaryFolder> scratch;
  if (game.dataFolder.empty()) game.dataFolder = scratch.emplace().Path();

  // Lines from standard input go on after a failure, while a script file stops at the first.
  if (settings.script == "-") return RunScript(std::cin, game, OnFailure::kGoOn);
  std::ifstream file(settings.script);
  // On some platforms a directory opens as a stream without complaint, so it needs a test of its
  // own.
  if (!file || std::filesystem::is_directory(settings.script)) Fail("cannot read {}", settings.script);
  return RunScript(file, game, OnFailure::kStop);
}

}  // namespace
}  // namespace kb::playtest

int main(int argc, char** argv) {
  try {
    kb::playtest::Settings settings;
    CLI::App commandLine("Plays Kerbside from a script", "playtest");
    kb::playtest::DeclareOptions(commandLine, settings);
    // The macro returns from main by itself after --help or a bad option, with the parser's own
    // exit code. Other errors reach the catch below.
    CLI11_PARSE(commandLine, argc, argv);
    return kb::playtest::Play(settings) ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const std::exception& error) {
    fmt::print(stderr, "playtest: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
