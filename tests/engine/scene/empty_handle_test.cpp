// A call from the world that meets an empty handle is cut short on its own: the rest of the frame, the other
// components and the run go on, and each such call is logged and counted.
#include <gmock/gmock.h>

#include "engine/log/log.h"
#include "engine/ui/handlers.h"
#include "support/frames.h"

namespace kb {
namespace {

using testing::ElementsAre;

/// Notes each call it gets, and then uses a handle that nothing ever wired.
struct Careless : Component {
  explicit Careless(std::vector<std::string>& journal) : calls(journal) {}

  void Use(const std::string& call) {
    calls.push_back(call);
    never->name = call;
    calls.push_back(call + " went on");
  }
  void OnCreate() override {
    Expose("late", [this] { Use("late"); });
  }
  void OnFirstFrame() override { Use("first"); }
  void OnPause() override { Use("pause"); }
  void OnResume() override { Use("resume"); }

  std::vector<std::string>& calls;
  Ref<Object> never;
};

/// Only notes its calls.
struct Careful : Component {
  explicit Careful(std::vector<std::string>& journal) : calls(journal) {}
  void OnFirstFrame() override { calls.push_back("careful first"); }
  void OnResume() override { calls.push_back("careful resume"); }
  std::vector<std::string>& calls;
};

class EmptyHandles : public testing::Test {
 protected:
  Routine WaitThenUse(std::string call) {
    co_await Wait(0.1f);
    careless.Use(call);
  }

  Routine Awaiting() {
    co_await WaitThenUse("inner");
    calls.push_back("outer went on");
  }

  std::vector<std::string> Take() { return std::exchange(calls, {}); }

  std::vector<std::string> calls;
  World world;
  Careless& careless = NewObject("careless").Add<Careless>(calls);
  Careful& careful = NewObject("careful").Add<Careful>(calls);
};

TEST_F(EmptyHandles, EachCallIntoTheGameIsCutShortAloneAndCounted) {
  const int errorsBefore = log::ErrorCount();
  world.Frame();
  world.Pause();
  world.Resume();
  EXPECT_THAT(Take(), ElementsAre("first", "careful first", "pause", "resume", "careful resume"));

  careless.Invoke("late", 0.1f);
  const RoutineHandle routine = careless.StartRoutine(Awaiting());
  Handlers<> tapped;
  tapped.Add("Careless.Use", [this] { careless.Use("tap"); });
  tapped.Add("Careful.Note", [this] { calls.push_back("second handler"); });
  Signal<> signal;
  signal.Connect(careless, [this] { careless.Use("signal"); });
  tapped();
  signal.Emit();
  RunFor(world, 0.2f);
  EXPECT_THAT(Take(), ElementsAre("tap", "second handler", "signal", "late", "inner"));
  EXPECT_FALSE(routine.Running());

  EXPECT_EQ(world.SkippedSteps(), 7);
  EXPECT_EQ(log::ErrorCount() - errorsBefore, 7);
  RunFor(world, 1);
  EXPECT_THAT(Take(), testing::IsEmpty());
}

TEST_F(EmptyHandles, AHandleIsEmptyOnceItsTargetIsGone) {
  careless.never = NewObject("target");
  world.Frame();
  EXPECT_THAT(Take(), ElementsAre("first", "first went on", "careful first"));
  careless.never->Destroy();
  world.Frame();
  world.Resume();
  EXPECT_THAT(Take(), ElementsAre("resume", "careful resume"));
  EXPECT_EQ(world.SkippedSteps(), 1);
}

}  // namespace
}  // namespace kb
