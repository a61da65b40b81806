// How the first car's visible body rocks against the car: it dips its nose under braking, lifts it under
// throttle, leans out of a bend, and is still again soon after the car stops, without ever jittering. What
// it hangs on changes nothing of how the car drives, and a teleport carries it along without a swing.
#include <fmt/format.h>

#include "content/vehicle/effect_templates.h"
#include "engine/physics/collider.h"
#include "engine/physics/configurable_joint.h"
#include "proving_ground.h"
#include "vehicle/effects/chassis.h"

namespace kb {
namespace {

/// The least and most of a reading.
struct Span {
  float low = INFINITY, high = -INFINITY;
  void Add(float value) {
    low = std::min(low, value);
    high = std::max(high, value);
  }
  float Width() const { return high - low; }
};

class BodyLean : public ProvingGround {
 protected:
  ~BodyLean() override { Vexa_Settings30::Instance().dontUseChassisJoint = false; }

  static const Vexa_Chassis30& Lean() { return *Car().chassis->Get<Vexa_Chassis30>(); }
  static Degrees Pitch() { return Lean().BodyPitch(); }
  static Degrees Roll() { return Lean().BodyRoll(); }
  static Object& Hanger() { return *Car().chassis->Parent(); }

  /// Runs for `seconds`, noting the body's pitch and roll each frame.
  void Watch(Seconds seconds, Span& pitch, Span& roll) {
    for (int frame = 0; frame < seconds * kFramesPerSecond; ++frame) {
      world.Frame();
      pitch.Add(Pitch());
      roll.Add(Roll());
    }
  }

  /// Holds the speed near `kmh` with the throttle alone.
  void Cruise(float kmh, Seconds seconds, Span& roll) {
    for (int frame = 0; frame < seconds * kFramesPerSecond; ++frame) {
      Hold("Up", Car().speed < kmh);
      world.Frame();
      roll.Add(Roll());
    }
  }

