/*
 * Checks which contact and trigger events reach the components on either side, in what order and
 * how often. Witness components keep a diary of enters and exits, count stays, and can run a
 * handler that destroys, teleports or changes speed in the middle of an event. Tests run the world
 * for a while and then compare the diary exactly, often emptying it with std::exchange so that the
 * next comparison sees only fresh news.
 */
#include "engine/physics/stage.h"

namespace kb {
namespace {

using Collisions = Stage;
using Triggers = Stage;

TEST_F(Collisions, BothSidesHearOfACrashAsItWasBeforeTheSolver) {
  BoxCollider& wall = Block("wall", {0, 0, 5.5f}, {9, 9, 1});
  RigidBody& sled = Sled({0, 0, 0});
  sled.velocity = {0, 0, 20};
  int heard = 0;
  // Side is 1 for the wall's handler and -1 for the sled's. The wall sees the sled come at +20
  // along z, while the sled sees the wall come at -20, so velocity and normal flip together.
  const auto expect = [&](float side) {
    // Side is captured by value because the handler outlives this call.
    return [&, side](const Collision& collision) {
      ++heard;
      EXPECT_EQ(side > 0 ? &collision.own : &collision.other, &wall);
      EXPECT_EQ((side > 0 ? collision.other : collision.own).Owner().LocalPosition().z, 1);
      EXPECT_THAT(collision.relativeVelocity, IsNear(kForward * 20.0f * side, 0.01f));
      EXPECT_THAT(collision.contacts.at(0).normal, IsNear(kForward * side, 0.01f));
      // The wall's near face lies at 5.5 - 0.5 = 5.
      EXPECT_NEAR(collision.contacts.at(0).point.z, 5, 0.06f);
    };
  };
  wall.Owner().Add<Witness>().onCollision = expect(1);
  sled.Owner().Add<Witness>().onCollision = expect(-1);
  Run(1);
  EXPECT_EQ(heard, 2);
}

TEST_F(Collisions, OneEnterLastsThroughSlidingSleepAndAShiftingCentreOfMass) {
  Sheet("road", {0, 0, 0}, {200, 200});
  RigidBody& sled = Sled({0, 0.6f, 0});
  sled.useGravity = true;
  sled.velocity = {3, 0, 10};
  Witness& witness = sled.Owner().Add<Witness>();
  for (int i = 0; i < 300; ++i) {
    // The centre sinks 4 mm a frame down to 0.2 m at frame 50 and then holds still, so the sled
    // can fall asleep.
    sled.centerOfMass = Vec3(0, -0.004f * std::min(i, 50), 0);
    world.Frame();
  }
  EXPECT_TRUE(sled.IsSleeping());
  EXPECT_EQ(witness.diary, Diary{"hit road"});
  EXPECT_GT(witness.stays, 100);
  sled.Teleport({0, 20, 0}, sled.Rotation());
  Run(0.2f);
  EXPECT_EQ(witness.diary, (Diary{"hit road", "part road"}));
}

TEST_F(Collisions, AHandlerMayDestroyWhatItHit) {
  Block("fence", {0, 0, 5}, {9, 9, 1});
  RigidBody& sled = Sled({0, 0, 0});
  sled.velocity = {0, 0, 20};
  Witness& witness = sled.Owner().Add<Witness>();
  witness.onCollision = [&](const Collision& collision) {
    collision.other.Owner().Destroy();
    // The sled hears a relative velocity of -20, so negating it gives back the speed the crash
    // took, and the sled covers well over 15 m in the second.
    sled.velocity = -collision.relativeVelocity;
  };
  Run(1);
  EXPECT_EQ(witness.diary, (Diary{"hit fence", "part fence"}));
  EXPECT_GT(sled.Position().z, 15);
}

TEST_F(Triggers, OneEnterAndOneExitForABodyOfSeveralCollidersAtAnySpeed) {
  Witness& gate = Volume("gate", {0, 0, 10}, {4, 4, 0.05f}).Owner().Add<Witness>();
  // At 400 m/s a step of 0.02 s covers 8 m, far more than the gate's 0.05 m, so overlap at the end
  // of a step would not be enough to notice it.
  for (float speed : {5, 85, 400}) {
    RigidBody& sled = Sled({0, 0, 0});
    sled.velocity = {0, 0, speed};
    Witness& driver = sled.Owner().Add<Witness>();
    Run(3);
    EXPECT_EQ(std::exchange(gate.diary, {}), (Diary{"enter sled", "exit sled"})) << speed;
    EXPECT_EQ(driver.diary, (Diary{"enter gate", "exit gate"})) << speed;
    EXPECT_EQ(sled.velocity.z, speed);
    sled.Owner().SetActive(false);
  }
  EXPECT_GT(gate.stays, 30);
}

TEST_F(Triggers, AMoveByTransformMeetsVolumesInOrderAndATeleportMeetsNone) {
  Volume("far", {0, 0, 9}, Vec3(0.2f));
  // Created after the far one, so that an order of creation cannot pass for the order along the
  // path.
  Volume("near", {0, 0, 4}, Vec3(0.2f));
  Volume("aside", {1, 0, 6}, Vec3(0.2f));
  RigidBody& sled = Sled({0, 0, 0});
  sled.isKinematic = true;
  Witness& driver = sled.Owner().Add<Witness>();
  // Lets the body take its place at the origin before the move, so the path starts there.
  world.Frame();
  sled.Owner().SetPosition({0, 0, 13});
  Run(0.1f);
  EXPECT_EQ(std::exchange(driver.diary, {}), (Diary{"enter near", "enter far", "exit far", "exit near"}));
  sled.Teleport({0, 0, 0}, sled.Rotation());
  Run(0.1f);
  // A jump this long counts as a placement, unlike the 13 m move above, and meets nothing on its
  // way.
  sled.Owner().SetPosition({0, 0, 500});
  Run(0.1f);
  EXPECT_EQ(driver.diary, Diary{});
}

TEST_F(Triggers, AVolumeMovedHiddenShownAndDestroyedUnderASleepingBody) {
  Object& booster = Volume("booster", {50, 0, 0}, Vec3(1)).Owner();
  Witness& own = booster.Add<Witness>();
  RigidBody& sled = Sled({0, 0, 0});
  Witness& driver = sled.Owner().Add<Witness>();
  Run(3);
  ASSERT_TRUE(sled.IsSleeping());
  // Runs a few steps and takes what the driver heard in them, leaving its diary empty.
  const auto news = [&] {
    Run(0.1f);
    return std::exchange(driver.diary, {});
  };
  booster.SetPosition({0, 0, 0});
  EXPECT_EQ(news(), Diary{"enter booster"});
  // The volume turns and grows but still overlaps the sled, so there must be neither an exit nor a
  // second enter.
  booster.SetEuler({0, 40, 0}).SetLocalScale(Vec3(1.2f));
  EXPECT_EQ(news(), Diary{});
  booster.SetActive(false);
  EXPECT_EQ(news(), Diary{"exit booster"});
  EXPECT_EQ(own.diary, (Diary{"enter sled", "exit sled"}));
  booster.SetActive(true);
  EXPECT_EQ(news(), Diary{"enter booster"});
  // Hidden and shown again before any frame runs, the volume must still report both the exit and
  // the new enter.
  booster.SetActive(false);
  booster.SetActive(true);
  EXPECT_EQ(news(), (Diary{"exit booster", "enter booster"}));
  booster.Destroy();
  EXPECT_EQ(news(), Diary{"exit booster"});
}

TEST_F(Triggers, AHandlerThatTeleportsSparesTheBodyWhatLayBeyond) {
  Volume("portal", {0, 0, 4}, Vec3(0.2f));
  Volume("beyond", {0, 0, 7}, Vec3(0.2f));
  Volume("arrival", {20, 0, 0}, Vec3(1));
  RigidBody& sled = Sled({0, 0, 0});
  // At 500 m/s one step covers 10 m and would take in both the portal at 4 and the volume at 7.
  // The teleport in the first handler must drop the rest of that path.
  sled.velocity = {0, 0, 500};
  Witness& driver = sled.Owner().Add<Witness>();
  driver.onTrigger = [&](Collider&) {
    sled.Teleport({20, 0, 0}, sled.Rotation());
    sled.velocity = Vec3(0);
  };
  Run(0.2f);
  EXPECT_EQ(driver.diary, (Diary{"enter portal", "exit portal", "enter arrival"}));
}

TEST_F(Triggers, ASensorOnABodyNoticesSceneryAndMayDestroyItsOwnBody) {
  Sheet("road", {0, -3, 0}, {20, 20});
  // Held as a Ref so that the last check can see that the body is gone.
  const Ref<RigidBody> sled = Sled({0, 0, 0});
  sled->velocity = {0, -5, 0};
  Object& sensor = sled->Owner().AddChild("sensor");
  sensor.Add<SphereCollider>(2.0f).isTrigger = true;
  float height = 0;
  sensor.Add<Witness>().onTrigger = [&](Collider&) {
    // Read before the body is destroyed on the next line.
    height = sled->Position().y;
    sled->Owner().Destroy();
  };
  Run(1);
  // The sphere of radius 2 meets the road at -3 once the body is at -1. The body falls 0.1 m a
  // step, so the event comes between there and about -1.1.
  EXPECT_NEAR(height, -1.05f, 0.06f);
  EXPECT_FALSE(sled);
}

}  // namespace
}  // namespace kb
