/*
 * Tests a body hung by a ConfigurableJoint from a much heavier leader. Hang builds the pair, or
 * HangOn joins a hung body to an existing leader; the tests then push, stop, teleport or spin the
 * leader and watch two measures, Pitch for the swing and AnchorGap for the joint's hold. The hung
 * body must follow and swing without ever acting back on the leader. Rounds that reuse the world
 * destroy its roots and settle it before building the next pair.
 */
#include "engine/physics/configurable_joint.h"
#include "engine/physics/stage.h"

namespace kb {
namespace {

constexpr Degrees kLimit = 5;

class Joints : public Stage {
 protected:
  /// A leader that slides without friction or weight, with a colliderless body hung below it whose weight is
  /// a metre above the anchor at the leader's origin.
  struct Pair {
    RigidBody& leader;
    RigidBody& hung;
  };
  static Pair Hang(Vec3 position) {
    RigidBody& leader = Sled(position);
    leader.mass = 1000;
    return HangOn(leader);
  }
  // Joins a new hung body to a leader that may already be moving. The body starts at the leader's
  // origin, as a child with no offset, so the anchors coincide from the outset.
  static Pair HangOn(RigidBody& leader) {
    Object& hanger = leader.Owner().AddChild("hung");
    RigidBody& hung = hanger.Add<RigidBody>();
    hung.mass = 2;
    // With no collider to take a shape from, the body's resistance to turning comes from this box.
    hung.inertiaBox = {2, 1, 4};
    hung.centerOfMass = kUp;
    auto& joint = hanger.Add<ConfigurableJoint>();
    joint.connectedBody = leader;
    // Pitch and roll may swing to the limit; the 0 leaves no room for yaw.
    joint.angularLimit = {kLimit, 0, kLimit};
    joint.angularSpring = Vec3(800);
    joint.angularDamper = Vec3(60);
    return {leader, hung};
  }

