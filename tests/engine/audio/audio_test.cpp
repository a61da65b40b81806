/*
 * Checks the mixer by listening to it: tones are played in a world, the loopback output is
 * recorded, and Listen reduces the recording to levels, a peak and a frequency. Most tests compare
 * two such measurements as a ratio, so they do not depend on absolute loudness. Sound advances
 * only as frames run, so every wait is a number of frames and nothing depends on the speed of the
 * machine.
 */
#include "engine/audio/audio.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/world.h"

namespace kb {
namespace {

std::shared_ptr<AudioClip> Tone(float hertz, Seconds length = 1) {
  auto clip = std::make_shared<AudioClip>();
  for (int i = 0; i < std::lround(length * clip->sampleRate); ++i) {
    // A quarter of full scale leaves one tone far from clipping, and makes the sum of many easy to
    // work out.
    clip->samples.push_back(0.25 * AudioClip::kFullScale *
                            std::sin(2 * std::numbers::pi * hertz * i / clip->sampleRate));
  }
  return clip;
}

void RunFor(World& world, Seconds length) {
  for (long i = std::lround(length * kFramesPerSecond); i > 0; --i) world.Frame();
}

// The peak and the frequency come from the left channel alone, so they say nothing about a sound
// heard only on the right.
struct Heard {
  float left = 0, right = 0;  ///< Root mean square.
  float peak = 0;
  float hertz = 0;
};

class AudioTest : public testing::Test {
 protected:
  AudioSource& StartTone(float hertz = 440) {
    auto& source = NewObject("Tone").Add<AudioSource>();
    source.clip = Tone(hertz);
    source.loop = true;
    source.Play();
    return source;
  }

  /// Lets changes settle, and then measures a fifth of a second.
  Heard Listen() {
    constexpr Seconds kLength = 0.2f;
    RunFor(world, 0.1f);
    // Throws away what was recorded while the change settled.
    audio.TakeRecording();
    RunFor(world, kLength);
    const std::vector<StereoSample> samples = audio.TakeRecording();
    Heard heard;
    // Starts at 1 because a crossing needs the sample before it. The first sample is missing from
    // the averages, which is too little to matter.
    for (size_t i = 1; i < samples.size(); ++i) {
      heard.left += samples[i].left * samples[i].left / samples.size();
      heard.right += samples[i].right * samples[i].right / samples.size();
      heard.peak = std::max(heard.peak, std::abs(samples[i].left));
      // Each upward crossing in a fifth of a second counts as 5 Hz: 440 Hz gives about 88 of them.
      // The result moves in steps of 5, hence the tolerance of 6 in the tests.
      if (samples[i - 1].left < 0 && samples[i].left >= 0) heard.hertz += 1 / kLength;
    }
    heard.left = std::sqrt(heard.left);
    heard.right = std::sqrt(heard.right);
    return heard;
  }

