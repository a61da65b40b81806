/*
 * Puts a four-wheeled box on a plane and checks how it rests, parks, drives, steers, leans and
 * lands. The fixture builds the ground and the car anew for each test, which then sets torques,
 * steering, suspension or pose, runs the world for some seconds and reads the body and the wheels'
 * ground hits. Runs within a test follow on from each other, so each phase starts from the state
 * that the last one left.
 */
#include "engine/physics/stage.h"
#include "engine/physics/wheel_collider.h"

namespace kb {
namespace {

/// A box of 1,400 kg on four wheels, the front two first.
class Wheels : public Stage {
 protected:
  static constexpr float kMass = 1400;

  Wheels() {
    Object& object = NewObject("car").SetPosition({0, 0.6f, 0});
    // The underside is 0.3 - 0.4 = -0.1 from the origin, which leaves 0.3 m of clearance when the
    // car rests at 0.4.
    object.Add<BoxCollider>(kCarSize, Vec3(0, 0.3f, 0));
    car = object.Add<RigidBody>();
    car->mass = kMass;
    // Lies 1.5 m from the rear axle of a 2.6 m wheelbase, so the front wheels carry about 58% of
    // the weight.
    car->centerOfMass = Vec3(0, 0, 0.2f);
    // The tests steer through indices 0 and 1 and read single wheels by index, so this order
    // matters.
    for (Vec3 place : {Vec3(-0.8f, 0, 1.3f), {0.8f, 0, 1.3f}, {-0.8f, 0, -1.3f}, {0.8f, 0, -1.3f}}) {
      WheelCollider& wheel = object.AddChild("wheel").SetLocalPosition(place).Add<WheelCollider>();
      wheel.forwardFriction.stiffness = wheel.sidewaysFriction.stiffness = 1.5f;
      wheels.push_back(&wheel);
    }
  }

  void SetTorques(float motor, float brake) {
    for (WheelCollider* wheel : wheels) {
      wheel->motorTorque = motor;
      wheel->brakeTorque = brake;
    }
  }

