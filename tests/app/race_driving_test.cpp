/*
 * Drives the race car by pedals, keys, touches or directly set fields, and checks the speed,
 * position, score, traffic and road that come out. The tests start from the running race that the
 * fixture opens and reach it through Flow and Car. The short ones set up one situation and step
 * the world for a moment, while the long ones let Dodge steer through real traffic. Distances need
 * care, because the world is shifted back towards the origin during a long drive and z is not the
 * total way travelled.
 */
#include "race/road/floating_origin.h"
#include "race_fixture.h"

namespace kb::race {
namespace {

TEST_F(RaceTest, ThePedalsSetTheSpeed) {
  struct Case {
    bool gas, brake;
    float from, change;
  };
  // Each row gives the speed at the start and its change over one second. Two rows run into
  // limits: gas from 790 gains only 10 and ends at 800, and the brake from 200 loses only 80 and
  // ends at 120. With both pedals down the car slows even more than with the brake alone.
  const Case cases[] = {{true, false, 400, 95},  {false, true, 600, -420}, {false, false, 400, -40},
                        {true, true, 600, -460}, {true, false, 790, 10},   {false, true, 200, -80}};
  for (const Case& pedals : cases) {
    // Every row starts on a new run, so traffic and road from the row before play no part.
    Flow().RestartGame();
    Car().currentForwardSpeed = pedals.from;
    Car().SetGasActive(pedals.gas);
    Car().SetBrakeActive(pedals.brake);
    RunFor(world, 1);
    // The loop takes the rows by reference, so subtracting the array's start from the address
    // gives the row number.
    EXPECT_NEAR(Car().currentForwardSpeed, pedals.from + pedals.change, 0.1) << "row " << &pedals - cases;
  }
}

TEST_F(RaceTest, KeysAndDragsSteerAsFarAsTheRoadsEdges) {
  const float edge = Flow().levelGenerator->boundRightPoint->Position().x - 5.1f;
  input.KeyDown("D");
  RunFor(world, 2);
  EXPECT_NEAR(input.Tilt(), 0.27, 0.001);
  EXPECT_NEAR(Car().Owner().Position().x, edge, 0.001);
  const Object& wheel = Car().steeringWheel->Owner();
  EXPECT_NEAR(wheel.LocalEuler().y, 40, 0.1);
  // The angle alone does not tell which way the wheel turns. At 40 degrees to the right this
  // product is sin 40, about 0.64, and to the left it would be negative.
  EXPECT_GT(glm::dot(wheel.Forward(), Car().Owner().Right()), 0.6) << "its top turns to the right";
  input.KeyUp("D");

  Press("Road");
  // The drag is measured from where the finger went down. The stored position stays unchanged, so
  // Release lifts the finger at the starting point.
  input.TouchMove(kPedalFinger, touched[kPedalFinger] - Vec2(300, 0));
  RunFor(world, 2.5f);
  EXPECT_NEAR(input.Tilt(), -0.27, 0.001);
  EXPECT_NEAR(Car().Owner().Position().x, -edge, 0.001);
  Release();
  EXPECT_EQ(input.Tilt(), 0);
}

TEST_F(RaceTest, OnlyAPassAboveTheScoringSpeedCounts) {
  const Vehicle& vehicle = PlaceCar({-20, 0, -10});
  // The limit is exclusive: a pass at exactly 300 earns nothing, and one at 301 scores.
  Car().currentForwardSpeed = 300;
  Car().OnPassVehicle(vehicle);
  EXPECT_EQ(Flow().currentScore, 0);
  Car().currentForwardSpeed = 301;
  Car().scoreMultiplier = 3;
  Car().OnPassVehicle(vehicle);
  // With the multiplier at 3, a total of 15 means that the pass itself was worth 5.
  EXPECT_EQ(Flow().playView->textScore->text, "15");
  EXPECT_TRUE(Car().sfxPass->IsPlaying());
}

TEST_F(RaceTest, ASoftTouchDropsTheCarBehindAndThenGivesThePedalsBack) {
  const Object& ahead = PlaceCar({0, 0, 70}, 160).Owner();
  Press("Gas");
  float slowest = 1000;
  // Each condition stores the speed it has just read, so slowest ends as the speed at the moment
  // of the touch. The first wait makes sure that the car was really fast, or a slow start could
  // pass for the slowdown.
  const bool slowed = Until([&] { return (slowest = Car().currentForwardSpeed) > 200; }, 2) &&
                      Until([&] { return (slowest = Car().currentForwardSpeed) <= 130; }, 2);
  EXPECT_TRUE(slowed);
  EXPECT_FALSE(Crashed());
  EXPECT_GT(ahead.Position().z, Car().currentPositionZ);
  RunFor(world, 0.3f);
  // Gas is still held. At the 95 a second of the pedal test, 0.3 s gives about 28, so a gain of 20
  // shows that the pedal works again.
  EXPECT_GT(Car().currentForwardSpeed, slowest + 20);
}

TEST_F(RaceTest, NoCarIsPassedThroughAtTopSpeedHoweverLongTheFrame) {
  for (Seconds frame : {0.02f, 0.05f, 0.1f}) {
    // Steps of 7 change where the car stands, relative to the obstacle, in the last frame before
    // contact. A step that could jump over it would show at one gap or another.
    for (float gap = 200; gap < 280; gap += 7) {
      Flow().RestartGameFromCrash();
      // Crashed looks at this panel, so one left open by the previous pass would count as a crash
      // at once.
      Hide(Flow().Pn_Revival);
      world.Frame();
      Car().currentForwardSpeed = 800;
      const Ref<Vehicle> obstacle = PlaceCar({0, 0, gap});
      for (Seconds time = 0; time < 1.5f; time += frame) world.Frame(frame);
      ASSERT_TRUE(Crashed()) << "a frame of " << frame << " and a gap of " << gap;
      Hide(obstacle);
    }
  }
}

TEST_F(RaceTest, ALongRaceStaysNearTheOriginOnAnUnbrokenRoadAndMakesNothingNew) {
  const size_t objects = world.ObjectCount();
  int shifts = 0;
  Car().SetGasActive(true);
  for (int frame = 0; frame < 180 * kFramesPerSecond; ++frame) {
    if (Crashed() && !Flow().isGameRunning) {
      Tap("GamePlayFlow.BTN_revival");
      ASSERT_TRUE(Until([] { return !Crashed(); }));
    }
    // Read after any revival, so that only a backward jump within this one frame counts as a shift
    // of the origin.
    const float before = Car().currentPositionZ;
    Dodge();
    world.Frame();
    const float z = Car().currentPositionZ;
    shifts += z < before;
    // The margin of 20 allows for the distance covered in the frame that crosses the limit.
    ASSERT_LT(z, FloatingOrigin::kFurthest + 20);

    std::vector<RoadSegment*> road = world.Active<RoadSegment>();
    // The active segments come in no promised order, so they are sorted along the road before
    // neighbours are compared.
    std::ranges::sort(road, {}, [](RoadSegment* segment) { return segment->GetWorldFirstPosition().z; });
    ASSERT_LT(road.front()->GetWorldFirstPosition().z, z);
    ASSERT_GT(road.back()->GetWorldLastPosition().z, z + 3000);
    for (size_t i = 1; i < road.size(); ++i)
      ASSERT_EQ(road[i]->GetWorldFirstPosition(), road[i - 1]->GetWorldLastPosition());
    // Traffic has to move with the origin. A vehicle left behind by a shift would suddenly be far
    // from the car.
    for (const Vehicle* vehicle : world.Active<Vehicle>())
      ASSERT_LT(std::abs(vehicle->Owner().Position().z - z), 3000);
  }
  EXPECT_GE(shifts, 5);
  EXPECT_GT(Flow().currentScore, 500);
  EXPECT_LT(world.ObjectCount(), objects + 30) << "a pool may grow by a car or two";
}

TEST_F(RaceTest, SegmentsAreDrawnByTheirWeightsInWhateverOrderTheyAreListed) {
  const std::string path = Flow().levelGenerator->segments.front().path;
  auto& road = NewObject("Road").Add<LevelGenerator>();
  const std::map<std::string, float> weights{{"a", 6}, {"b", 1}, {"c", 1}, {"d", 2}};
  for (const auto& [name, weight] : weights) {
    // The template borrows both end renderers from a real segment, so that it has a first and a
    // last position. The tag is how the count below recognises it.
    world.resources.DefineTemplate("Weighed/" + name, [=](Object& object) {
      const RoadSegment& model = *Instantiate(path, {.parent = &object})->Get<RoadSegment>();
      auto& segment = object.Add<RoadSegment>();
      segment.firstRenderer = model.firstRenderer;
      segment.lastRenderer = model.lastRenderer;
      object.tag = name;
    });
    road.segments.push_back({"Weighed/" + name, weight});
  }
  // The new generator gets its first frame only now, when its list of segments is complete.
  world.Frame();

  std::map<std::string, float> laid;
  float total = 0;
  for (int reset = 0; reset < 1000; ++reset) {
    road.ResetState();
    for (const RoadSegment* segment : world.Active<RoadSegment>()) {
      // The race's own road is active in the same world, and the tag check keeps it out of the
      // count.
      if (weights.contains(segment->Owner().tag)) ++laid[segment->Owner().tag], ++total;
    }
  }
  // The weights add up to 10, so "a" with its 6 should make up 0.6 of the pieces laid.
  for (const auto& [name, weight] : weights) EXPECT_NEAR(laid[name] / total, weight / 10, 0.03) << name;
}

TEST_F(RaceTest, ARestartFarDownTheRoadEmptiesTheLanesAndLaysRoadFromTheStart) {
  const Vec3 start = Car().Owner().Position();
  Car().SetGasActive(true);
  // The comma runs Dodge before each check, so the car is steered once for every frame.
  ASSERT_TRUE(Until([this] { return Dodge(), Car().currentPositionZ > 7000; }, 30));
  ASSERT_FALSE(world.Active<Vehicle>().empty());
  Flow().PauseGame();
  Flow().RestartGame();
  // No frame has run since the restart, so the lanes must be emptied within the call itself.
  EXPECT_TRUE(world.Active<Vehicle>().empty());
  EXPECT_LE(Car().currentPositionZ, start.z);
  const std::vector<RoadSegment*> road = world.Active<RoadSegment>();
  EXPECT_EQ(road.size(), 3U);
  EXPECT_TRUE(std::ranges::any_of(road, [](auto* piece) { return piece->GetWorldFirstPosition().z == 0; }));
  // The last Dodge left a tilt behind, which would go on steering the car.
  input.SetSensorTilt(0);
  RunFor(world, 1);
  EXPECT_FALSE(Crashed()) << "the way back touches nothing";
}

}  // namespace
}  // namespace kb::race
