/*
 * Checks the timing of animation: how a curve runs between its keys, and how tweens, tweeners and
 * animators start, stop and finish as a world's frames go by.
 */
#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/animation/curve.h"
#include "engine/animation/tween.h"
#include "support/frames.h"

namespace kb {
namespace {

TEST(Curve, PassesItsKeysSmoothlyAndClampsAtBothEnds) {
  // The keys are given out of order on purpose. At 0.5 a straight line would give 0.5; a cubic
  // with slope 1 at the first key and 0 at the peak adds 1/8, which makes 0.625.
  const Curve curve{{2, 0}, {0, 0}, {1, 1}};
  const Curve::Key cases[] = {{-5, 0}, {0.5f, 0.625f}, {1, 1}, {1.5f, 0.625f}, {9, 0}};
  for (const auto& [time, value, flat] : cases) EXPECT_FLOAT_EQ(curve.Evaluate(time), value) << "at " << time;
}

TEST(Tween, EndsExactlyOnTimeOrWithItsTarget) {
  World world;
  Component& runner = NewObject("runner").Add<Component>();
  Object& doomed = NewObject("doomed");
  float whole = -1, cut = -1;
  runner.StartRoutine(tween::Value(runner, 2, Clock::kGame, Ease::kOutBack, [&](float t) { whole = t; }));
  runner.StartRoutine(tween::Value(doomed, 2, Clock::kGame, Ease::kLinear, [&](float t) { cut = t; }));
  // Starting the routine already applies the beginning, before a frame has run.
  EXPECT_EQ(whole, 0);
  RunFor(world, 1);
  // Both routines run on the runner, but the second tween is tied to this object and stops halfway
  // with it. The other must end on exactly 1, although its easing overshoots on the way.
  doomed.Destroy();
  RunFor(world, 1);
  EXPECT_EQ(whole, 1);
  EXPECT_NEAR(cut, 0.5f, 0.02f);
}

TEST(Tweener, RestartedWhileHiddenPlaysOnceShownEvenInAPause) {
  World world;
  Object& panel = NewObject("panel");
  Tweener& fade = panel.Add<Tweener>();
  float alpha = -1;
  int finished = 0;
  fade.clock = Clock::kReal;
  fade.apply = [&](float t) { alpha = t; };
  fade.onFinished = [&] { ++finished; };
  RunFor(world, 1);
  EXPECT_TRUE(alpha == 1 && finished == 1);

  panel.SetActive(false);
  fade.Restart();
  RunFor(world, 1);
  // The restart takes alpha back to 0, where it waits for as long as the panel is hidden.
  EXPECT_EQ(alpha, 0);
  // The tweener counts real time, so a scale of 0 does not hold it up.
  world.time.scale = 0;
  panel.SetActive(true);
  RunFor(world, 0.2f);
  EXPECT_TRUE(alpha == 1 && finished == 2);
}

TEST(Animator, FollowsItsParametersAndTheEndsOfStates) {
  World world;
  Animator& gate = NewObject("gate").Add<Animator>();
  float angle = 0;
  gate.states = {{"Shut"}, {"Opening", 1, false, [&](Seconds t) { angle = 90 * t; }, "Open"}, {"Open"}};
  gate.transitions = {{"Shut", "Opening", [](const Animator& animator) { return animator.GetBool("near"); }}};
  // An unknown name is ignored and leaves the first state current.
  gate.Play("Unknown");
  RunFor(world, 1);
  EXPECT_EQ(gate.CurrentState(), "Shut");
  gate.SetBool("near", true);
  RunFor(world, 1.1f);
  EXPECT_EQ(gate.CurrentState(), "Open");
  // An exact 90 needs a last call with t at the full length of 1, even when a frame steps past it.
  EXPECT_EQ(angle, 90);
}

}  // namespace
}  // namespace kb
