/*
 * Exercises rigid bodies from end to end through the Stage fixture: resting and sleeping, forces
 * and drag, mass centre and locks, kinematic motion, the drawn pose between steps, fast impacts,
 * seams and surface materials. A test sets up bodies, runs frames and compares the result with a
 * hand calculation. Physics advances in steps of 0.02 s, which many expected values rest on, while
 * the object's pose is what gets drawn and may lie between two steps. The body and its object can
 * therefore differ, and several tests check the traffic between them in both directions.
 */
#include "engine/physics/stage.h"

namespace kb {
namespace {

using Bodies = Stage;

TEST_F(Bodies, EveryShapeComesToRestOnTheGroundAndSleeps) {
  Ground();
  std::vector<RigidBody*> bodies;
  // Places the next thing 5 m along x and gives it a body. The caller adds the collider
  // afterwards, so the body must pick up shapes that arrive later than itself.
  const auto drop = [&]() -> Object& {
    Object& object = NewObject("thing").SetPosition({5.0f * bodies.size(), 2, 0});
    bodies.push_back(&object.Add<RigidBody>());
    return object;
  };
  drop().Add<BoxCollider>();
  drop().Add<SphereCollider>();
  // Lying along z, the capsule rests on its side, so its centre settles at its radius.
  drop().Add<CapsuleCollider>().axis = Axis::kZ;
  drop().Add<ConvexCollider>(std::vector<Vec3>{{-1, -0.5f, -1}, {1, -0.5f, -1}, {0, -0.5f, 1}, {0, 1, 0}});
  // The part's box reaches down to -0.5 - 0.5 = -1, which the scale of 0.5 brings to -0.5, so this
  // one too rests with its origin at 0.5.
  drop().SetLocalScale(Vec3(0.5f)).AddChild("part").Add<BoxCollider>(Vec3(1), Vec3(0, -0.5f, 0));
  Run(5);
  for (RigidBody* body : bodies) {
    EXPECT_NEAR(body->Owner().Position().y, 0.5f, 0.02f) << body->Position().x;
    EXPECT_TRUE(body->IsSleeping()) << body->Position().x;
  }
}

TEST_F(Bodies, ASleeperWakesWhenPushedOrLeftWithoutSupport) {
  BoxCollider& ground = Ground();
  RigidBody& crate = Crate("crate", {0, 0.5f, 0});
  Run(3);
  ASSERT_TRUE(crate.IsSleeping());
  crate.AddForce(kUp * 3.0f, ForceMode::kVelocityChange);
  Run(0.2f);
  // Thrown up at 3 m/s, the crate gains 0.6 m in 0.2 s less about 0.2 m for gravity, reaching
  // nearly 0.9.
  EXPECT_GT(crate.Position().y, 0.8f);
  Run(4);
  ASSERT_TRUE(crate.IsSleeping());
  // Nothing touches the crate here; losing its support has to be enough to wake it.
  ground.Owner().Destroy();
  Run(1);
  EXPECT_LT(crate.Position().y, -3);
}

TEST_F(Bodies, ForcesLastOneStepInEveryMode) {
  // The push is 100 on a mass of 4 over a 0.02 s step: 100 / 4 * 0.02 = 0.5 as a force, 100 * 0.02
  // = 2 as an acceleration, 100 / 4 = 25 as an impulse, and 100 as a change of velocity.
  for (auto [mode, speed] : {std::pair{ForceMode::kForce, 0.5f},
                             {ForceMode::kAcceleration, 2.0f},
                             {ForceMode::kImpulse, 25.0f},
                             {ForceMode::kVelocityChange, 100.0f}}) {
    // The earlier sleds stay in the world, so each mode gets its own height.
    RigidBody& sled = Sled({0, speed * 10, 0});
    sled.mass = 4;
    sled.Owner().SetEuler({0, 90, 0});
    sled.AddRelativeForce(kForward * 100.0f, mode);
    // Five steps run, yet the speed must be that of a single one, as a force is spent once
    // applied.
    Run(0.1f);
    EXPECT_THAT(sled.velocity, IsNear(kRight * speed, 0.001f));
  }
}

TEST_F(Bodies, DragIsLinearWhateverTheMass) {
  RigidBody& sled = Sled({0, 0, 0});
  sled.mass = 1400;
  sled.drag = 2;
  sled.velocity = {0, 0, 50};
  Run(1);
  // Each step keeps 1 - 2 * 0.02 = 0.96 of the speed, so 50 steps leave about 6.5 of the 50 m/s.
  // The mass has no part in it.
  EXPECT_NEAR(sled.velocity.z, 50 * std::pow(1 - 2 * 0.02f, 50), 0.001f);
}

TEST_F(Bodies, TurnsAboutItsCentreOfMassWithinItsLimitAndLocks) {
  RigidBody& sled = Sled({0, 0, 0});
  sled.centerOfMass = Vec3(0, 0, 1);
  sled.maxAngularVelocity = 3;
  sled.lockPosition.x = true;
  sled.lockRotation.z = true;
  // The point lies 1 up and 1 ahead of the mass centre, so the push would turn the sled about y
  // and z alike. The z lock removes one turn and the limit of 3 caps the other.
  sled.AddForceAtPosition(kRight * 100.0f, {0, 1, 2}, ForceMode::kImpulse);
  Run(0.5f);
  EXPECT_THAT(sled.angularVelocity, IsNear(Vec3(0, 3, 0), 0.1f));
  EXPECT_THAT(sled.WorldCenterOfMass(), IsNear(Vec3(0, 0, 1), 0.001f));
  // The origin sits a metre behind the fixed mass centre, and about 1.5 radians of turn swing it
  // almost a full metre to the side.
  EXPECT_LT(sled.Position().x, -0.9f);
}

TEST_F(Bodies, AnExplosionFadesLinearly) {
  RigidBody& near = Sled({2.5f, 0, 0});
  RigidBody& beyond = Sled({-11, 0, 0});
  // The near sled is a quarter of the way out and gets 8 * (1 - 2.5 / 10) = 6; the other, at 11,
  // is past the radius of 10.
  for (RigidBody* sled : {&near, &beyond}) sled->AddExplosionForce(8, Vec3(0), 10, 0, ForceMode::kImpulse);
  Run(0.02f);
  EXPECT_THAT(near.velocity, IsNear(Vec3(6, 0, 0), 0.001f));
  EXPECT_EQ(beyond.velocity, Vec3(0));
}

TEST_F(Bodies, GrowsWithItsObjectAfterCreation) {
  Ground();
  RigidBody& crate = Crate("crate", {0, 0.5f, 0});
  Run(3);
  // The crate's lower half grows into the ground, which must push it up until it rests at half its
  // new height of 2.
  crate.Owner().SetLocalScale(Vec3(2));
  Run(2);
  EXPECT_NEAR(crate.Position().y, 1, 0.02f);
}

TEST_F(Bodies, AKinematicLiftCarriesItsLoadAndFallsWhenReleased) {
  RigidBody& lift = Crate("lift", {0, -0.5f, 0}, {6, 1, 6});
  lift.isKinematic = true;
  RigidBody& crate = Crate("crate", {0, 0.5f, 0});
  Run(3);
  for (int i = 0; i < 100; ++i) {
    // Over 100 frames this adds 2 m sideways and 2 m up. The crate has to ride along by friction
    // and contact alone.
    lift.Owner().SetPosition(lift.Position() + Vec3(0.02f, 0.02f, 0));
    world.Frame();
  }
  EXPECT_THAT(crate.Position(), IsNear(Vec3(2, 2.5f, 0), 0.15f));
  lift.isKinematic = false;
  Run(1);
  EXPECT_LT(lift.Position().y, 0);
}

TEST_F(Bodies, IsDrawnSmoothlyInSlowMotionAndNotAcrossATeleport) {
  RigidBody& sled = Sled({0, 0, 0});
  sled.velocity = {0, 0, 10};
  world.time.scale = 0.25f;
  RunFrames(world, 10);
  for (int i = 0; i < 10; ++i) {
    const float before = sled.Owner().Position().z;
    world.Frame();
    // At quarter speed a frame is 0.005 s, so four frames share one step. Moving 0.05 m in each
    // frame shows that the drawn pose is blended between steps, not updated every fourth frame.
    EXPECT_NEAR(sled.Owner().Position().z - before, 0.05f, 0.001f);
  }
  sled.Teleport({9, 0, 0}, FromEuler({0, 0, 0}));
  // Five frames span more than one step, so blending from the old place would show as an x below
  // 9.
  for (int i = 0; i < 5; ++i) {
    world.Frame();
    EXPECT_FLOAT_EQ(sled.Owner().Position().x, 9);
  }
}

TEST_F(Bodies, AStillBodyUnderAnotherObjectIsLeftWhereItIs) {
  // Far out and turned, so that its pose never reads back exactly as it was given.
  Object& carrier =
      NewObject("carrier").SetPosition({731.3f, 17.1f, -402.7f}).SetRotation(FromEuler({3, 71, 5}));
  Object& object = carrier.AddChild("sled").SetLocalPosition({0.3f, 0.1f, 0.7f});
  object.Add<BoxCollider>();
  RigidBody& sled = object.Add<RigidBody>();
  sled.useGravity = false;
  struct Mover : Component {
    int moves = 0;
    void OnMoved() override { ++moves; }
  };
  // A child hears of each move written to the object above it, which makes it a counter for poses
  // written by the body.
  Mover& mover = object.AddChild("lamp").Add<Mover>();
  sled.velocity = {1, 0, 0};
  Run(0.2f);
  // Shows that the counter does work before its silence is taken as proof.
  EXPECT_GT(mover.moves, 0);
  sled.velocity = Vec3(0);
  // Lets the last blended motion play out before the count starts again from zero.
  Run(0.2f);
  mover.moves = 0;
  Run(1);
  EXPECT_EQ(mover.moves, 0);
}

TEST_F(Bodies, AStillBodyUnderAMovingOneIsShownWhereItIs) {
  RigidBody& carrier = Sled({0, 0, 0});
  Object& object = carrier.Owner().AddChild("crate").SetLocalPosition({3, 0, 0});
  object.Add<BoxCollider>();
  RigidBody& crate = object.Add<RigidBody>();
  crate.useGravity = false;
  carrier.velocity = {0, 0, 10};
  // The carrier travels 10 m while the crate's body stays put. Its object must be written again as
  // the parent moves, though the body itself is still, or it would be carried along.
  Run(1);
  EXPECT_THAT(crate.Position(), IsNear(Vec3(3, 0, 0), 0.001f));
  EXPECT_THAT(object.Position(), IsNear(crate.Position(), 0.001f));
}

TEST_F(Bodies, MovingOnePartOfItsObjectLeavesTheOtherToTheBody) {
  // Far out and turned, so that a pose under it never reads back exactly as it was given.
  Object& carrier =
      NewObject("carrier").SetPosition({731.3f, 17.1f, -402.7f}).SetRotation(FromEuler({3, 71, 5}));
  struct Row {
    const char* name;
    bool underCarrier;
    bool movesPosition;  // Else its rotation.
    int framesPerSecond;
  };
  int lane = 0;
  for (const auto [name, underCarrier, movesPosition, framesPerSecond] :
       {Row{"root, position, at the step's rate", false, true, 50},
        {"child, position, at the step's rate", true, true, 50},
        {"child, rotation, at the step's rate", true, false, 50},
        {"root, position, between steps", false, true, 30},
        {"child, position, between steps", true, true, 30},
        {"child, rotation, between steps", true, false, 30}}) {
    // The game moves one part of the first sled each frame; the other part goes on just as the second's.
    std::array<RigidBody*, 2> sleds{};
    for (RigidBody*& sled : sleds) {
      // The lane keeps counting across the rows, so the 12 sleds never share a place.
      sled = &Sled(carrier.Position() + Vec3(20.0f * lane++, 0, 0));
      if (underCarrier) sled->Owner().SetParent(&carrier);
      if (movesPosition) sled->angularVelocity = {0, 1, 0};
      if (!movesPosition) sled->velocity = {0, 0, 10};
    }
    // Picks the part of the pose the game leaves alone: the rotation when it moves the position,
    // and the other way round.
    const auto unmoved = [&](const RigidBody& sled) {
      return movesPosition ? sled.Rotation() * kForward : sled.Position();
    };
    const Vec3 apart = unmoved(*sleds[0]) - unmoved(*sleds[1]);
    Object& moved = sleds[0]->Owner();
    for (int i = 0; i < framesPerSecond; ++i) {
      // At 30 frames a second the drawn pose falls between steps. If moving one part fed the whole
      // drawn pose back to the body, the other part would be set back a little each frame and fall
      // behind the second sled.
      world.Frame(1.0f / framesPerSecond);
      if (movesPosition) moved.SetPosition(moved.Position() + Vec3(0, 0.001f, 0));
      if (!movesPosition) moved.SetRotation(moved.Rotation() * FromEuler({0, 0.1f, 0}));
    }
    // The second sled is never touched, so an unchanged difference means the first one's other
    // part ran on undisturbed.
    EXPECT_THAT(unmoved(*sleds[0]) - unmoved(*sleds[1]), IsNear(apart, 0.01f)) << name;
  }
}

TEST_F(Bodies, NothingPassesThroughAThinWallAtTopSpeed) {
  // The lane number mixes the cases: its remainder by 3 picks the kind of wall, its parity the
  // body's size, and the whole quotients by 8 and 6 its pitch and yaw. Lane 13, say, has a sheet,
  // a car, 10 degrees of pitch and 50 of yaw.
  for (int lane = 0; lane < 24; ++lane) {
    const float x = 200.0f * lane;
    if (lane % 3 == 0) Block("wall", {x, 0, 20}, {150, 150, 0.05f});
    if (lane % 3 == 1) Sheet("wall", {x, 0, 20}, {150, 150}).Owner().SetEuler({90, 0, 0});
    if (lane % 3 == 2) Crate("wall", {x, 0, 20}, {150, 150, 0.05f}).isKinematic = true;
    // A step at 100 m/s covers 2 m. Shifting the start by 0.083 m a lane spreads the 24 lanes over
    // that length, so the wall is met at many different moments within a step.
    RigidBody& body = Crate("car", {x, 0, 0.083f * lane}, lane % 2 ? kCarSize : Vec3(0.3f));
    body.Owner().SetEuler({lane / 8 * 10.0f, lane / 6 * 25.0f, 0});
    body.velocity = {0, 0, 100};
    float crashSpeed = 0;
    body.Owner().Add<Witness>().onCollision = [&](const Collision& collision) {
      // The wall comes at the body with a negative z, hence the sign. The greatest value is kept
      // because a body may hit more than once.
      crashSpeed = std::max(crashSpeed, -collision.relativeVelocity.z);
    };
    Run(1);
    EXPECT_LT(body.Position().z, 20) << lane;
    EXPECT_NEAR(crashSpeed, 100, 0.1f) << lane;
    body.Owner().Destroy();
    world.Settle();
  }
}

TEST_F(Bodies, TwoBodiesMeetingHeadOnDoNotSwapSides) {
  // The two close in by 4 m a step, several times their own length, so from one step to the next
  // they could trade places without ever overlapping.
  RigidBody& left = Crate("left", {-10.3f, 0, 0});
  RigidBody& right = Crate("right", {10.9f, 0, 0});
  left.velocity = {100, 0, 0};
  right.velocity = {-100, 0, 0};
  Run(0.5f);
  EXPECT_LT(left.Position().x, right.Position().x);
}

TEST_F(Bodies, SurvivesAFallOf200Metres) {
  Sheet("road", {0, 0, 0}, {100, 100});
  // 26 samples 4 m apart span 100 m, so the field covers x from 100 to 200 and takes the last
  // three cars, while the sheet catches the first three.
  NewObject("terrain")
      .SetPosition({100, 0, -50})
      .Add<HeightFieldCollider>(
          std::make_shared<HeightField>(HeightField{26, 26, {4, 4}, std::vector<float>(26 * 26, 0)}));
  std::vector<RigidBody*> cars;
  for (float x : {-20, 0, 20, 130, 150, 170}) {
    // Slightly different heights and quite different angles make the landings differ.
    cars.push_back(&Crate("car", {x, 200 + x / 100, 0}, kCarSize));
    cars.back()->Owner().SetEuler({x, 0, 2 * x});
  }
  // The fall takes about 6.4 s and ends at over 60 m/s; the rest of the time is for coming to
  // rest.
  Run(14);
  for (RigidBody* car : cars) EXPECT_NEAR(car->Position().y, 1.25f, 0.9f) << car->Position().x;
}

TEST_F(Bodies, SlidesOverSeamsWithoutABumpButStopsAtAKerb) {
  const auto ice = Surface(0);
  for (int piece = 0; piece < 20; ++piece) {
    // Every other block stands 2 mm higher, giving real edges to cross, while the sheets lie flush
    // and test the seams alone.
    Block("road", {0, -0.5f + 0.002f * (piece % 2), 5.0f * piece}, {30, 1, 5}).material = ice;
    Sheet("road", {40, 0, 5.0f * piece}, {30, 5}).material = ice;
  }
  Block("kerb", {20, 0, 90}, {80, 0.3f, 1});
  for (float x : {0, 40}) {
    for (float speed : {1, 8, 60}) {
      RigidBody& car = Crate("car", {x, 0.4f, 0}, kCarSize);
      car.Owner().Get<Collider>()->material = ice;
      Run(0.5f);
      car.velocity = {0, 0, speed};
      float bump = 0;
      // Also ends once the car loses over 1% of its speed, so that a car caught on a seam fails
      // the check below instead of looping forever.
      while (car.Position().z < std::min(80.0f, 12 * speed) && car.velocity.z > speed * 0.99f) {
        world.Frame();
        bump = std::max(bump, car.velocity.y);
      }
      EXPECT_NEAR(car.velocity.z, speed, speed * 0.01f) << x;
      EXPECT_LT(bump, 0.15f) << x << " at " << speed;
      // Set down just before the kerb at 3 m/s, the car would be past 90 after two seconds if
      // nothing stopped it.
      car.Teleport({x, 0.4f, 86}, FromEuler({0, 0, 0}));
      car.velocity = {0, 0, 3};
      Run(2);
      EXPECT_LT(car.Position().z, 87.5f);
      car.Owner().Destroy();
      world.Settle();
    }
  }
}

TEST_F(Bodies, AWallInTheSameMeshAsTheFloorIsNoSeam) {
  // The first triangle is the floor and the second an upright wall at z 6. Smoothing over seams
  // within one mesh must not wave the car through it.
  NewObject("yard").Add<MeshCollider>(
      std::vector<Vec3>{{-20, 0, -20}, {20, 0, -20}, {0, 0, 40}, {-9, 0, 6}, {9, 0, 6}, {0, 9, 6}},
      std::vector<uint32_t>{0, 2, 1, 3, 5, 4});
  RigidBody& car = Crate("car", {0, 0.4f, 0}, kCarSize);
  for (int i = 0; i < 250; ++i) {
    car.AddForce(kForward * 8.0f);
    world.Frame();
  }
  // The steady push holds the car against the wall with its centre about 2.1 m short of z 6.
  EXPECT_THAT(car.Position(), IsNear(Vec3(0, 0.4f, 3.9f), 0.05f));
}

TEST_F(Bodies, MaterialsSetFrictionAndBounce) {
  Ground().material = Surface(0.2f, 0.4f);
  RigidBody& slider = Crate("slider", {0, 0.5f, 0});
  slider.Owner().Get<Collider>()->material = Surface(0.4f);
  slider.velocity = {0, 0, 10};
  Object& ball = NewObject("ball").SetPosition({9, 0.6f, 0});
  ball.Add<SphereCollider>().material = Surface(0, 0.8f);
  ball.Add<RigidBody>().velocity = {0, -20, 0};
  Run(1);
  // The two frictions, 0.2 and 0.4, act as their mean of 0.3, which takes about 2.9 m/s off in the
  // second.
  EXPECT_NEAR(slider.velocity.z, 10 - 0.3f * 9.81f, 0.1f);
  // The bounces 0.4 and 0.8 average 0.6, so the ball leaves at 12 m/s and gravity takes 9.81 of
  // it. The tolerance covers the short time before it lands.
  EXPECT_NEAR(ball.Get<RigidBody>()->velocity.y, 0.6f * 20 - 9.81f, 0.8f);
}

}  // namespace
}  // namespace kb
