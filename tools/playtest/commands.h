// What a script can say. Each topic's file has its own table of commands; a new command is a function and a
// row there, and a line in docs/playtest.md.
#pragma once

#include <nlohmann/json.hpp>
#include <string_view>
#include <vector>

#include "arguments.h"
#include "driver.h"
#include "hands.h"

namespace kb::playtest {

using Json = nlohmann::ordered_json;

/// Everything a script acts on.
struct Rig {
  explicit Rig(const GameOptions& options) : driver(options), monkeyChance(~options.seed) {}

  Driver driver;
  Hands hands{driver};
  Random monkeyChance;  ///< Apart from the game's, so that the monkey does not use up its numbers.
};

struct Command {
  std::string_view name;        ///< One word or more: "expect no text".
  std::string_view parameters;  ///< A word for each, in brackets if it may be left out: "X [S]".
  Json (*run)(Rig&, Arguments);
  bool launches = true;  ///< Whether the game must be launched first.
};

std::vector<Command> FlowCommands();
std::vector<Command> ServiceCommands();
std::vector<Command> InputCommands();
std::vector<Command> MonkeyCommands();
std::vector<Command> AutodriveCommands();
std::vector<Command> ScreenCommands();
std::vector<Command> StateCommands();
std::vector<Command> CarCommands();
std::vector<Command> DrawingCommands();

/// Runs the command that `words` spell and gives its value. Throws std::exception if it fails.
Json RunCommand(Rig& rig, Arguments words);

/// Fails unless a number of `object` is within a range. The arguments are FIELD MIN MAX.
void ExpectWithin(const Json& object, Arguments arguments);

/// On one line. Bytes that are not UTF-8 are replaced.
std::string ToText(const Json& json);
/// The number that prints as the float does: 0.1, and not 0.10000000149.
Json ToJsonNumber(float value);

}  // namespace kb::playtest
