/*
 * Plays a script line by line against one rig and answers each line that holds words in JSON. A
 * standard exception thrown by a command becomes an error answer, and `onFailure` decides whether
 * the next line is still read. RunScript quits the game even when a failure cut the run short.
 */
#include "script.h"

#include <iostream>

#include "commands.h"

namespace kb::playtest {
namespace {

/// Flushed, because a program at the other end of a pipe waits for it.
void Answer(const Json& answer) { std::cout << ToText(answer) << '\n' << std::flush; }

bool RunLines(std::istream& script, Rig& rig, OnFailure onFailure) {
  std::string line;
  for (int number = 1; std::getline(script, line); ++number) {
    try {
      const std::vector<std::string> words = SplitWords(line);
      // A line without words gets no answer but still counts, so a reported number matches the
      // script.
      if (words.empty()) continue;
      const Json value = RunCommand(rig, words);
      Answer({{"ok", true}, {"value", value}});
    } catch (const std::exception& error) {
      const bool stop = onFailure == OnFailure::kStop;
      const std::string reason = stop ? fmt::format("line {}: {}", number, error.what()) : error.what();
      Answer({{"ok", false}, {"error", reason}});
      if (stop) {
        fmt::print(stderr, "playtest: {}\n", reason);
        return false;
      }
    }
  }
  return true;
}

}  // namespace

bool RunScript(std::istream& script, const GameOptions& options, OnFailure onFailure) {
  Rig rig(options);
  const bool completed = RunLines(script, rig, onFailure);
  rig.driver.Quit();
  return completed;
}

}  // namespace kb::playtest
