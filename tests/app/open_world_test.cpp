// The open world as it is shipped, without the free-roam rules: its roads, its edges, what is placed in it
// and its traffic.

#include <gtest/gtest.h>

#include <set>

#include "app/game.h"
#include "art/car/car_model.h"
#include "content/scenery/display_car.h"
#include "content/vehicle/running_gear.h"
#include "content/world/world_art.h"
#include "content/world/world_builder.h"
#include "engine/physics/physics.h"
#include "freeroam/traffic/traffic_spawner.h"
#include "freeroam/world/volumes.h"
#include "support/frames.h"
#include "vehicle/wheel/terrain_surface.h"
#include "vehicle/wheel/wheel.h"

namespace kb {
namespace {

using outdoors::Land;
using outdoors::OnMap;
using outdoors::Raised;

std::string Where(Vec3 place) { return fmt::format("at {:.0f}, {:.1f}, {:.0f}", place.x, place.y, place.z); }

// Sits on a test object and remembers what the physics told it. Once a trigger tagged restartZone
// has been entered, rescued stays true, even if the object moves on or enters other triggers.
class Witness : public Component {
 public:
  int collisions = 0;
  bool rescued = false;

  void OnCollisionEnter(const Collision&) override { ++collisions; }
  void OnTriggerEnter(Collider& other) override { rescued |= other.Owner().tag == "restartZone"; }
};

class OpenWorldTest : public testing::Test {
 protected:
  OpenWorldTest() {
    DefineWorldResources(world.resources);
    // The callback fills island, so nothing may read island until the scene has been loaded below.
    world.AddScene({.name = "Island", .build = [this] {
                      island = BuildOpenWorld();
                      Instantiate("CashParents/0");
                    }});
    game.Launch();
    world.Frame();
    world.LoadScene("Island");
    RunFrames(world, 2);
  }

  // Looks 50 m straight down from place; an empty result means that nothing was hit within that
  // distance.
  static std::optional<CastHit> GroundUnder(Vec3 place) {
    return Service<Physics>().Raycast(place, -kUp, 50);
  }
  const std::vector<std::shared_ptr<const Lane>>& Lanes() {
    return island.trafficManager->Get<TrafficManager>()->lanes;
  }

  /// A loose block the size of a car.
  static RigidBody& NewBlock(Vec3 place) {
    Object& block = NewObject("Block").SetPosition(place);
    // The box is 1.2 high with its centre 0.6 up, so the block's origin lies at its underside and
    // place can be a point on the ground.
    block.Add<BoxCollider>(Vec3(1.8f, 1.2f, 4), kUp * 0.6f);
    block.Add<Witness>();
    auto& body = block.Add<RigidBody>();
    body.mass = 1400;
    return body;
  }

  /// The first car, settled and with its engine running.
  Ref<Vexa_CarControllerV30> NewCar(Vec3 place, Quat facing) {
    Ref<Vexa_CarControllerV30> car;
    // The car starts 0.2 above the place and drops onto its wheels during the two seconds below.
    Object& object = NewObject("Car").SetPose(place + kUp * 0.2f, facing);
    world.Build([&] { car = FitRunningGear(object, *LoadCarModel("010")); });
    object.Add<Witness>();
    car->AIController = true;
    car->StartEngine();
    RunFor(world, 2);
    return car;
  }

  // The spawner hangs under the island's start, which a test can move along a lane in the player's
  // place.
  TrafficSpawner& SpawnTraffic() {
    return *Instantiate("Misc/TrafficSpawner", {.parent = island.start.Get()})->Get<TrafficSpawner>();
  }

