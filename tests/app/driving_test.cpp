/*
 * Drives the twelve cars over a proving ground, mostly by held keys, and checks settling, launch,
 * braking, steering, drifting, jumping, damage and repair against limits that are the same for
 * each car. The test parameter picks the car, `Open` or `Start` sets it up, and `Run`, `Until` or
 * single frames advance the world between readings of `Car()` and `Body()`. Keys stay down until
 * they are let go, so a later phase of a test inherits those of an earlier one. The last test
 * gives one car random keys among ramps and boxes and looks only for broken numbers and sinking.
 */
#include <fmt/format.h>

#include "engine/render/particle_system.h"
#include "proving_ground.h"
#include "vehicle/wheel/skidmarks.h"

namespace kb {
namespace {

/// Each of the twelve. The figures go into the test's report.
class EveryCar : public ProvingGround, public testing::WithParamInterface<int> {
 protected:
  static void Report(const char* name, float value) { RecordProperty(name, fmt::format("{:.3f}", value)); }
};
INSTANTIATE_TEST_SUITE_P(Driving, EveryCar, testing::Range(0, 12));

TEST_P(EveryCar, SettlesAndSleepsAtAnyRideHeightAndTheHandbrakeHoldsItOnASlope) {
  for (float height : {0.02f, 0.12f, 0.5f}) {
    Open(GetParam());
    TheManager::SetSuspension(0, height);
    Run(3);
    EXPECT_TRUE(Body().IsSleeping() && Car().sleepingRigid) << height;
    EXPECT_EQ(WheelsDown(), 4) << height;
  }
  Open(GetParam(), /*groundPitch=*/10);
  Hold("Space");
  // Two seconds let the car settle on its springs before its place is noted, so only creep during
  // the next ten counts.
  Run(2);
  const Vec3 parked = Body().Position();
  Run(10);
  Report("creep_m", glm::distance(Body().Position(), parked));
  EXPECT_LT(glm::distance(Body().Position(), parked), 0.05f);
}

TEST_P(EveryCar, LaunchesStraightStopsShortAndReverses) {
  Start(GetParam());
  const double launchedAt = Time().now;
  ASSERT_TRUE(AccelerateTo(100));
  Report("launch_s", static_cast<float>(Time().now - launchedAt));
  EXPECT_NEAR(Time().now - launchedAt, 5.7, 2);
  EXPECT_LT(std::abs(Body().Position().x), 0.5f);

  LetGo("Up");
  Hold("Down");
  const float brakedAt = Body().Position().z;
  ASSERT_TRUE(Until([] { return Car().speed < 2; }));
  Report("stop_m", Body().Position().z - brakedAt);
  EXPECT_LT(Body().Position().z - brakedAt, 45);

  // Down is still held after the stop, and the same key that braked must now drive the car
  // backwards.
  Run(3);
  EXPECT_LT(Car().ForwardVelocity(), -5);
  LetGo("Down");
  Hold("Up");
  EXPECT_TRUE(Until([] { return Car().ForwardVelocity() > 5; }, 5));
}

TEST_P(EveryCar, SteersAlikeBothWaysAndStaysUprightAtFullLock) {
  const auto turn = [this](float kmh, const char* key) {
    Start(GetParam());
    Hold("Up");
    // The result is ignored on purpose. No car comes near 400 km/h, so that case simply drives
    // flat out for 25 seconds before it steers.
    Until([&] { return Car().speed >= kmh; }, 25);
    Hold(key);
    Degrees turned = 0;
    for (int frame = 0; frame < 3 * kFramesPerSecond; ++frame) {
      world.Frame();
      // Adding up yaw rate times step gives the whole turn without a wrap at 360 degrees. A steady
      // 0.5 rad/s over the three seconds makes about 86 degrees.
      turned += glm::degrees(Body().angularVelocity.y) * kPhysicsStep;
      EXPECT_GT(Uprightness(), 0.98f) << kmh;
    }
    return turned;
  };
  for (float kmh : {40.0f, 100.0f, 400.0f}) {
    const Degrees right = turn(kmh, "Right");
    EXPECT_GT(right, 35) << kmh;
    // Left turns count as negative. After 90 degrees to the right, the left turn must lie between
    // -94.5 and -85.5.
    EXPECT_NEAR(turn(kmh, "Left"), -right, 0.05f * right) << kmh;
  }
}

TEST_P(EveryCar, SwingsItsTailOnADabOfHandbrakeAndRunsStraightOnceLetGo) {
  Start(GetParam());
  ASSERT_TRUE(AccelerateTo(60));
  Hold("Right");
  Run(0.2f);
  Hold("Space");
  Degrees widest = 0;
  bool drifted = false;
  const auto watch = [&](Seconds seconds) {
    for (int frame = 0; frame < seconds * kFramesPerSecond; ++frame) {
      world.Frame();
      // There is no absolute value here, so only a slide of positive sign, the one a right turn
      // gives, can widen the figure.
      widest = std::max(widest, SlideAngle());
      drifted |= Car().driftingNow;
    }
  };
  watch(0.4f);
  LetGo("Space");
  watch(1);
  Report("swing_deg", widest);
  EXPECT_TRUE(drifted);
  EXPECT_GT(widest, 12);
  EXPECT_LT(widest, 70);
  EXPECT_GT(
      world.FindComponent<Vexa_Skidmarks30>()->Owner().Get<MeshRenderer>()->mesh->Data().TriangleCount(),
      100);
  const auto smoke = Car().RearLeftWheelCollider->Owner().GetAllInChildren<ParticleSystem>();
  EXPECT_GT(smoke.front()->Particles().size(), 10u);

  LetGo("Right");
  Run(2.5f);
  EXPECT_NEAR(SlideAngle(), 0, 3);
  EXPECT_GT(Car().speed, 35);
}

TEST_P(EveryCar, LandsALongJumpAndDrivesOn) {
  Start(GetParam());
  ASSERT_TRUE(AccelerateTo(145));
  // The product with `kForward` keeps only z, which puts the ramp on the centre line at ground
  // level. From (0.3, 0.5, 80) its centre lands at (0, 0, 110).
  Block(Body().Position() * kForward + kForward * 30.0f, {12, 1, 36}, -14);
  // The height is asked for as well, so that a hop at the foot of the ramp is not taken for the
  // jump.
  ASSERT_TRUE(Until([] { return WheelsDown() == 0 && Body().Position().y > 3; }, 3));
  const float leftAt = Body().Position().z;
  ASSERT_TRUE(Until([] { return WheelsDown() > 0; }, 5));
  Report("jump_m", Body().Position().z - leftAt);
  EXPECT_GT(Body().Position().z - leftAt, 50);
  Run(3);
  EXPECT_EQ(WheelsDown(), 4);
  EXPECT_GT(Car().ForwardVelocity(), 20);
}

TEST_P(EveryCar, IsStoppedAndDentedByAWallAtTopSpeedAndRepaired) {
  Start(GetParam());
  Hold("Up");
  Run(45);
  Report("top_kmh", Car().speed);
  EXPECT_NEAR(Car().speed, 200, 45);

  const MeshRenderer& panel = *Car().chassis->Find("Parts/Body")->Get<MeshRenderer>();
  // Holding the pointer keeps the undented mesh alive for the vertex comparison, and lets the end
  // of the test check that the repair brings back this very mesh and not a copy.
  const std::shared_ptr<Mesh> whole = panel.mesh;
  const float wall = Body().Position().z + 20;
  Block({Body().Position().x, 6, wall}, {60, 6, 0.5f});
  LetGo("Up");
  Run(1);
  EXPECT_LT(Body().Position().z, wall);
  EXPECT_LT(Car().speed, 20);
  ASSERT_NE(panel.mesh, whole) << "the shared mesh must stay whole";
  float deepest = 0;
  for (size_t i = 0; i < whole->Data().vertices.size(); ++i) {
    const Vec3 dent = panel.mesh->Data().vertices[i].position - whole->Data().vertices[i].position;
    // The car meets the wall nose first, so its vertices must move towards -z. Only 2 cm the other
    // way is tolerated.
    deepest = std::max(deepest, -dent.z);
    ASSERT_LT(dent.z, 0.02f);
    ASSERT_LE(glm::length(dent), Car().maximumDamage + 0.001f);
  }
  EXPECT_GT(deepest, 0.1f);

  TheManager::RepairCarBody();
  Run(1.5f);
  EXPECT_TRUE(Car().repaired && !Car().repairNow);
  EXPECT_EQ(panel.mesh, whole);
}

TEST_F(ProvingGround, TenMinutesOfRandomKeysLeaveTheCarSoundAndAboveGround) {
  Start(11);
  Random random(3);
  for (int i = 0; i < 300; ++i) {
    const Vec3 place{random.Range(-300, 300), 0, random.Range(-300, 300)};
    const bool ramp = i % 2 == 0;
    // `SetEuler` replaces the whole rotation, so the ramp's pitch has to be given again along with
    // the random heading.
    Block(place + kUp * (ramp ? 0.0f : 2.0f), ramp ? Vec3(8, 1, 20) : Vec3(6, 2, 3), ramp ? -15 : 0,
          static_cast<Ground>(i % 5))
        .SetEuler({ramp ? -15 : 0, random.Range(0, 360), 0});
  }
  for (int frame = 0; frame < 600 * kFramesPerSecond; ++frame) {
    if (frame % 20 == 0) {
      Hold("Up", random.Chance(0.8f));
      for (const char* key : {"Left", "Right", "Down", "Space", "Left Shift"})
        Hold(key, random.Chance(0.18f));
    }
    // Past 320 m from the origin the car is brought back, so that it keeps meeting the obstacles.
    if (glm::length(Body().Position()) > 320) Body().Teleport(kUp * 5.0f, Body().Rotation());
    world.Frame();
    // One check covers all three values, because a NaN or an infinity in any of them leaves the
    // sum not finite.
    ASSERT_TRUE(std::isfinite(Car().speed + Car().engineRPM + glm::length(Body().angularVelocity))) << frame;
    ASSERT_GT(Body().WorldCenterOfMass().y, 0) << frame;
  }
}

}  // namespace
}  // namespace kb
