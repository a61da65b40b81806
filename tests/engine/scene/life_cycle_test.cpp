/*
 * Drives a World frame by frame and checks the order of component calls, when destruction takes
 * effect, and how templates, resources, scenes, physics steps and parent transforms behave. Probes
 * append each call to one journal shared by the whole fixture; a test builds objects, runs Frame()
 * or Settle(), then compares the journal and empties it with Take(). NewObject is not handed a
 * world, so a World has to exist before it is called.
 */
#include <gmock/gmock.h>

#include "support/frames.h"

namespace kb {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class LifeCycle : public testing::Test {
 protected:
  /// Writes down every call it gets, as "name.call".
  struct Probe : Component {
    explicit Probe(std::vector<std::string>& journal) : calls(journal) {}
    void Note(const char* call) { calls.push_back(Owner().name + "." + call); }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnFirstFrame() override { Note("first"); }
    void OnPhysicsStep() override { Note("step"); }
    void OnFrame() override {
      Note("frame");
      if (eachFrame) eachFrame();
    }
    void OnAfterFrame() override { Note("after"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override {
      Note("destroy");
      if (atDestruction) atDestruction();
    }

    std::vector<std::string>& calls;
    // Both hooks run after the call is logged, so the journal has its entry whatever the hook
    // destroys. An unset hook is skipped, since calling an empty std::function throws.
    std::function<void()> eachFrame, atDestruction;
  };

  Probe& AddProbe(Object& object) { return object.Add<Probe>(calls); }
  // Leaves the journal empty, so the next comparison sees only later calls.
  std::vector<std::string> Take() { return std::exchange(calls, {}); }

  // Declared before the world and so destroyed after it: probes hold a reference to this vector
  // and must not outlive it.
  std::vector<std::string> calls;
  World world;
};

TEST_F(LifeCycle, ABuilderWiresEverythingThenCreationRunsInTheOrderBuilt) {
  world.Build([&] {
    Object& a = NewObject("a");
    // The child gets its probe before its parent does, so the expected order follows the adding of
    // components and not the tree.
    AddProbe(a.AddChild("b"));
    AddProbe(a);
    EXPECT_THAT(calls, IsEmpty());
  });
  EXPECT_THAT(Take(), ElementsAre("b.create", "b.enable", "a.create", "a.enable"));
  world.Frame();
  // Each phase goes through both probes before the next phase begins.
  EXPECT_THAT(Take(), ElementsAre("b.first", "a.first", "b.step", "a.step", "b.frame", "a.frame", "b.after",
                                  "a.after"));
}

TEST_F(LifeCycle, AHiddenObjectIsCreatedWhenFirstShownAndActivityIsInherited) {
  Object& parent = NewObject("parent");
  parent.SetActive(false);
  Probe& probe = AddProbe(parent.AddChild("c"));
  world.Frame();
  EXPECT_THAT(Take(), IsEmpty());
  EXPECT_THAT(world.Active<Probe>(), IsEmpty());

  parent.SetActive(true);
  // Showing what is shown and enabling what is enabled must log nothing; the journal below has one
  // create and one enable for these three calls.
  parent.SetActive(true);
  probe.SetEnabled(true);
  EXPECT_THAT(world.Active<Probe>(), ElementsAre(&probe));
  parent.SetActive(false);
  parent.SetActive(true);
  EXPECT_THAT(Take(), ElementsAre("c.create", "c.enable", "c.disable", "c.enable"));
}

TEST_F(LifeCycle, DestructionWaitsForTheEndOfTheFrameAndEmptiesHandles) {
  const Ref<Object> root = NewObject("root");
  const Ref<Probe> probe = AddProbe(root->AddChild("c"));
  world.Frame();
  Take();
  // Destroys its own object's parent from inside a frame, twice. The handle still holds within the
  // handler, "c.after" still runs, and the second request adds no second "c.destroy".
  probe->eachFrame = [&] {
    root->Destroy();
    root->Destroy();
    EXPECT_TRUE(root);
  };
  world.Frame();
  EXPECT_THAT(Take(), ElementsAre("c.step", "c.frame", "c.after", "c.disable", "c.destroy"));
  EXPECT_FALSE(root || probe);
  EXPECT_THAT(world.Active<Probe>(), IsEmpty());

  // Show and Hide on emptied handles do nothing but count, one skipped step each, hence 2.
  Show(root);
  Hide(probe);
  EXPECT_EQ(world.SkippedSteps(), 2);
}

TEST_F(LifeCycle, ALastCallMayDestroyAndMakeOthers) {
  Probe& first = AddProbe(NewObject("first"));
  const Ref<Probe> second = AddProbe(NewObject("second"));
  // Runs while "first" is being destroyed: it destroys a second object and hangs a new child on
  // the dying one. Settle has to go on until these are gone too.
  first.atDestruction = [&] {
    second->Owner().Destroy();
    AddProbe(first.Owner().AddChild("late"));
  };
  first.Owner().Destroy();
  world.Settle();
  EXPECT_EQ(world.ObjectCount(), 0u);
  EXPECT_THAT(calls, testing::IsSupersetOf({"second.destroy", "late.destroy"}));
}

TEST_F(LifeCycle, ATemplateIsCreatedBeforeItReturnsAndAMissingOneIsEmpty) {
  world.resources.DefineTemplate("Props/Cone", [&](Object& root) { AddProbe(root); });
  // No Build surrounds this call, so the create and enable calls have run by the time it returns.
  // The object is named after the last part of the path.
  EXPECT_EQ(Instantiate("Props/Cone", {.position = {1, 2, 3}})->Position(), Vec3(1, 2, 3));
  EXPECT_THAT(Take(), ElementsAre("Cone.create", "Cone.enable"));
  EXPECT_FALSE(Instantiate("Props/Nothing"));
  EXPECT_EQ(world.resources.MissingCount(), 1);
}

TEST_F(LifeCycle, ResourcesAreSharedAndListedByName) {
  // Defined out of order, so the listing below shows that List sorts by name.
  for (const char* path : {"Rims/020", "Rims/010", "Tyres/010"}) {
    world.resources.Define<int>(path, [] { return std::make_shared<int>(1); });
  }
  *world.resources.Load<int>("Rims/010") = 7;
  // The factory makes a 1, so reading 7 proves that both loads gave the same object.
  EXPECT_EQ(*world.resources.Load<int>("Rims/010"), 7);
  EXPECT_FALSE(world.resources.Load<float>("Rims/010"));
  EXPECT_THAT(world.resources.List("Rims/"), ElementsAre("Rims/010", "Rims/020"));
}

TEST_F(LifeCycle, ArtIsKeptOnlyWhileEachSceneAsksForIt) {
  int made = 0;
  const auto load = [&] {
    world.resources.LoadArt<int>("Room", [&] { return std::make_shared<int>(++made); });
  };
  world.AddScene({"Room", 1, load});
  world.AddScene({"Field", 2, [] {}});
  // Pairs of scene and art made so far. Loading scene 1 again asks for the art again and keeps it;
  // scene 2 does not ask, so it is dropped, and the return to scene 1 makes a second one.
  for (const auto& [scene, madeSoFar] : {std::pair{1, 1}, {1, 1}, {2, 1}, {1, 2}}) {
    world.LoadScene(scene);
    world.Frame();
    EXPECT_EQ(made, madeSoFar);
    EXPECT_EQ(world.resources.Has("Room"), scene == 1);
  }
}

TEST_F(LifeCycle, ASceneChangesAfterTheHandlerAndKeepsWhatIsKept) {
  world.AddScene({"Next", 1, [&] { NewObject("new"); }});
  const Ref<Object> kept = NewObject("kept").AddChild("inside");
  kept->Root().KeepAcrossScenes();
  const Ref<Probe> old = AddProbe(NewObject("old"));
  // An object made while the old scene is torn down belongs to that scene and must go with it.
  old->atDestruction = [] { NewObject("litter"); };
  old->eachFrame = [&] {
    // Only asks for the change: the name is still empty on the next line, and "Next" is in place
    // once the frame has ended.
    world.LoadScene(1);
    EXPECT_EQ(world.SceneName(), "");
  };
  world.time.scale = 0.5f;
  world.Frame();
  EXPECT_EQ(world.SceneName(), "Next");
  EXPECT_TRUE(kept && !old && world.FindObject("new") && !world.FindObject("litter"));
  EXPECT_EQ(world.time.scale, 0.5f);
}

TEST_F(LifeCycle, ABackgroundLoadPreparesWhileTheOldSceneRuns) {
  int art = 0;
  // The check inside build fails unless prepare has run first.
  world.AddScene({.name = "Big", .build = [&] { EXPECT_EQ(art, 42); }, .prepare = [&] { art = 42; }});
  world.LoadSceneInBackground("Big");
  RunFrames(world, 10);
  EXPECT_EQ(world.SceneName(), "");
  EXPECT_THAT(world.LoadProgress(), testing::AllOf(testing::Gt(0), testing::Lt(1)));
  RunFor(world, 0.5f);
  EXPECT_EQ(world.SceneName(), "Big");
}

TEST_F(LifeCycle, PhysicsStepsFollowGameTimeAndALongFrameIsCapped) {
  AddProbe(NewObject("p"));
  const auto count = [&](const char* call) { return std::ranges::count(calls, call); };
  // At scale 0.5, ten frames of 0.02 s make 0.1 s of game time, so 5 steps of 0.02 s. A single
  // frame of 30 s is also cut to 5 steps, instead of 1500.
  const struct {
    float scale, frameSeconds;
    int frames, steps;
  } cases[] = {{1, 0.02f, 1000, 1000}, {0, 0.02f, 10, 0}, {0.5f, 0.02f, 10, 5}, {1, 30, 1, 5}};
  for (const auto& test : cases) {
    Take();
    world.time.scale = test.scale;
    for (int i = 0; i < test.frames; ++i) world.Frame(test.frameSeconds);
    EXPECT_EQ(count("p.step"), test.steps) << "at scale " << test.scale;
    EXPECT_EQ(count("p.after"), test.frames);
  }
}

TEST(FixedClock, EachStepIsAsLongAsAskedWithinItsBoundsAndTheStepsKeepUpWithGameTime) {
  /// Writes down the length of each step, as the step sees it.
  struct Stepper : Component {
    void OnPhysicsStep() override { steps.push_back(Time().delta); }
    std::vector<Seconds> steps;
  };
  // Ten frames of 0.02 s are 0.2 s of game time: 20 steps of 0.01 s, or 2 of 0.1 s, the upper
  // bound. Zero, negative and NAN all become 0.005 s, 4 steps to a frame. NAN needs its own case
  // because it compares false with both bounds.
  const struct {
    Seconds asked;
    int frames, steps;
    Seconds used;
  } cases[] = {{0.02f, 10, 10, 0.02f}, {0.01f, 10, 20, 0.01f}, {0.04f, 10, 5, 0.04f}, {0, 1, 4, 0.005f},
               {-1, 1, 4, 0.005f},     {NAN, 1, 4, 0.005f},    {1, 10, 2, 0.1f}};
  for (const auto [asked, frames, steps, used] : cases) {
    // A new world for each case, so no unspent time carries over from the last.
    World world;
    const Stepper& stepper = NewObject("Stepper").Add<Stepper>();
    world.time.fixedDelta = asked;
    for (int i = 0; i < frames; ++i) world.Frame(0.02f);
    EXPECT_EQ(world.time.fixedDelta, used) << asked;
    EXPECT_THAT(stepper.steps, testing::AllOf(testing::SizeIs(steps), testing::Each(used))) << asked;
  }
}

TEST_F(LifeCycle, ChildrenFollowTheirParentAndKeepTheirPlaceWhenMovedOut) {
  Object& car = NewObject("car");
  Object& lamp = car.AddChild("body").AddChild("lamp").SetLocalPosition({0, 0, 2});
  EXPECT_EQ(lamp.Position(), Vec3(0, 0, 2));
  car.SetPosition({10, 0, 0}).SetEuler({0, 90, 0}).SetLocalScale(Vec3(0.5f));
  // The lamp's 2 along z is halved by the scale and turned onto x by the 90 degrees, so it stands
  // at 10 + 1 = 11.
  EXPECT_LT(glm::distance(lamp.Position(), Vec3(11, 0, 0)), 1e-5f);
  EXPECT_EQ(car.Find("body/lamp"), &lamp);

  // Taking the parent away keeps the place and scale in the world, so moving the car afterwards
  // leaves the lamp at 11.
  lamp.SetParent(nullptr);
  car.SetPosition({});
  EXPECT_LT(glm::distance(lamp.Position(), Vec3(11, 0, 0)), 1e-5f);
  EXPECT_EQ(lamp.Scale(), Vec3(0.5f));
}

}  // namespace
}  // namespace kb