  Game game{{.audio = false}};
  World& world = game.GetWorld();
  const Land& land = *outdoors::WorldArt::Get().land;
  OpenWorld island;
};

// A simple driver follows the first lane. In each frame it steers at a point ahead, picks gas or
// brake from its speed, and requires that the wheels touch the ground, that the vertical speed
// changes gently and that nothing has been hit.
TEST_F(OpenWorldTest, ACarToursAllFourAreasWithoutABumpOrAKnock) {
  const Lane& tour = *Lanes().front();
  const Ref<Vexa_CarControllerV30> car = NewCar(tour.At(20), tour.FacingAt(20));
  Object& object = car->Owner();
  const Witness& witness = *object.Get<Witness>();
  RigidBody& body = *object.Get<RigidBody>();

  Bounds visited;
  float along = 20, lastClimb = 0;
  for (int frame = 0; along < tour.Length(); ++frame) {
    // The car has 400 simulated seconds before it counts as stuck. The goal moves on in steps of
    // 0.25 m until it is 8 m away and never goes back, so the drive ends once the goal passes the
    // lane's end.
    ASSERT_LT(frame, 400 * kFramesPerSecond) << "stuck " << Where(body.Position());
    while (glm::distance(tour.At(along), body.Position()) < 8) along += 0.25f;
    // In the car's own space x is to the right and z ahead, so atan2(x, z) is the angle to the
    // goal. A goal 1 m right and 8 m ahead is 0.124 rad off and gives a steer of 0.31; full lock
    // comes at 0.4 rad.
    const Vec3 goal = object.InverseTransformPoint(tour.At(along));
    // Compares the car's heading with the lane 25 m beyond the goal, so the car slows down before
    // a bend. A dot product of 0.85 is a turn of about 32 degrees.
    const bool isStraight = glm::dot(tour.FacingAt(along + 25) * kForward, object.Forward()) > 0.85f;
    // A positive excess brakes and a negative one gives gas, so the two are not used together. On
    // a straight, 18 m/s gives full gas and no brake, and 22 m/s gives half brake and no gas.
    const float excess = glm::length(body.velocity) - (isStraight ? 20 : 9);
    car->steerInput = std::clamp(2.5f * std::atan2(goal.x, goal.z), -1.f, 1.f);
    car->gasInput = Clamp01(-excess / 2);
    car->brakeInput = Clamp01(excess / 4);
    world.Frame();

    visited.Include(body.Position());
    for (const auto& wheel : car->allWheelColliders)
      ASSERT_TRUE(wheel->wheelCollider().IsGrounded()) << Where(body.Position());
    // Only the change since the last frame counts, so a steady slope passes and a sudden step in
    // the road does not.
    ASSERT_NEAR(body.velocity.y, lastClimb, 0.15f) << "a bump " << Where(body.Position());
    ASSERT_EQ(witness.collisions, 0) << Where(body.Position());
    lastClimb = body.velocity.y;
  }
  EXPECT_LT(visited.min.z, -480);  // The port.
  EXPECT_GT(visited.max.x, 220);   // The airport.
  EXPECT_GT(visited.max.z, 580);   // The far side of the countryside.
}

TEST_F(OpenWorldTest, EachSizeOfRampGivesItsJump) {
  struct Jump {
    // A place on the map: the y member holds the world's z.
    Vec2 ramp;
    float speed;  // m/s
    float leastLength;
  };
  const Jump jumps[] = {{{415, -330}, 17, 10}, {{400, -330}, 22, 20}, {{626, -150}, 34, 50}};
  for (const Jump& jump : jumps) {
    const Ref<Vexa_CarControllerV30> car = NewCar(Raised(jump.ramp) - kForward * 20.f, FromEuler(Vec3(0)));
    RigidBody& body = *car->Owner().Get<RigidBody>();
    float flown = 0;
    for (int frame = 0; frame < 6 * kFramesPerSecond; ++frame) {
      // The speed is held up to the ramp, so the engine's power plays no part. Only z is set,
      // which leaves the climb to the physics.
      if (body.Position().z < jump.ramp.y) body.velocity.z = jump.speed;
      world.Frame();
      const auto touches = [](const auto& wheel) { return wheel->wheelCollider().IsGrounded(); };
      // Adds up the distance covered along z while no wheel touches the ground. To pass 50 m at 34
      // m/s the car must be in the air for about 1.5 s in all.
      if (std::ranges::none_of(car->allWheelColliders, touches)) flown += body.velocity.z * kPhysicsStep;
    }
    EXPECT_GT(flown, jump.leastLength);
    // An upward part above 0.9 allows a tilt of up to about 26 degrees.
    EXPECT_GT(car->Owner().Up().y, 0.9f) << "not on its wheels after " << flown << " m";
    car->Owner().Destroy();
  }
}

TEST_F(OpenWorldTest, EveryLaneAndRoadIsSmoothAndClear) {
  // Checks one short stretch: the ground must lie within 0.035 of the height the land gives for
  // the road, and a ball of radius 1 swept to the next point must hit nothing. Its centre is 1.3
  // up, so whatever is lower than 0.3 passes beneath it. A failed assertion leaves only this
  // lambda, which is why the loops ask HasFailure themselves.
  const auto check = [&](Vec3 from, Vec3 to) {
    const auto ground = GroundUnder(from + kUp * 2.f);
    ASSERT_TRUE(ground && std::abs(ground->point.y - land.RoadHeight(OnMap(from))) < 0.035f)
        << "a step " << Where(from);
    ASSERT_FALSE(Service<Physics>().SphereCast(from + kUp * 1.3f, 1, glm::normalize(to - from),
                                               glm::distance(from, to)))
        << "blocked " << Where(from);
  };
  for (const auto& lane : Lanes()) {
    for (float along = 0; along < lane->Length() && !HasFailure(); ++along)
      check(lane->At(along), lane->At(along + 1));
  }
  constexpr int kGateRoom = 3;  // Points left out at a road's end.
  for (const outdoors::Road& road : land.roads) {
    // With 20 points, i runs from 1 to 16 and the last stretch ends at point 17. An unpaved road
    // is passed over whole.
    for (int i = 1; road.paved && i < road.path.Size() - kGateRoom && !HasFailure(); ++i) {
      // The middle and one metre inside each edge: a road 8 wide is checked at -3, 0 and 3, where
      // the ball just reaches the edge.
      for (const float offset : {1 - road.width / 2, 0.f, road.width / 2 - 1}) {
        const auto at = [&](int index) {
          return Raised(road.path.Beside(index, offset), land.RoadHeight(road.path.Beside(index, offset)));
        };
        check(at(i), at(i + 1));
      }
    }
  }
  EXPECT_FALSE(Service<Physics>().SphereCast(island.start->Position() + kUp * 1.5f, 1.3f,
                                             island.start->Forward(), 300));
}

// Blocks are sent off from points all along the coast, and each must have met a restart zone
// within five seconds. Odd points give a slow start 1 m up, even ones a fast start 60 m up. Out to
// sea is taken as the direction from the world's origin to the point.
TEST_F(OpenWorldTest, WhateverLeavesTheLandEntersARestartZone) {
  std::vector<RigidBody*> blocks;
  for (int i = 0; i < land.coast.Size(); ++i) {
    // Some roll off the beach, and some are thrown far out to sea.
    const Vec3 shore = Raised(land.coast[i]), out = glm::normalize(shore);
    if (land.IsLevel(land.coast[i], 60)) continue;
    blocks.push_back(&NewBlock(shore + kUp * (i % 2 ? 1.f : 60.f)));
    blocks.back()->velocity = out * (i % 2 ? 25.f : 150.f);
  }
  // Coast points were skipped above, so this makes sure that enough blocks remain for the loop to
  // prove something.
  ASSERT_GT(blocks.size(), 80u);
  RunFor(world, 5);
  for (RigidBody* block : blocks)
    EXPECT_TRUE(block->Owner().Get<Witness>()->rescued) << Where(block->Position());

  for (const Ref<Object>& point : world.FindComponent<RestartCarPositions>()->restartPositions) {
    // Drops a ball of radius 2.2 onto the restart point. Whatever overhangs the place is hit
    // first: a roof 3 m above the point would give a difference of 3 and fail the limit of 0.5.
    const auto landing = Service<Physics>().SphereCast(point->Position() + kUp * 6.f, 2.2f, -kUp, 10);
    EXPECT_TRUE(landing && std::abs(landing->point.y - point->Position().y) < 0.5f &&
                landing->point.y > -0.2f)
        << Where(point->Position());
  }
}

TEST_F(OpenWorldTest, EverythingIsPlacedWhereACarCanReachIt) {
  const std::pair<const char*, size_t> counts[] = {
      {"cash", 80},       {"diamond", 40},      {"item", 5},          {"interactiveTrigger", 2},
      {"speedBoost", 4},  {"tnt", 4},           {"bigTnt", 1},        {"destructibleProp", 40},
      {"tireTrigger", 2}, {"repairTrigger", 2}, {"doubleTrigger", 2}, {"lockedMap", 2},
      {"ShopTrigger", 2}};
  for (const auto& [tag, count] : counts) {
    EXPECT_EQ(world.FindTagged(tag).size(), count) << tag;
    for (const Object* object : world.FindTagged(tag)) {
      const Vec3 place = object->Position();
      const auto ground = GroundUnder(place + kUp * 2.f);
      EXPECT_TRUE(ground && ground->point.y > Land::kSeaLevel && ground->point.y < place.y + 0.5f)
          << tag << ' ' << Where(place);
      for (const outdoors::Solid& solid : outdoors::WorldArt::Get().solids) {
        // Turns the point 1 m above the item into the solid's own axes by taking off its centre
        // and undoing its yaw. One coordinate beyond half the size is enough to be outside: with a
        // size of 10 along x, a distance of 6 clears the 5.
        const Vec3 inside = glm::abs(FromEuler({0, -solid.yaw, 0}) * (place + kUp - solid.centre));
        EXPECT_TRUE(glm::any(glm::greaterThan(inside, solid.size / 2.f)))
            << tag << " is walled in " << Where(place);
      }
    }
  }
  std::set<std::string> ids;
  for (const DiamondProperties* diamond : world.Active<DiamondProperties>()) ids.insert(diamond->diamondID);
  // The set drops repeated ids, so 40 means that no two of the 40 diamonds share one.
  EXPECT_EQ(ids.size(), 40u);
  for (const DestructibleProp* prop : world.Active<DestructibleProp>())
    EXPECT_TRUE(world.resources.Has(prop->objectToInstantiate));
}

TEST_F(OpenWorldTest, TheGroundTellsTyresWhatItIs) {
  const std::pair<Vec2, int> layers[] = {
      {{-590, -200}, 0}, {{110, -20}, 1}, {{410, 540}, 2}, {{-620, 460}, 3}};
  for (const auto& [place, layer] : layers) EXPECT_EQ(TerrainSurface30::GetMainTexture(Raised(place)), layer);
}

TEST_F(OpenWorldTest, ADayAndANightTakeTwentyMinutes) {
  // Twenty times the normal speed makes the 1200 seconds of game time pass in 60 unscaled ones.
  world.time.scale = 20;
  world.Frame();
  const float morning = island.sky->hour;
  const double start = world.time.now;
  bool sawNight = false;
  while (world.time.now < start + 20 * 60) {
    world.Frame();
    sawNight |= island.sky->IsNight();
  }
  // A stopped clock would also end at the hour it began with; having seen a night shows that the
  // sky did move.
  EXPECT_TRUE(sawNight);
  EXPECT_NEAR(island.sky->hour, morning, 0.1f);
}

TEST_F(OpenWorldTest, TrafficKeepsUpWithThePlayerAndNeverCrashesByItself) {
  TrafficSpawner& spawner = SpawnTraffic();
  const Lane& tour = *Lanes().front();
  int frames = 0, framesWithCompany = 0;
  // The island's start plays the part of the player and moves 0.3 m along the lane in each frame.
  for (float along = 0; along < tour.Length(); along += 0.3f, ++frames) {
    island.start->SetPose(tour.At(along), tour.FacingAt(along));
    world.Frame();
    bool inCompany = false;
    for (const Ref<TrafficCar>& car : spawner.cars) {
      if (!car->Live()) continue;
      ASSERT_TRUE(car->IsDriving()) << Where(car->Owner().Position());
      inCompany |= glm::distance(car->Owner().Position(), tour.At(along)) < 150;
    }
    framesWithCompany += inCompany;
  }
  // In more than nine frames out of ten a live car must be within 150 m of the moving start.
  EXPECT_GT(framesWithCompany, 0.9 * frames);
}

TEST_F(OpenWorldTest, ATrafficCarWaitsBehindAnObstacleAndIsKnockedLooseByABlow) {
  TrafficSpawner& spawner = SpawnTraffic();
  // With the spawner off, the test alone decides which car drives: one is taken from its list,
  // woken and set off 70 m short of the block.
  spawner.SetEnabled(false);
  TrafficCar& car = *spawner.cars.front();
  const std::shared_ptr<const Lane> lane = Lanes().front();
  RigidBody& obstacle = NewBlock(lane->At(100));
  car.Owner().SetActive(true);
  car.SetOff(lane, 30);
  RunFor(world, 12);
  EXPECT_TRUE(car.IsDriving());
  EXPECT_LT(glm::length(car.body->velocity), 0.1f);
  EXPECT_NEAR(glm::distance(car.body->Position(), obstacle.Position()), 6, 2.5f);

  obstacle.Owner().Destroy();
  RunFor(world, 3);
  EXPECT_GT(glm::length(car.body->velocity), 6);

  const Vec3 before = car.body->Position(), side = car.Owner().Right();
  // The block starts 3.5 m to the car's right with the car's own velocity plus 15 m/s to the left.
  // It therefore keeps alongside and strikes the car's flank in under a quarter of a second.
  NewBlock(before + side * 3.5f + kUp * 0.1f).velocity = car.body->velocity - side * 15.f;
  RunFor(world, 5);
  EXPECT_FALSE(car.IsDriving());
  // Only movement along the car's old sideways axis counts here, so what it still rolled forwards
  // does not: it must have been pushed more than 1 m to the left.
  EXPECT_LT(glm::dot(car.body->Position() - before, side), -1);
  EXPECT_LT(glm::length(car.body->velocity), 0.1f);
}

}  // namespace
}  // namespace kb
