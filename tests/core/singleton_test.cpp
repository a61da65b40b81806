/*
 * Checks which object Instance gives: the one in the open scene, or, where there is none, one it
 * creates that outlives scene changes.
 */
#include "core/singleton.h"

#include "core_world.h"

namespace kb {
namespace Yard {

struct Gate : Singleton<Gate> {
  const Gate* seenAtCreation = nullptr;
  // Calling Instance from inside OnCreate shows that the object can already be found by then, and
  // that no second one is created.
  void OnCreate() override { seenAtCreation = &Instance(); }
};

}  // namespace Yard

namespace {

class SingletonTest : public CoreWorld {
 protected:
  SingletonTest() {
    for (const char* name : {"First", "Second"}) {
      world.AddScene({.name = name, .build = [name] { NewObject(name).Add<Yard::Gate>(); }});
    }
    world.AddScene({.name = "Empty", .build = [] {}});
  }

  void Open(std::string_view scene) {
    world.LoadScene(scene);
    world.Settle();
  }
};

TEST_F(SingletonTest, FollowsTheSceneThatHasOne) {
  for (const char* scene : {"First", "Second"}) {
    Open(scene);
    EXPECT_EQ(Yard::Gate::Instance().Owner().name, scene);
    EXPECT_EQ(world.ObjectCount(), 1U);
  }
}

TEST_F(SingletonTest, CreatesOneThatLastsWhereThereIsNone) {
  Open("First");
  // The first scene's Gate is gone by now, so Instance must not hand out the old one.
  Open("Empty");
  const Ref<Yard::Gate> created = Yard::Gate::Instance();
  EXPECT_EQ(created->Owner().name, "Yard.Gate (Singleton)");
  EXPECT_EQ(created->seenAtCreation, created.Get());
  EXPECT_EQ(world.ObjectCount(), 1U);

  Open("Second");
  // The created Gate wins over the one that the second scene builds.
  EXPECT_EQ(&Yard::Gate::Instance(), created.Get());
}

}  // namespace
}  // namespace kb
