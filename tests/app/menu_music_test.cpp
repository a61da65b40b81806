/*
 * Launches the whole game with its sound output off and checks which clip the menu's music source
 * holds: an intro played once, then a looping clip. The fixture takes the world to the menu; the
 * tests then load scenes and let simulated seconds pass.
 */
#include <gtest/gtest.h>

#include "app/game.h"
#include "core/audio/audio_control.h"
#include "engine/audio/audio_clip.h"
#include "support/frames.h"

namespace kb {
namespace {

class MenuMusic : public testing::Test {
 protected:
  MenuMusic() {
    game.Launch();
    for (int frame = 0; frame < 1000 && world.SceneName() != "Menu"; ++frame) world.Frame();
    RunFrames(world, 2);
  }

  void Open(const char* scene) {
    world.LoadScene(scene);
    RunFrames(world, 2);
  }

  AudioSource& Music() const { return *Audio_Control::Instance->audio_BG; }
  const AudioClip& Intro() const { return *world.resources.Load<AudioClip>("Audios/MenuMusicIntro"); }
  const AudioClip& Loop() const { return *world.resources.Load<AudioClip>("Audios/MenuMusic"); }
  // Clips are compared by address, so this relies on Load giving the same object for the same
  // path.
  bool Plays(const AudioClip& clip, bool looping) const {
    return Music().IsPlaying() && Music().clip.get() == &clip && Music().loop == looping;
  }

  Game game{{.audio = false}};
  World& world = World::Current();
};

TEST_F(MenuMusic, EachVisitPlaysTheIntroAndThenTheLoop) {
  for (int visit = 0; visit < 2; ++visit) {
    SCOPED_TRACE(visit);
    EXPECT_TRUE(Plays(Intro(), false));
    // Looks 0.2 s before the intro's end and 0.2 s after it, so the change must fall between.
    RunFor(world, Intro().Length() - 0.2f);
    EXPECT_TRUE(Plays(Intro(), false));
    RunFor(world, 0.4f);
    EXPECT_TRUE(Plays(Loop(), true));
    Open("Menu");
  }
}

// The garage stops the music; the loop that the intro had yet to start must not begin there.
TEST_F(MenuMusic, LeavingDuringTheIntroLeavesTheNextPlaceQuiet) {
  RunFor(world, 1);
  Open("MainGarage");
  EXPECT_FALSE(Music().IsPlaying());
  RunFor(world, Intro().Length());
  EXPECT_FALSE(Music().IsPlaying());
  Open("Menu");
  EXPECT_TRUE(Plays(Intro(), false));
  EXPECT_EQ(world.SkippedSteps(), 0);
}

}  // namespace
}  // namespace kb