  // Must stay the first member: audio and ears are created in this world when the fixture is
  // built, and members are initialised in order of declaration.
  World world;
  Audio& audio = world.Add<Audio>(AudioOutput::kLoopback);
  Object& ears = NewObject("Ears").Add<AudioListener>().Owner();
};

TEST_F(AudioTest, ASoundIsHeardOnItsOwnSide) {
  AudioSource& source = StartTone();
  source.positional = true;
  // The last two rows leave the sound in place and turn the listener instead: with a yaw of 90
  // degrees a sound at z = 2 lies to the left.
  const struct {
    Vec3 position;
    float listenerYaw;
    bool onTheRight;
  } cases[] = {{{2, 0, 0}, 0, true}, {{-2, 0, 0}, 0, false}, {{0, 0, 2}, 90, false}, {{0, 0, 2}, 270, true}};
  for (const auto& [position, yaw, onTheRight] : cases) {
    source.Owner().SetPosition(position);
    ears.SetEuler({0, yaw, 0});
    const Heard heard = Listen();
    EXPECT_GT(onTheRight ? heard.right : heard.left, 3 * (onTheRight ? heard.left : heard.right)) << yaw;
  }
}

TEST_F(AudioTest, OnlyAPositionalSoundFadesBetweenItsTwoDistances) {
  AudioSource& source = StartTone();
  source.minDistance = 5;
  source.maxDistance = 20;
  const auto levelAt = [&](float distance) {
    source.Owner().SetPosition({0, 0, distance});
    return Listen().left;
  };
  // The sound is not positional yet, so distance makes no difference.
  EXPECT_NEAR(levelAt(100) / levelAt(1), 1, 0.02);
  source.positional = true;
  const float full = levelAt(1);
  EXPECT_NEAR(levelAt(5) / full, 1, 0.02);
  // Beyond the near distance the level is that distance over the actual one, 5 / 10 = 0.5. It
  // stops falling at the far distance, so 100 away still gives 5 / 20 = 0.25.
  EXPECT_NEAR(levelAt(10) / full, 0.5, 0.02);
  EXPECT_NEAR(levelAt(100) / full, 0.25, 0.02);
}

TEST_F(AudioTest, VolumesMultiplyAndPitchShifts) {
  AudioSource& source = StartTone();
  const Heard plain = Listen();
  EXPECT_NEAR(plain.hertz, 440, 6);
  source.volume = audio.masterVolume = 0.5f;
  source.pitch = 2;
  const Heard changed = Listen();
  // The two volumes of 0.5 multiply to 0.25.
  EXPECT_NEAR(changed.left / plain.left, 0.25, 0.02);
  EXPECT_NEAR(changed.hertz, 880, 6);
  audio.masterVolume = 0;
  EXPECT_LT(Listen().peak, 1e-4);
}

TEST_F(AudioTest, EachFilterCutsItsOwnEnd) {
  for (const float hertz : {60.0f, 12000.0f}) {
    AudioSource& source = StartTone(hertz);
    const float plain = Listen().left;
    source.highPassCutoff = 800;
    EXPECT_NEAR(Listen().left / plain, hertz < 800 ? 0 : 1, 0.25) << hertz;
    // Takes the high-pass out again, so that the low-pass is measured alone.
    source.highPassCutoff = 0;
    source.lowPassCutoff = 1500;
    EXPECT_NEAR(Listen().left / plain, hertz < 1500 ? 1 : 0, 0.25) << hertz;
    // Each round starts another source, and this one would otherwise sound in the next
    // measurement.
    source.Stop();
  }
}

TEST_F(AudioTest, TheHighPassResonanceDecidesHowMuchPassesBelowTheCutOff) {
  // 250 Hz is where the filter's shelf is, and what a high-pass at 300 Hz lets through there rises with its
  // Q.
  AudioSource& source = StartTone(250);
  const float plain = Listen().left;
  source.highPassCutoff = 300;
  // For a second-order high-pass with r = 250 / 300, the gain is r² / sqrt((1 - r²)² + (r / Q)²).
  // With Q = 1 that is 0.694 / 0.888 = 0.78. With Q = 10 it would be about 2.2, but the expected
  // value is 1: resonance does not lift the tone above its plain level.
  const struct {
    float resonance, passed;
  } cases[] = {{0.3f, 0.25f}, {std::numbers::sqrt2_v<float> / 2, 0.57f}, {1, 0.78f}, {10, 1}};
  for (const auto [resonance, passed] : cases) {
    source.highPassResonance = resonance;
    EXPECT_NEAR(Listen().left / plain, passed, 0.03f) << resonance;
  }
}

TEST_F(AudioTest, ASoundLingersOnlyInAReverbZone) {
  AudioSource& source = StartTone();
  source.positional = true;
  Object& zone = NewObject("Tunnel").Add<AudioReverbZone>().Owner();
  for (const bool inside : {false, true}) {
    zone.SetPosition({inside ? 0 : 50, 0, 0});
    source.Play();
    // Gives the zone time to fill with sound before the source stops.
    Listen();
    source.Stop();
    // Listen skips a tenth of a second first, so what it hears is the tail and not the end of the
    // tone.
    EXPECT_EQ(Listen().peak > 1e-3, inside);
  }
}

TEST_F(AudioTest, TheLoudestSoundsGetTheVoicesAndDoNotClip) {
  // The faint tones start first, so voices given out by order of arrival would leave the loud one
  // unheard.
  for (int i = 0; i < 100; ++i) StartTone(100).volume = 0.0001f;
  Listen();
  StartTone(1000);
  EXPECT_NEAR(Listen().hertz, 1000, 6);
  // With the one already playing there are 31 tones at a quarter of full scale, which could add up
  // to 7.75.
  for (int i = 0; i < 30; ++i) StartTone(1000);
  EXPECT_LE(Listen().peak, 1.001);
}

TEST(AudioClockTest, SoundsLastAsLongWithAndWithoutOutput) {
  for (const AudioOutput output : {AudioOutput::kSilent, AudioOutput::kLoopback}) {
    World world;
    Audio& audio = world.Add<Audio>(output);
    // Sounds are expected to go on while game time stands still.
    world.time.scale = 0;
    auto& source = NewObject("Source").Add<AudioSource>();
    const auto expectEndAfter = [&](Seconds length) {
      // Brackets the end: still playing 0.06 seconds before it, finished 0.06 seconds after.
      RunFor(world, length - 0.06f);
      EXPECT_TRUE(source.IsPlaying());
      RunFor(world, 0.12f);
      EXPECT_FALSE(source.IsPlaying());
    };

    source.pitch = 2;
    source.PlayOneShot(Tone(440, 1));
    expectEndAfter(0.5f);

    source.pitch = 1;
    source.clip = Tone(440, 1);
    source.Play();
    RunFor(world, 0.4f);
    source.Pause();
    RunFor(world, 2);
    // Play after Pause goes on from where it stopped. 0.4 of the one second has been heard, and
    // neither the pause nor the suspension uses any up, so 0.6 is left.
    source.Play();
    audio.SetSuspended(true);
    RunFor(world, 2);
    audio.SetSuspended(false);
    expectEndAfter(0.6f);

    source.loop = source.playOnEnable = true;
    source.Owner().SetActive(false);
    source.Owner().SetActive(true);
    // Three seconds is longer than the clip, so only a loop can still be playing.
    RunFor(world, 3);
    EXPECT_TRUE(source.IsPlaying());
    source.Owner().SetActive(false);
    // No frame runs in between: switching the object off stops its sound at once.
    EXPECT_FALSE(source.IsPlaying());
  }
}

}  // namespace
}  // namespace kb
