#include "content/sounds/sound_library.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/audio_clip.h"
#include "engine/scene/resources.h"

namespace kb {
namespace {

class SoundLibraryTest : public testing::Test {
 protected:
  SoundLibraryTest() { DefineSounds(resources); }
  Resources resources;
};

// A loop must meet its own beginning, and any other clip must start and end in silence: either way, the step
// from the last sample to the first is no larger than those inside it.
TEST_F(SoundLibraryTest, EveryClipIsHeardLeavesHeadroomAndJoinsWithoutAClick) {
  for (const std::string& path : resources.List("Audios/")) {
    std::vector<float> samples;
    for (const float sample : resources.Load<AudioClip>(path)->samples)
      samples.push_back(sample / AudioClip::kFullScale);
    float peak = 0, steepest = 0;
    for (size_t i = 1; i < samples.size(); ++i) {
      peak = std::max(peak, std::abs(samples[i]));
      steepest = std::max(steepest, std::abs(samples[i] - samples[i - 1]));
    }
    EXPECT_GT(peak, 0.05f) << path;
    EXPECT_LT(peak, 0.8f) << path;
    EXPECT_LE(std::abs(samples.front() - samples.back()), steepest * 1.01f) << path;
  }
}

TEST_F(SoundLibraryTest, TheTunesRunForHalfAMinute) {
  EXPECT_GT(resources.Load<AudioClip>("Audios/MenuMusic")->Length(), 30);
  EXPECT_GT(resources.Load<AudioClip>("Audios/DriveMusic")->Length(), 30);
}

}  // namespace
}  // namespace kb