  BoxCollider& ground = Ground();
  Ref<RigidBody> car;
  std::vector<WheelCollider*> wheels;
};

TEST_F(Wheels, RestsLevelAtTheTargetAndSleepsWhateverTheTravelAndScale) {
  ground.material = Surface(1);
  for (auto [travel, scale] : {std::pair{0.02f, 1.0f}, {0.12f, 1.0f}, {0.5f, 1.0f}, {0.12f, 2.0f}}) {
    for (WheelCollider* wheel : wheels) wheel->suspension.distance = travel;
    car->Owner().SetLocalScale(Vec3(scale));
    // Above the highest rest of the four cases, 0.8 at double scale, so each one drops onto its
    // springs.
    car->Teleport({0, 1.2f, 0}, FromEuler({0, 0, 0}));
    Run(6);
    EXPECT_TRUE(car->IsSleeping()) << travel;
    float load = 0;
    for (WheelCollider* wheel : wheels) {
      // The springs settle at half their travel: 0.34 + 0.12 / 2 = 0.4, and 0.8 at double scale.
      EXPECT_NEAR(wheel->Owner().Position().y, (0.34f + travel / 2) * scale, 0.003f) << travel;
      EXPECT_EQ(wheel->GroundHit().material, ground.material);
      load += wheel->GroundHit().force;
    }
    EXPECT_NEAR(load, kMass * 9.81f, 50);
  }
}

TEST_F(Wheels, TheBrakesHoldOnTenDegreesWhicheverWayItFaces) {
  // The first slope runs along the car and tries the tyres' forward grip, the second runs across
  // it and tries their sideways grip.
  for (Vec3 slope : {Vec3(10, 0, 0), Vec3(0, 0, 10)}) {
    ground.Owner().SetEuler(slope);
    car->Teleport({0, 0.45f, 0}, FromEuler(slope));
    SetTorques(0, 2000);
    Run(1.5f);
    const Vec3 parked = car->Position();
    Run(5);
    EXPECT_THAT(car->Position(), IsNear(parked, 0.005f));
    EXPECT_TRUE(car->IsSleeping());
  }
}

TEST_F(Wheels, ASleepingCarAnswersToANewSuspensionAndToTheBrakesComingOff) {
  ground.Owner().SetEuler({10, 0, 0});
  SetTorques(0, 2000);
  Run(5);
  ASSERT_TRUE(car->IsSleeping());
  const float height = car->Position().y;
  // Nothing here wakes the body, so the change of suspension has to do it. Half of the added 0.2
  // shows as height.
  for (WheelCollider* wheel : wheels) wheel->suspension.distance += 0.2f;
  Run(5);
  EXPECT_NEAR(car->Position().y, height + 0.1f, 0.01f);
  ASSERT_TRUE(car->IsSleeping());
  SetTorques(0, 0);
  Run(1);
  // Free rolling on ten degrees gains 9.81 * sin(10) = 1.7 m/s in a second, less a little for
  // spinning up the wheels.
  EXPECT_GT(car->velocity.z, 1.4f);
}

TEST_F(Wheels, LaunchesStraightBrakesToAStandAndReverses) {
  Run(4);
  SetTorques(500, 0);
  Run(5);
  // Torque over radius gives 5,882 N for the four wheels; over 1,440 kg that makes 20.4 m/s after
  // five seconds.
  const float newtons = 4 * 500 / 0.34f;
  EXPECT_NEAR(car->velocity.z, 5 * newtons / (kMass + 4 * 10), 0.5f);
  EXPECT_NEAR(car->Position().x, 0, 0.02f);
  // The driven tyres turn 6% faster than the road passes. At 20.4 m/s that is 1.2 m/s, so wheels
  // without slip would miss the tolerance of 1.
  EXPECT_NEAR(wheels[2]->Rpm() * 2 * kPi / 60 * 0.34f, car->velocity.z * 1.06f, 1);

  SetTorques(0, 7500);
  Run(0.5f);
  // A slip of -1 is a locked wheel on a car that still moves forward.
  EXPECT_NEAR(wheels[0]->GroundHit().forwardSlip, -1, 0.001f);
  Run(4);
  EXPECT_THAT(car->velocity, IsNear(Vec3(0), 0.01f));
  EXPECT_EQ(wheels[0]->Rpm(), 0);
  EXPECT_NEAR(car->Position().x, 0, 0.1f);

  SetTorques(-300, 0);
  Run(1);
  EXPECT_LT(car->velocity.z, -2);
  EXPECT_LT(wheels[0]->Rpm(), 0);
}

TEST_F(Wheels, SlipsHaveTheirSignsAndAreZeroInTheAir) {
  Run(1);
  car->velocity = {5, 0, 0};
  Run(0.1f);
  EXPECT_GT(wheels[0]->GroundHit().sidewaysSlip, 0.5f);
  Run(2);
  // This asks 17,600 N of each tyre, more than the whole car weighs, so the wheels spin.
  SetTorques(6000, 0);
  Run(0.2f);
  EXPECT_GT(wheels[0]->GroundHit().forwardSlip, 1);
  car->Teleport({0, 5, 0}, car->Rotation());
  Run(0.1f);
  EXPECT_FALSE(wheels[0]->IsGrounded());
  EXPECT_EQ(wheels[0]->GroundHit().forwardSlip, 0);
  EXPECT_FALSE(wheels[0]->GroundHit().collider);
}

TEST_F(Wheels, SteersRightWithinItsGripAndStaysUpright) {
  Run(1);
  car->velocity = {0, 0, 30};
  Run(0.5f);
  wheels[0]->steerAngle = wheels[1]->steerAngle = 20;
  SetTorques(900, 0);
  // Going frame by frame catches a jolt in a single step, which the change over the whole run
  // would hide.
  for (int i = 0; i < 75; ++i) {
    const Vec3 before = car->velocity;
    world.Frame();
    ASSERT_LT(glm::distance(car->velocity, before) / kPhysicsStep, 1.65f * 9.81f) << i;
  }
  EXPECT_GT(car->Position().x, 4);
  EXPECT_GT(car->Owner().Up().y, 0.98f);
}

TEST_F(Wheels, TheTyresPushWhereTheyAreToldAndLeanTheBodyByTheirHeight) {
  // The hub rests 0.34 m above the ground and the centre of mass 0.06 m above the hub.
  const struct {
    // The centre of mass is 0.4 m above the road. A force at 0 acts below it and rolls the body
    // out of the turn, one at 0.4 passes through it, and one at 0.74 rolls the body inward.
    float aboveRoad;
    float leanIn;  ///< The body's up, to the right, in a right turn.
  } cases[] = {{0, -0.034f}, {0.4f, 0}, {0.74f, 0.032f}};
  for (const auto [aboveRoad, leanIn] : cases) {
    for (WheelCollider* wheel : wheels) wheel->forceAppPointDistance = aboveRoad;
    car->Teleport({0, 0.4f, 0}, FromEuler({0, 0, 0}));
    // The last case left the car turning, so its speed, spin and steering are reset along with its
    // pose.
    car->velocity = {0, 0, 20};
    car->angularVelocity = Vec3(0);
    wheels[0]->steerAngle = wheels[1]->steerAngle = 0;
    Run(0.5f);
    wheels[0]->steerAngle = wheels[1]->steerAngle = 10;
    Run(1.5f);
    EXPECT_GT(car->velocity.x, 5) << aboveRoad;
    EXPECT_NEAR(car->Owner().Up().x, leanIn, 0.006f) << aboveRoad;
  }
}

TEST_F(Wheels, CamberIsUnseenAndOddCurvesAreSafe) {
  wheels[0]->Owner().SetLocalEuler({0, 0, 30});
  wheels[1]->sidewaysFriction.asymptoteValue = 2;
  // Without forward grip the torque spins the wheels and leaves the car where it stands.
  for (WheelCollider* wheel : wheels) wheel->forwardFriction.stiffness = 0;
  SetTorques(500, 0);
  Run(2);
  EXPECT_THAT(car->Position(), IsNear(Vec3(0, 0.4f, 0), 0.01f));
  EXPECT_NEAR(wheels[0]->Extension(), 0.06f, 0.002f);
  EXPECT_GT(wheels[0]->Rpm(), 1000);
}

TEST_F(Wheels, LandsOnItsWheelsAfterAFallOf200Metres) {
  car->Teleport({0, 200, 0}, car->Rotation());
  // Without drag the fall takes 6.4 s and ends at 63 m/s, which leaves over five seconds to
  // settle.
  Run(12);
  EXPECT_NEAR(car->Position().y, 0.4f, 0.01f);
  EXPECT_GT(car->Owner().Up().y, 0.99f);
}

}  // namespace
}  // namespace kb
