// Commands that move the run along: time, scenes, and the application's pause.

#include "commands.h"

namespace kb::playtest {
namespace {

constexpr long kLongestSplashFrames = 60 * kFramesPerSecond;

Json Wait(Rig& rig, Arguments arguments) {
  rig.driver.Step(ToFrames(arguments[0]));
  return {};
}

Json Load(Rig& rig, Arguments arguments) {
  Driver& driver = rig.driver;
  // The name is checked before anything is stepped, so a misspelt scene fails at once and not
  // after the whole splash.
  const std::string& scene = arguments[0];
  if (!driver.GetWorld().HasScene(scene)) Fail("there is no scene '{}'", scene);
  driver.RequireRunning();
  // StepUntil gives false when the frames run out. A splash that hangs therefore fails the script
  // after 60 seconds of game time.
  if (!driver.StepUntil([&] { return driver.SplashHasRun(); }, kLongestSplashFrames)) {
    Fail("the splash did not end");
  }
  // A load is requested, then settled, and one frame is run, so the next command finds a scene
  // that has had a frame.
  driver.GetWorld().LoadScene(scene);
  driver.GetWorld().Settle();
  driver.Step();
  return {};
}

Json Suspend(Rig& rig, Arguments) {
  rig.driver.Suspend();
  return {};
}

Json Resume(Rig& rig, Arguments) {
  rig.driver.Resume();
  return {};
}

}  // namespace

std::vector<Command> FlowCommands() {
  return {
      {"wait", "S", Wait},
      {"load", "SCENE", Load},
      {"suspend", "", Suspend},
      {"resume", "", Resume},
  };
}

}  // namespace kb::playtest
