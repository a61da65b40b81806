/*
 * Joins the topics' tables into one list and runs the command that a script's words spell. A
 * command is found by its whole name, its arguments are counted, the game is launched if the
 * command needs it, and only then does its function run. Failures are thrown, with the usage where
 * that helps. The JSON helpers at the end shape values for output.
 */
#include "commands.h"

#include <algorithm>
#include <cmath>

namespace kb::playtest {
namespace {

std::vector<Command> AllCommands() {
  std::vector<Command> all;
  for (const auto& topic :
       {FlowCommands(), ServiceCommands(), InputCommands(), MonkeyCommands(), AutodriveCommands(),
        ScreenCommands(), StateCommands(), CarCommands(), DrawingCommands()}) {
    all.insert(all.end(), topic.begin(), topic.end());
  }
  return all;
}

std::string Usage(const Command& command) {
  return fmt::format("{}{}{}", command.name, command.parameters.empty() ? "" : " ", command.parameters);
}

bool Accepts(const Command& command, Arguments arguments) {
  const size_t most = SplitWords(command.parameters).size();
  // For "X [S]" `most` is 2 and `optional` is 1, so one or two arguments pass. Adding `optional`
  // to the count, and not subtracting it from `most`, keeps the unsigned sums from wrapping.
  const size_t optional = std::ranges::count(command.parameters, '[');
  return arguments.size() <= most && arguments.size() + optional >= most;
}

}  // namespace

Json RunCommand(Rig& rig, Arguments words) {
  static const std::vector<Command> commands = AllCommands();
  std::vector<std::string> alike;
  for (const Command& command : commands) {
    const std::vector<std::string> name = SplitWords(command.name);
    // `words` must not be empty, as its first element is read unchecked.
    if (name.front() != words.front()) continue;
    // Noted before the full name is compared, so a bare `print` is answered with the usage of each
    // command that begins with it.
    alike.push_back(Usage(command));
    if (words.size() < name.size() || !std::ranges::equal(name, words.first(name.size()))) continue;

    const Arguments arguments = words.subspan(name.size());
    // Checked before the launch, so a miscounted command does not start the game.
    if (!Accepts(command, arguments)) Fail("usage: {}", Usage(command));
    if (command.launches) rig.driver.Launch();
    return command.run(rig, arguments);
  }
  if (alike.empty()) Fail("there is no command '{}'", words.front());
  Fail("usage: {}", fmt::join(alike, "; "));
}

std::string ToText(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

Json ToJsonNumber(float value) {
  // Going through the float's shortest text gives the double nearest to what is printed. JSON has
  // no NaN or infinity, so those become null.
  return std::isfinite(value) ? Json(ToNumber(fmt::to_string(value))) : Json();
}

}  // namespace kb::playtest
