// Commands that print, expect or wait for what the player sees: the scene, its texts and its controls.

#include "commands.h"
#include "controls.h"

namespace kb::playtest {
namespace {

constexpr long kDefaultPatienceFrames = 20 * kFramesPerSecond;

/// Whether something is on show, and what to tell a script that thought otherwise.
struct Sighting {
  bool seen = false;
  // Filled in whether or not the thing was seen, since a command that expects its absence fails on
  // a sighting.
  std::string account;
};

using Look = Sighting (*)(const std::string& wanted);

Sighting LookForScene(const std::string& wanted) {
  const std::string& scene = World::Current().SceneName();
  // Worded for a mismatch only, which is enough because no command expects a scene to be absent.
  return {scene == wanted, fmt::format("the scene is '{}', not '{}'", scene, wanted)};
}

Sighting LookForText(const std::string& wanted) {
  const std::vector<std::string> texts = Service<Interface>().VisibleTexts();
  for (const std::string& text : texts) {
    // Part of a text is enough, and the first that has it is quoted.
    if (text.find(wanted) != std::string::npos) return {true, fmt::format("the text '{}' is on show", text)};
  }
  return {false, fmt::format("no text has '{}' in it; on show: '{}'", wanted, fmt::join(texts, "', '"))};
}

Sighting LookForControl(const std::string& wanted) {
  const ControlInfo found = Service<Interface>().FindControl(wanted);
  // A control that exists but cannot be reached counts as not seen, so "expect no control" passes
  // for it.
  return {found.reach == Reach::kReachable, DescribeControl(wanted, found)};
}

// Looks once and runs no frame. The look is a template argument so that each pairing is a plain
// function of the kind the command table takes, and `present` set to false turns the expectation
// round.
template <Look look, bool present = true>
Json Expect(Rig&, Arguments arguments) {
  const Sighting sighting = look(arguments[0]);
  if (sighting.seen != present) Fail("{}", sighting.account);
  return {};
}

// Runs frames until the look succeeds. The seconds are optional in the table below, hence the
// count of arguments; without them it gives up after 20 s of game time.
template <Look look>
Json Until(Rig& rig, Arguments arguments) {
  const long frames = arguments.size() > 1 ? ToFrames(arguments[1]) : kDefaultPatienceFrames;
  if (!rig.driver.StepUntil([&] { return look(arguments[0]).seen; }, frames)) {
    // Looks once more, so that the message tells what was on show when the time ran out. The
    // division is done in double so that half seconds are not cut off.
    Fail("after {} s, {}", static_cast<double>(frames) / kFramesPerSecond, look(arguments[0]).account);
  }
  return {};
}

Json PrintScene(Rig& rig, Arguments) { return rig.driver.GetWorld().SceneName(); }

Json PrintTexts(Rig&, Arguments) { return Service<Interface>().VisibleTexts(); }

Json PrintControls(Rig&, Arguments) {
  Json controls = Json::array();
  for (const ControlInfo& control : Service<Interface>().TappableControls()) {
    const Rect& area = control.area;
    // The area is listed as its lower corner and then its upper one, x before y.
    controls.push_back({{"name", control.name},
                        {"handlers", control.handlers},
                        {"area", {area.min.x, area.min.y, area.max.x, area.max.y}}});
  }
  return controls;
}

}  // namespace

// The words of a command and the template arguments beside it have to agree: the "no" forms are
// the ones that pass false.
std::vector<Command> ScreenCommands() {
  return {
      {"print scene", "", PrintScene},
      {"print texts", "", PrintTexts},
      {"print controls", "", PrintControls},
      {"until scene", "X [S]", Until<LookForScene>},
      {"until text", "X [S]", Until<LookForText>},
      {"until control", "X [S]", Until<LookForControl>},
      {"expect scene", "X", Expect<LookForScene>},
      {"expect text", "X", Expect<LookForText>},
      {"expect control", "X", Expect<LookForControl>},
      {"expect no text", "X", Expect<LookForText, false>},
      {"expect no control", "X", Expect<LookForControl, false>},
  };
}

}  // namespace kb::playtest