  /// From rest: the throttle for two seconds, on to 100 km/h, and the brakes until it stops. Gives the
  /// seconds that the body then takes to be within 0.2 degrees of where it comes to rest.
  Seconds LaunchAndStop(Span& launch, Span& braking, Span& resting) {
    Span ignored;
    Hold("Up");
    Watch(2, launch, ignored);
    EXPECT_TRUE(AccelerateTo(100));
    LetGo("Up");
    Hold("Down");
    while (Car().speed > 0.5f && Time().now < 60) Watch(0.02f, braking, ignored);
    LetGo("Down");
    std::vector<Degrees> after;
    for (int frame = 0; frame < 4 * kFramesPerSecond; ++frame) {
      world.Frame();
      after.push_back(Pitch());
      resting.Add(std::abs(Roll()));
    }
    const auto unsettled = std::ranges::find_if(
        after.rbegin(), after.rend(), [&](Degrees pitch) { return std::abs(pitch - after.back()) > 0.2f; });
    return static_cast<float>(after.rend() - unsettled) / kFramesPerSecond;
  }
};

TEST_F(BodyLean, DipsUnderBrakingLiftsUnderThrottleAndIsStillSoonAfterTheCarStops) {
  Start(0);
  ASSERT_NE(Hanger().Get<ConfigurableJoint>(), nullptr);
  Span launch, braking, resting;
  const Seconds settling = LaunchAndStop(launch, braking, resting);
  const std::string figures = fmt::format("launch up to {:.2f}, braking down to {:.2f}, still after {:.2f} s",
                                          launch.high, braking.low, settling);
  RecordProperty("figures", figures);
  EXPECT_GE(launch.high, 0.5f) << figures;
  EXPECT_LE(launch.high, 3) << figures;
  EXPECT_LE(braking.low, -1) << figures;
  EXPECT_GE(braking.low, -4) << figures;
  EXPECT_LE(settling, 1.5f) << figures;
  EXPECT_LT(resting.high, 0.2f) << figures;
}

TEST_F(BodyLean, LeansOutOfASteadyBendEitherWay) {
  for (const auto& [key, side] : {std::pair{"Right", 1.0f}, {"Left", -1.0f}}) {
    Start(0);
    ASSERT_TRUE(AccelerateTo(60));
    Hold(key);
    Span entering, held;
    Cruise(60, 3, entering);
    Cruise(60, 1, held);
    LetGo(key);
    LetGo("Up");
    const std::string figures = fmt::format("{}: {:.2f} to {:.2f}", key, held.low, held.high);
    RecordProperty(key, figures);
    // Out of the turn: to the left in a right-hand bend.
    const auto [least, most] = std::minmax({-side * held.low, -side * held.high});
    EXPECT_GE(least, 1) << figures;
    EXPECT_LE(most, 4) << figures;
  }
}

TEST_F(BodyLean, NeverJittersWhenParkedOnTheFlatOrOnASlope) {
  for (const Degrees slope : {0.0f, 10.0f}) {
    Open(0, slope);
    Hold("Space");
    Run(3);
    Span pitch, roll;
    Watch(3, pitch, roll);
    RecordProperty(fmt::format("slope_{}", slope), fmt::format("pitch {:.4f}..{:.4f}, roll {:.4f}..{:.4f}",
                                                               pitch.low, pitch.high, roll.low, roll.high));
    EXPECT_LT(pitch.Width(), 0.01f) << slope;
    EXPECT_LT(roll.Width(), 0.01f) << slope;
    EXPECT_LT(std::abs(pitch.high), 0.2f) << slope;
    EXPECT_TRUE(Hanger().Get<RigidBody>()->IsSleeping()) << slope;
    LetGo("Space");
  }
}

TEST_F(BodyLean, ItsJointChangesNothingOfHowTheCarDrives) {
  const auto drive = [this](bool joint) {
    Vexa_Settings30::Instance().dontUseChassisJoint = !joint;
    Start(0);
    EXPECT_EQ(Hanger().Get<ConfigurableJoint>() != nullptr, joint);
    Hold("Up");
    Run(4);
    Hold("Right");
    Run(2);
    LetGo("Up");
    Hold("Down");
    Run(2);
    LetGo("Right");
    LetGo("Down");
    return std::pair{Body().Position(), Body().Rotation()};
  };
  const auto hung = drive(true);
  const auto tilted = drive(false);
  EXPECT_EQ(hung.first, tilted.first);
  EXPECT_EQ(hung.second, tilted.second);
}

TEST_F(BodyLean, WithoutTheJointTheBodyIsTiltedByTheCarsTurning) {
  Vexa_Settings30::Instance().dontUseChassisJoint = true;
  Start(0);
  ASSERT_EQ(Car().chassis->Parent(), &Car().Owner());
  ASSERT_TRUE(AccelerateTo(60));
  Hold("Right");
  Span entering, held;
  Cruise(60, 3, entering);
  Cruise(60, 1, held);
  // Four degrees to the left for each radian a second of turning to the right.
  const Degrees expected = 4 * Body().angularVelocity.y;
  EXPECT_GT(expected, 1);
  EXPECT_NEAR(Lean().horizontalLean, expected, 0.1f);
  EXPECT_NEAR(Roll(), -expected, 0.1f);
}

TEST_F(BodyLean, ShownAgainItIsDrawnWhereItIsForOneStepBeforeItIsSmoothedAgain) {
  /// Notes whether the hung body is smoothed in each physics step.
  struct Probe : Component {
    Ref<RigidBody> hung;
    std::string steps;
    void OnPhysicsStep() override { steps += hung->interpolate ? '+' : '-'; }
  };
  Start(0);
  Probe& probe = NewObject("Probe").Add<Probe>();
  probe.hung = *Hanger().Get<RigidBody>();
  Run(0.1f);
  const size_t before = probe.steps.size();
  Car().chassis->Get<Vexa_Chassis30>()->SetEnabled(false);
  Car().chassis->Get<Vexa_Chassis30>()->SetEnabled(true);
  Run(0.2f);
  // One step unsmoothed, then smoothed again.
  EXPECT_EQ(std::ranges::count(probe.steps, '-'), 1) << probe.steps;
  EXPECT_EQ(probe.steps.find('-'), before + 1) << probe.steps;
  EXPECT_EQ(probe.steps.back(), '+') << probe.steps;
}

TEST_F(BodyLean, AJointPathThatNamesNoTemplateLeavesTheBodyOnTheCar) {
  Vexa_Settings30& settings = Vexa_Settings30::Instance();
  const std::string joint = settings.chassisJoint;
  for (const std::string path : {"", "Misc/NoSuchJoint", effect::kPuff}) {
    settings.chassisJoint = path;
    Start(0);
    EXPECT_EQ(Car().chassis->Parent(), &Car().Owner()) << path;
    EXPECT_EQ(Car().Owner().Find("Colliders"), nullptr) << path;
  }
  settings.chassisJoint = joint;
}

TEST_F(BodyLean, TheTiltWritesOnlyLeansThatAreNumbers) {
  Vexa_Settings30::Instance().dontUseChassisJoint = true;
  Start(0);
  ASSERT_TRUE(AccelerateTo(40));
  Hold("Right");
  Run(1);
  const Quat tilted = Car().chassis->LocalRotation();
  auto& lean = *Car().chassis->Get<Vexa_Chassis30>();
  lean.horizontalLean = NAN;
  Run(0.1f);
  EXPECT_EQ(Car().chassis->LocalRotation(), tilted);
}

TEST_F(BodyLean, ATeleportAtSpeedCarriesTheBodyAlongWithoutASwing) {
  Start(0);
  ASSERT_TRUE(AccelerateTo(90));
  Hold("Right");
  Run(1);
  LetGo("Right");
  LetGo("Up");
  // As the game's teleports do: a new place, at rest, with the wheels stopped.
  Body().Teleport({300, 0.1f, 200}, FromEuler({0, 90, 0}));
  Body().velocity = Body().angularVelocity = Vec3(0);
  for (const auto& wheel : Car().allWheelColliders) {
    wheel->wheelCollider().SetEnabled(false);
    wheel->wheelCollider().SetEnabled(true);
  }
  Span pitch, roll;
  Watch(1, pitch, roll);
  EXPECT_LT(std::max(-pitch.low, pitch.high), 0.5f);
  EXPECT_LT(std::max(-roll.low, roll.high), 0.5f);
  EXPECT_LT(glm::distance(Hanger().Position(), Car().Owner().Position()), 0.01f);
}

TEST_F(BodyLean, ASolidUnderTheBodyStaysOnTheCarsOwnBody) {
  Open(0);
  ASSERT_EQ(Car().chassis->Parent(), &Car().Owner()) << "the body is hung at its first frame";
  Object& spoiler = Car().chassis->AddChild("Spoiler").SetLocalPosition({0, 1.2f, -2});
  spoiler.Add<BoxCollider>(Vec3(1.4f, 0.1f, 0.3f));
  Object& badge = spoiler.AddChild("Badge");
  world.Frame();

  ASSERT_NE(Hanger().Get<ConfigurableJoint>(), nullptr);
  EXPECT_TRUE(Car().chassis->GetAllInChildren<Collider>().empty());
  EXPECT_TRUE(badge.IsWithin(*Car().chassis));
  const Object* copy = Car().Owner().Find("Colliders/Spoiler");
  ASSERT_NE(copy, nullptr);
  const auto* solid = copy->Get<BoxCollider>();
  ASSERT_NE(solid, nullptr);
  EXPECT_EQ(solid->Body(), &Body());
  EXPECT_EQ(solid->size, Vec3(1.4f, 0.1f, 0.3f));
  EXPECT_LT(glm::distance(copy->Position(), spoiler.Position()), 0.01f);
}

}  // namespace
}  // namespace kb
