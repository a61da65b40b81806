/*
 * Checks that a pacer asked for 50 frames a second hands out game time that agrees with the
 * invented clock times it is given, through jitter, slow frames and a long stall.
 */
#include "platform/frame_pacer.h"

#include <gtest/gtest.h>

namespace kb {
namespace {

using namespace std::chrono_literals;

constexpr FramePacer::TimePoint kStart{1h};

TEST(FramePacer, JitterNeitherChangesAFrameNorAddsUp) {
  FramePacer pacer(kStart);
  // Frames start 0 to 6 ms late, yet 50 of them at 20 ms end exactly 1 s on.
  for (int frame = 0; frame < 50; ++frame) {
    EXPECT_EQ(pacer.StartFrame(pacer.NextFrameDue() + frame % 7 * 1ms, 50), 20ms);
  }
  EXPECT_EQ(pacer.NextFrameDue(), kStart + 1s);
}

TEST(FramePacer, ASlowMachineKeepsRealTime) {
  FramePacer pacer(kStart);
  FramePacer::Duration played{};
  // 100 calls come 30 ms apart, so plain 20 ms frames would play only 2 s of the 3.
  for (auto now = kStart; now < kStart + 3s; now += 30ms) played += pacer.StartFrame(now, 50);
  EXPECT_LE(std::chrono::abs(played - 3s), 20ms);
}

TEST(FramePacer, AStallIsCappedAndNotCaughtUp) {
  FramePacer pacer(kStart);
  EXPECT_EQ(pacer.StartFrame(kStart + 5s, 50), FramePacer::kLongestFrame);
  EXPECT_GT(pacer.NextFrameDue(), kStart + 5s);
  EXPECT_EQ(pacer.StartFrame(pacer.NextFrameDue(), 50), 20ms);
}

}  // namespace
}  // namespace kb
