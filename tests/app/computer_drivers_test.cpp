// The test track's computer drivers.
#include "art/track/circuit.h"
#include "art/track/track_plan.h"
#include "proving_ground.h"
#include "vehicle/driver/ai_car_controller.h"

namespace kb {
namespace {

using outdoors::OnMap;
using outdoors::Raised;

class ComputerDrivers : public ProvingGround {
 protected:
  // The wait of 1.5 seconds comes after the scene is loaded, so each test finds cars that have
  // already been simulated for a moment, and not the state just after loading.
  ComputerDrivers() {
    world.LoadScene("TestTrack");
    Run(1.5f);
  }

  Vexa_CarControllerV30& Named(const char* name) {
    return *world.FindObject(name)->Get<Vexa_CarControllerV30>();
  }
  static Vexa_AICarController30& DriverOf(Vexa_CarControllerV30& car) {
    return *car.Owner().Get<Vexa_AICarController30>();
  }
  // Both velocities are zeroed after the teleport, so a car that was moving does not carry its old
  // speed or spin into the new place.
  static void Put(Vexa_CarControllerV30& car, Vec2 place, Degrees yaw) {
    car.rigid->Teleport(Raised(place, 0.1f), FromEuler({0, yaw, 0}));
    car.rigid->velocity = car.rigid->angularVelocity = Vec3(0);
  }
};

TEST_F(ComputerDrivers, AllLapFiveTimesOnTheRoadAndSlowInEveryZone) {
  struct Run {
    Vexa_CarControllerV30* car;
    float entrySpeed = 0, widest = 0, fastest = 0;
    int slowings = 0;
  };
  const auto circuit = track::Circuit::Load();
  std::vector<Run> runs{{&Named("Blue Racer")}, {&Named("Orange Racer")}, {&Named("Lime Racer")}};
  // Zero in `entrySpeed` means that the car is outside a zone. The first sample inside stores the
  // speed, and the first one outside takes it back out and resets it to zero, so one passage
  // counts at most once. Entered at 120 km/h, a zone left at 110 counts as a slowing; left at 116
  // it does not, as the drop must exceed 5.
  const auto watch = [&](Run& run) {
    const float speed = run.car->speed;
    run.widest = std::max(run.widest, circuit.line.DistanceTo(OnMap(run.car->Owner().Position())));
    run.fastest = std::max(run.fastest, speed);
    if (DriverOf(*run.car).inBrakeZone) {
      if (run.entrySpeed == 0) run.entrySpeed = speed;
    } else if (const float entry = std::exchange(run.entrySpeed, 0); entry > 0) {
      run.slowings += speed < entry - 5;
    }
  };
  // They start part of the way round, so the sixth crossing ends the fifth whole lap.
  const auto finished = [](const Run& run) { return DriverOf(*run.car).lap > 5; };
  // The comma runs `watch` on all three cars before the finish is tested, so the condition doubles
  // as the sampler. A car that has finished is still watched until the others are done.
  ASSERT_TRUE(
      Until([&] { return std::ranges::for_each(runs, watch), std::ranges::all_of(runs, finished); }, 400));
  for (const Run& run : runs) {
    SCOPED_TRACE(run.car->Owner().name);
    EXPECT_LT(run.widest, circuit.width / 2);
    // Five laps past, say, four zones need at least 20 slowings. More are allowed, since the cars
    // drive beyond five laps.
    EXPECT_GE(run.slowings, 5 * std::ssize(circuit.brakeZones));
    EXPECT_NEAR(run.fastest, DriverOf(*run.car).maximumSpeed - 10, 10);
  }
}

TEST_F(ComputerDrivers, OneWithItsNoseToAWallBacksAwayAndRejoins) {
  Vexa_CarControllerV30& car = Named("Blue Racer");
  const Vec2 nosedIn{-170, 195};
  // At a yaw of -90 the car faces towards -x, where the wall stands, so backing away shows as a
  // growing x.
  Block(Raised(nosedIn - Vec2(3, 0), 2), {1, 2, 7});
  Put(car, nosedIn, -90);
  ASSERT_TRUE(Until([&] { return car.direction == -1; }, 5));
  EXPECT_TRUE(Until([&] { return car.Owner().Position().x > nosedIn.x + 2; }, 2));
  EXPECT_TRUE(Until([&] { return DriverOf(car).lap == 1; }, 120));
}

TEST_F(ComputerDrivers, AZoneOfNoSpeedStopsOneAndAMissingRouteSwitchesOneOff) {
  for (Vexa_AIBrakeZone30* zone : world.Active<Vexa_AIBrakeZone30>()) zone->targetSpeed = 0;
  Vexa_CarControllerV30& car = Named("Blue Racer");
  ASSERT_TRUE(Until([&] { return DriverOf(car).inBrakeZone; }));
  Run(0.1f);
  EXPECT_EQ(car.brakeInput, 1);
  EXPECT_EQ(car.gasInput, 0);

  DriverOf(car).waypointsContainer->waypoints.clear();
  Run(0.1f);
  EXPECT_FALSE(DriverOf(car).Enabled());
}

TEST_F(ComputerDrivers, ThePatrolReachesThePlayerRoundTheContainersAndThenGoesHome) {
  Vexa_CarControllerV30& patrol = Named("Patrol");
  const auto within = [&](Vec2 place, float metres) {
    return glm::distance(OnMap(patrol.Owner().Position()), place) < metres;
  };
  Run(3);
  EXPECT_TRUE(within(track::kPatrolPost, 1));
  for (const Vec2& hiding : {Vec2(-208, 50), Vec2(-300, -20), Vec2(-210, 118)}) {
    // The ray starts where the last chase ended, 1 m up, and ignores the patrol's own body. It
    // must meet something without a body, a fixed obstacle; otherwise a straight run would pass
    // and the test would prove nothing about finding a way round.
    const Vec3 from = patrol.Owner().Position() + kUp, way = Raised(hiding, 1) - from;
    const auto hit = Service<Physics>().Raycast(from, glm::normalize(way), glm::length(way),
                                                {.ignoredBody = patrol.rigid.Get()});
    ASSERT_TRUE(hit && !hit->collider->Body()) << "nothing stands between them";
    Put(Car(), hiding, 0);
    EXPECT_TRUE(Until([&] { return within(hiding, 6); }, 25)) << hiding.x << ", " << hiding.y;
  }
  Put(Car(), {0, 0}, 0);
  EXPECT_TRUE(Until([&] { return patrol.speed < 1 && within(track::kPatrolPost, 15); }, 40));
}

}  // namespace
}  // namespace kb