  /// Of the hung body against its leader, positive with the nose up.
  static Degrees Pitch(const Pair& pair) {
    // Taking the nose into the leader's own frame removes the leader's heading and tilt from the
    // angle.
    const Vec3 nose = glm::inverse(pair.leader.Rotation()) * pair.hung.Rotation() * kForward;
    return glm::degrees(std::atan2(nose.y, nose.z));
  }
  static float AnchorGap(const Pair& pair) {
    return glm::distance(pair.hung.Position(), pair.leader.Position());
  }
};

TEST_F(Joints, AHungBodyKeepsToItsAnchorSwingsWithinItsLimitAndNeverPullsItsLeader) {
  Pair pair = Hang({0, 0, 0});
  // A twin without a hung body, driven just like the leader. Any difference in velocity would be
  // the hung body's pull.
  RigidBody& alone = Sled({10, 0, 0});
  alone.mass = 1000;
  Run(0.1f);
  Degrees deepest = 0, gap = 0, braking = 0;
  constexpr float kSlowing = 6;  // m/s²
  for (RigidBody* body : {&pair.leader, &alone}) body->velocity = {0, 0, 12};
  // Slowing from 12 m/s at 6 m/s² takes these two seconds, so the braking lasts throughout the
  // loop.
  for (int frame = 0; frame < 2 * kFramesPerSecond; ++frame) {
    for (RigidBody* body : {&pair.leader, &alone})
      body->AddForce({0, 0, -kSlowing}, ForceMode::kAcceleration);
    world.Frame();
    deepest = std::min(deepest, Pitch(pair));
    gap = std::max(gap, AnchorGap(pair));
    // Sampled after a second and a half, when the first swing has died down and the spring holds
    // the load.
    if (frame == 3 * kFramesPerSecond / 2) braking = Pitch(pair);
    // Compared exactly, not within a tolerance, since the leader must feel nothing at all.
    ASSERT_EQ(pair.leader.velocity, alone.velocity);
  }
  // Held steady, the spring carries the body's weight thrown forward a metre above the anchor.
  const Degrees steady = -glm::degrees(pair.hung.mass * kSlowing * 1 /
                                       pair.hung.Owner().Get<ConfigurableJoint>()->angularSpring.x);
  // The steady angle is 2 * 6 * 1 / 800 = 0.015 radians, about 0.86 degrees nose down.
  EXPECT_NEAR(braking, steady, 0.05f) << "braking dips the nose";
  EXPECT_LT(deepest, braking) << "and it swings past before it settles";
  EXPECT_GT(deepest, -kLimit - 0.1f);
  EXPECT_LT(gap, 0.01f);

  // Braking beyond what the spring can take lays the body against its limit, and no further.
  pair.leader.velocity = {0, 0, 40};
  // At 40 m/s² the spring alone would settle at 2 * 40 * 1 / 800 = 0.1 radians, about 5.7 degrees,
  // which is past the limit of 5.
  for (int frame = 0; frame < kFramesPerSecond; ++frame) {
    pair.leader.AddForce({0, 0, -40}, ForceMode::kAcceleration);
    world.Frame();
    deepest = std::min(deepest, Pitch(pair));
  }
  EXPECT_NEAR(deepest, -kLimit, 0.1f);

  Run(1);
  EXPECT_NEAR(Pitch(pair), 0, 0.1f);
  Run(3);
  EXPECT_TRUE(pair.hung.IsSleeping());
  EXPECT_TRUE(pair.leader.IsSleeping());
}

TEST_F(Joints, TheAnchorsNeverPartWhenAWallStopsTheLeader) {
  // The leader covers 0.44 m or 1.2 m in a step, so it meets the 0.05 m wall in the middle of one.
  for (const float speed : {22.0f, 60.0f}) {
    Block("wall", {0, 0, 30}, {20, 20, 0.05f});
    Pair pair = Hang({0, 0, 0});
    pair.leader.velocity = {0, 0, speed};
    float gap = 0, drawn = 0;
    for (int frame = 0; frame < kFramesPerSecond; ++frame) {
      world.Frame();
      gap = std::max(gap, AnchorGap(pair));
      // The gap compares the bodies' poses, this the poses of their objects as drawn; both must
      // hold together.
      drawn = std::max(drawn, glm::distance(pair.hung.Owner().Position(), pair.leader.Owner().Position()));
    }
    EXPECT_LT(pair.leader.Position().z, 30) << speed;
    EXPECT_LT(gap, 0.001f) << speed;
    EXPECT_LT(drawn, 0.001f) << speed;
    for (Object* object : world.Roots()) object->Destroy();
    world.Settle();
  }
}

TEST_F(Joints, ASwingTurnsWithItsLeaderWhateverItsOwnDragSpinLimitAndLocks) {
  struct Row {
    const char* what;
    float drag, mostSpin;
    glm::bvec3 locks;
  };
  // The dragged row caps the hung body's own spin at 0.5, below the leader's 1 radian per second,
  // so it would lag if its cap or drag applied to the turn it shares with the leader.
  for (const Row& row :
       {Row{"free", 0, 7, {false, false, false}}, Row{"dragged", 3, 0.5f, {false, false, false}},
        Row{"locked", 0, 7, {true, false, false}}}) {
    // Joined while its leader pitches over.
    RigidBody& leader = Sled({0, 0, 0});
    leader.mass = 1000;
    leader.angularDrag = 0;
    leader.angularVelocity = {1, 0, 0};
    Run(0.2f);
    const Pair pair = HangOn(leader);
    pair.hung.angularDrag = row.drag;
    pair.hung.maxAngularVelocity = row.mostSpin;
    pair.hung.lockRotation = row.locks;
    // Joined between steps, it rests where it is drawn, a step's turn behind; it must not swing from there.
    world.Frame();
    // One step's turn is 0.02 radians, over a degree, so the swing is measured from this angle and
    // not from 0.
    const Degrees rest = Pitch(pair);
    Degrees most = 0;
    for (int frame = 0; frame < kFramesPerSecond; ++frame) {
      world.Frame();
      most = std::max(most, std::abs(Pitch(pair) - rest));
    }
    EXPECT_LT(most, 0.05f) << row.what;
    EXPECT_LT(AnchorGap(pair), 0.001f) << row.what;
    for (Object* object : world.Roots()) object->Destroy();
    world.Settle();
  }
}

TEST_F(Joints, UnderAKinematicLeaderASettledBodySleepsUntilTheLeaderIsMoved) {
  Pair pair = Hang({0, 0, 0});
  pair.leader.isKinematic = true;
  Run(3);
  EXPECT_TRUE(pair.hung.IsSleeping());

  // Carried forward and stopped short, it wakes and dips its nose.
  Degrees deepest = 0;
  for (int frame = 0; frame < kFramesPerSecond; ++frame) {
    // Moves 0.2 m a frame up to 5 m at frame 25, then stands still, which is the sudden stop that
    // swings the body.
    const float z = std::min(frame, 25) * 0.2f;
    pair.leader.Owner().SetPosition({0, 0, z});
    world.Frame();
    deepest = std::min(deepest, Pitch(pair));
    EXPECT_LT(AnchorGap(pair), 0.001f) << frame;
  }
  EXPECT_LT(deepest, -1);
  Run(3);
  EXPECT_NEAR(Pitch(pair), 0, 0.01f);
  EXPECT_TRUE(pair.hung.IsSleeping());
}

TEST_F(Joints, AStepOrALeaderThatIsNotANumberLeavesTheHungBodyAsItWas) {
  Pair pair = Hang({0, 0, 0});
  pair.leader.velocity = {0, 0, 10};
  Run(0.5f);
  // On a mass of 1000 this slows the leader by 2 m/s² for one step, enough to start a swing.
  pair.leader.AddForce({0, 0, -2000});
  world.Frame();
  const Quat swung = pair.hung.Rotation();
  // Without a swing in progress, an unchanged rotation below would prove nothing.
  ASSERT_GT(std::abs(Pitch(pair)), 0.01f);
  for (const Seconds step : {0.0f, NAN, INFINITY}) {
    // Steps the physics directly, since the length of the step itself is what is being tried.
    physics.StepPhysics(step);
    EXPECT_EQ(pair.hung.Rotation(), swung) << step;
    EXPECT_TRUE(IsFinite(pair.hung.angularVelocity)) << step;
  }
  // The bad value must stay with the leader: the hung body keeps its last pose and finite
  // velocities.
  pair.leader.velocity = Vec3(NAN);
  Run(0.2f);
  EXPECT_EQ(pair.hung.Rotation(), swung);
  EXPECT_TRUE(IsFinite(pair.hung.velocity));
  EXPECT_TRUE(IsFinite(pair.hung.angularVelocity));
}

TEST_F(Joints, TheGamesTeleportsAndVelocitiesCarryTheHungBodyWithoutASwing) {
  Pair pair = Hang({0, 0, 0});
  pair.leader.velocity = {0, 0, 30};
  pair.leader.angularVelocity = {0, 1, 0};
  Run(0.5f);
  // Runs a second and checks each frame, so that even a brief swing is caught.
  const auto steady = [&](const char* what) {
    for (int frame = 0; frame < kFramesPerSecond; ++frame) {
      world.Frame();
      EXPECT_NEAR(Pitch(pair), 0, 0.05f) << what;
      EXPECT_LT(AnchorGap(pair), 0.01f) << what;
    }
  };
  pair.leader.Teleport({500, 0, 0}, FromEuler({0, 90, 0}));
  // Dropping from 30 m/s to 0 by assignment is not braking, and the hung body must not feel it as
  // a force.
  pair.leader.velocity = pair.leader.angularVelocity = Vec3(0);
  steady("teleported and stopped");
  EXPECT_THAT(pair.hung.Owner().Position(), IsNear(Vec3(500, 0, 0), 0.01f));

  pair.leader.velocity = pair.leader.Rotation() * kForward * 40.0f;
  steady("set going");
  // Falls from 40 to under 7 m/s at once, again without a dip of the nose.
  pair.leader.velocity /= 6;
  steady("slowed at once");
}

TEST_F(Joints, ABodyLetGoOfByItsJointFallsAndTurnsFreelyAgain) {
  Pair pair = Hang({0, 10, 0});
  pair.hung.useGravity = true;
  pair.hung.angularDrag = 0;
  Run(0.5f);
  EXPECT_LT(AnchorGap(pair), 0.01f) << "carried, it has no weight of its own";
  pair.hung.Owner().Get<ConfigurableJoint>()->SetEnabled(false);
  // Set after the joint lets go, so the body alone decides what becomes of this spin; with no drag
  // it must keep it.
  pair.hung.angularVelocity = {0, 0, 2};
  Run(0.5f);
  // The centre of mass falls about 1.2 m in half a second, while a turn of 1 radian about it lifts
  // the origin by nearly 0.5 m. That leaves the origin near 9.2.
  EXPECT_LT(pair.hung.Position().y, 9.5f);
  EXPECT_NEAR(pair.hung.angularVelocity.z, 2, 0.001f);
}

TEST_F(Joints, WithoutCollidersABodyTurnsAsItsBoxWould) {
  // The spin is the impulse over the box's inertia about y, mass * (x² + z²) / 12. For a unit mass
  // that is 2 / 12, giving 6, and 20 / 12, giving 0.6.
  for (const auto& [box, spin] : {std::pair{Vec3(1), 6.0f}, {Vec3(2, 2, 4), 0.6f}}) {
    RigidBody& body = NewObject("lone").Add<RigidBody>();
    body.useGravity = false;
    body.angularDrag = 0;
    body.inertiaBox = box;
    body.AddTorque(kUp, ForceMode::kImpulse);
    Run(0.1f);
    EXPECT_NEAR(body.angularVelocity.y, spin, 0.001f) << box.x;
  }
}

}  // namespace
}  // namespace kb
