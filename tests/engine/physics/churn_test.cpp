/*
 * Plays a seeded random game twice and demands the same diary of events both times. Play adds
 * props and calls Meddle between frames; the physics events raised in a frame reach Hear, which
 * logs them, meddles again and casts a ray from inside the handler. All chance comes from one
 * generator, so a single event out of order shifts each later roll and shows up as a different
 * diary.
 */
#include <random>

#include "engine/physics/stage.h"

namespace kb {
namespace {

/// A heap of props that handlers hide, destroy, move and rearrange at random while it falls.
class Churn {
 public:
  Churn() {
    world.Add<Physics>();
    NewObject("ground").SetPosition({0, -5, 0}).Add<BoxCollider>(Vec3(100, 1, 100));
  }

  Diary Play() {
    for (int frame = 0; frame < 400; ++frame) {
      // Frame 0 adds the first prop before Meddle runs, which needs props to be non-empty for its
      // modulo.
      if (frame % 4 == 0) AddProp();
      Meddle();
      world.Frame();
    }
    // Stops Hear from logging or meddling if events still come while the world is torn down.
    meddling = false;
    return diary;
  }

 private:
  int Roll(size_t sides) { return dice() % sides; }
  // Gives -3.0 to 2.9 on each axis in steps of 0.1. The braces fix the order of the three rolls.
  Vec3 Somewhere() { return Vec3{Roll(60), Roll(60), Roll(60)} / 10.0f - 3.0f; }

  void AddProp() {
    Object& prop = NewObject(std::to_string(props.size())).SetPosition(Somewhere());
    prop.Add<BoxCollider>().isTrigger = Roll(3) == 0;
    Object& part = prop.AddChild("part").SetLocalPosition(kUp);
    part.Add<SphereCollider>().isTrigger = Roll(3) == 0;
    if (Roll(3) > 0) prop.Add<RigidBody>();
    Witness& witness = prop.Add<Witness>();
    witness.onTrigger = [this](Collider& other) { Hear(other); };
    witness.onCollision = [this](const Collision& collision) { Hear(collision.other); };
    props.insert(props.end(), {prop, part});
  }

  void Hear(Collider& other) {
    if (!meddling) return;
    diary.push_back(fmt::format("{} at {}", other.Owner().name, other.Owner().Position().x));
    Meddle();
    Service<Physics>().Raycast(Somewhere(), -kUp, 10);
  }

  void Meddle() {
    // Props stay in the list after they are destroyed, and their Ref then yields null.
    Object* prop = props[Roll(props.size())].Get();
    Object* another = props[Roll(props.size())].Get();
    if (!prop) return;
    RigidBody* body = prop->Get<RigidBody>();
    const int deed = Roll(9);
    if (deed == 0 && Roll(4) == 0) prop->Destroy();
    if (deed == 1) prop->SetActive(!prop->ActiveSelf());
    if (deed == 2) prop->SetPosition(Somewhere());
    if (deed == 3) prop->SetLocalScale(Vec3(0.7f + 0.1f * Roll(6)));
    // Refuses a new parent that lies below the prop itself, which would close a loop.
    if (deed == 4 && another && !another->IsWithin(*prop)) prop->SetParent(another);
    if (deed == 5 && body) body->Teleport(Somewhere(), prop->Rotation());
    if (deed == 6 && body) body->isKinematic = !body->isKinematic;
    if (deed == 7 && body) body->SetEnabled(!body->Enabled());
    if (deed == 8 && body && Roll(4) == 0) body->Destroy();
  }

  std::mt19937 dice{7};
  std::vector<Ref<Object>> props;
  Diary diary;
  bool meddling = true;
  // Declared last so that it is destroyed first, while the dice, props and diary its handlers use
  // still exist.
  World world;
};

TEST(Events, SurviveAnyMeddlingAndComeInTheSameOrderOnEveryRun) {
  const Diary first = Churn().Play();
  EXPECT_GT(first.size(), 300u);
  EXPECT_EQ(Churn().Play(), first);
}

}  // namespace
}  // namespace kb
