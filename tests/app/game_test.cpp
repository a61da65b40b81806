/*
 * Checks the order in which the game tells components of pause, resume and quit, and that a pause
 * releases held keys.
 */
#include "app/game.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/input/input.h"

namespace kb {
namespace {

using testing::ElementsAre;

class Witness : public Component {
 public:
  std::vector<std::string> heard;

  void OnPause() override { heard.push_back("pause"); }
  void OnResume() override { heard.push_back("resume"); }
  void OnQuit() override { heard.push_back("quit"); }
};

TEST(Game, TheLaunchIsAResumeAndTheQuitFollowsAPause) {
  Game game({.audio = false});
  // The witness is kept across scenes so that a scene change cannot remove it before the quit.
  Object& kept = game.GetWorld().NewObject("Witness");
  kept.KeepAcrossScenes();
  const Witness& witness = kept.Add<Witness>();

  game.Launch();
  game.Resume();
  game.Pause();
  game.Pause();
  game.Resume();
  // Quitting while running is heard as a pause and then a quit; repeated calls add nothing.
  game.Quit();
  game.Quit();
  EXPECT_THAT(witness.heard, ElementsAre("resume", "pause", "resume", "pause", "quit"));
}

TEST(Game, NoKeyStaysDownAcrossAPause) {
  Game game({.audio = false});
  game.Launch();
  Service<Input>().KeyDown("W");
  game.Frame(kPhysicsStep);
  game.Pause();
  game.Resume();
  game.Frame(kPhysicsStep);
  EXPECT_TRUE(Service<Input>().Released(KeyRole::kGas));
}

}  // namespace
}  // namespace kb
