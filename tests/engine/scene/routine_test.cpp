/*
 * Checks coroutines run by a component, delayed calls by name, messages sent down the object tree,
 * and the wall clock. The fixture's coroutines raise `count` between waits, so after a test has
 * moved time on with Frame, RunFrames or RunFor, the number tells how far they got.
 */
#include <gmock/gmock.h>

#include "support/frames.h"

namespace kb {
namespace {

class Routines : public testing::Test {
 protected:
  // Counts before its first wait, so starting it already adds one. It has no end of its own and
  // runs until it is stopped or its component is destroyed.
  Routine Count(Seconds every, Clock clock = Clock::kGame) {
    while (true) {
      ++count;
      co_await Wait(every, clock);
    }
  }

  Routine CountInside() { co_await Count(0); }

  Routine StopItself() {
    co_await NextFrame();
    // A stop from inside does not cut the running stretch short: the next line still counts, and
    // the wait after it does not return.
    handle.Stop();
    ++count;
    co_await NextFrame();
    ++count;
  }

  Routine AfterOneStep() {
    co_await NextPhysicsStep();
    ++count;
  }

  Routine TwiceInTurn() {
    co_await AfterOneStep();
    co_await AfterOneStep();
  }

  int count = 0;
  RoutineHandle handle;
  World world;
  // Needs the world above it to exist, so it must stay declared after it.
  Ref<Component> owner = NewObject("owner").Add<Component>();
};

TEST_F(Routines, RunAtOnceAndWaitExactlyAsLongAsAsked) {
  owner->StartRoutine(Count(2));
  EXPECT_EQ(count, 1);
  // A frame lasts 0.02 s, so the 2 s are up in frame 100 and not in frame 99.
  RunFrames(world, 99);
  EXPECT_EQ(count, 1);
  world.Frame();
  EXPECT_EQ(count, 2);
}

TEST_F(Routines, OnlyRealTimeRunsAtTimeScaleZero) {
  world.time.scale = 0;
  owner->StartRoutine(Count(1));
  owner->StartRoutine(AfterOneStep());
  owner->StartRoutine(Count(1, Clock::kReal));
  // Drops the counts made on starting. From here only the real-time routine adds, once a second;
  // without game time there is no physics step to wake AfterOneStep.
  count = 0;
  RunFor(world, 3);
  EXPECT_EQ(count, 3);
}

TEST_F(Routines, AnAwaitedRoutineReturnsToItsCaller) {
  handle = owner->StartRoutine(TwiceInTurn());
  world.Frame();
  EXPECT_TRUE(count == 1 && handle.Running());
  world.Frame();
  EXPECT_TRUE(count == 2 && !handle.Running());
}

TEST_F(Routines, CopiesStopApartAndAStaleHandleIsHarmless) {
  handle = owner->StartRoutine(CountInside());
  owner->StartRoutine(CountInside());
  handle.Stop();
  RunFrames(world, 3);
  handle.Stop();
  // Both copies count once on starting, then only the second goes on for three frames.
  EXPECT_EQ(count, 2 + 3);
}

TEST_F(Routines, OneThatStopsItselfEndsAtItsNextWait) {
  handle = owner->StartRoutine(StopItself());
  RunFrames(world, 5);
  EXPECT_EQ(count, 1);
}

TEST_F(Routines, SurviveDisablingAndSceneChangesButDieWithTheirComponent) {
  world.AddScene({"Next", 1, [] {}});
  handle = owner->StartRoutine(CountInside());
  owner->SetEnabled(false);
  owner->Owner().KeepAcrossScenes();
  world.LoadScene("Next");
  RunFrames(world, 2);
  // One count on starting and one for each of the two frames, though the component is disabled and
  // the scene changes.
  EXPECT_EQ(count, 3);

  owner->Destroy();
  world.Settle();
  RunFrames(world, 2);
  EXPECT_TRUE(count == 3 && !handle.Running());
}

TEST_F(Routines, DelayedCallsStackSurviveHidingAndCountGameTime) {
  owner->Expose("Tick", [&] { ++count; });
  owner->Invoke("Tick", 1);
  owner->Invoke("Tick", 1);
  owner->Invoke("Unknown", 0.5f);
  owner->Owner().SetActive(false);
  world.time.scale = 0.5f;
  // At half speed 1.98 s is 0.99 s of game time, just short of the 1 s asked; the next frame
  // completes it and both stacked calls run.
  RunFor(world, 1.98f);
  EXPECT_TRUE(count == 0 && owner->IsInvoking("Tick"));
  world.Frame();
  EXPECT_TRUE(count == 2 && !owner->IsInvoking("Tick"));
}

TEST_F(Routines, ARepeatingCallCanCancelItself) {
  owner->Expose("Tick", [&] {
    if (++count == 3) owner->CancelInvoke("Tick");
  });
  owner->InvokeRepeating("Tick", 0.5f, 1);
  // Calls fall at 0.5 s and 1.5 s, so two by now. The third, at 2.5 s, cancels the rest from
  // within.
  RunFor(world, 1.5f);
  EXPECT_EQ(count, 2);
  RunFor(world, 5);
  EXPECT_EQ(count, 3);
}

TEST_F(Routines, AMessageReachesShownListenersBelow) {
  for (const bool shown : {true, true, false}) {
    Object& child = owner->Owner().AddChild("listener");
    child.Add<Component>().Expose<int>("Add", [&](int amount) { count += amount; });
    child.SetActive(shown);
  }
  owner->Owner().BroadcastMessage("Add", 5);
  owner->Owner().BroadcastMessage("Add", "five");
  owner->Owner().SendMessage("Add", 100);
  // Two shown listeners add 5 each. The hidden one, the text argument and SendMessage, which does
  // not go down to the children, add nothing.
  EXPECT_EQ(count, 10);
}

TEST(WallClock, FollowsRealTimeFromTheInjectedDate) {
  // 2028 is a leap year, so one second later it is 29 February. The time scale of 0 must not hold
  // this clock back.
  World world({.utcAtLaunch = ParseDate("2028-02-28T23:59:59")});
  world.time.scale = 0;
  RunFor(world, 1);
  EXPECT_EQ(FormatDate(UtcNow()), "2028-02-29 00:00:00");
}

TEST(WallClock, ReadsNothingButRealDates) {
  for (const char* text :
       {"", "2030-02-30 12:00:00", "2030-01-15 25:00:00", "2030/01/15 12:00:00", "2030-01-15 12:00:0x"}) {
    EXPECT_FALSE(ParseDate(text)) << text;
  }
}

}  // namespace
}  // namespace kb
