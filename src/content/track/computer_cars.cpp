/*
 * Sets up the test track's computer-driven cars and what guides them. The racers get a chain of
 * waypoints cut from the circuit's line and trigger boxes that carry a target speed, while the
 * patrol car chases a target over the navigation mesh. Both kinds come from one routine, which
 * wires a demo car, marks it as computer-driven and adds a driver with a speed cap. The mesh is
 * baked in a separate step and handed in, and its surface is created before any of the cars.
 */
#include "content/track/computer_cars.h"

#include "art/car/car_model.h"
#include "art/shapes.h"
#include "art/track/track_plan.h"
#include "content/scenery/display_car.h"
#include "content/scenery/model.h"
#include "content/track/demo_cars.h"
#include "engine/animation/tween.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/render/lens_flare.h"
#include "vehicle/driver/yard_patrol.h"

namespace kb::track {
namespace {

using namespace outdoors;

constexpr float kWaypointSpacing = 8;  // m
// Cars are created this far above the ground, so they settle onto their wheels and do not start
// inside it.
constexpr float kDropHeight = 0.2f;    // m

struct Racer {
  DemoCar car;
  float topSpeed;   ///< km/h
  float headStart;  ///< The share of a lap.
};

// The head starts spread the three about a third of a lap apart.
constexpr Racer kRacers[]{
    {{"Blue Racer", "160", Color::Hex(0x2F7FE8)}, 112, 0.01f},
    {{"Orange Racer", "155", Color::Hex(0xFF7A1F)}, 110, 0.34f},
    {{"Lime Racer", "100", Color::Hex(0xB5E02F)}, 114, 0.68f},
};
constexpr DemoCar kPatrolCar{"Patrol", "040", Color::Hex(0x1D2B53)};

Vexa_AICarController30& NewComputerCar(const DemoCar& kind, Vec2 place, Degrees yaw, float topSpeed) {
  Object& root = NewObject(kind.name).SetPose(Raised(place, kDropHeight), FromEuler({0, yaw, 0}));
  WireDemoCar(root, kind).AIController = true;
  root.tag = "ComputerCar";
  auto& driver = root.Add<Vexa_AICarController30>();
  driver.limitSpeed = true;
  driver.maximumSpeed = topSpeed;
  return driver;
}

void BuildRace(const Circuit& circuit) {
  // Even spacing makes an index proportional to the distance driven, which the head starts below
  // rely on.
  const Path route = circuit.line.Resampled(kWaypointSpacing);
  auto& container = NewObject("Waypoints").Add<Vexa_AIWaypointsContainer30>();
  for (const Vec2& point : route.points)
    container.waypoints.emplace_back(container.Owner().AddChild("Waypoint").SetPosition(Raised(point)));

  Object& zones = NewObject("Brake Zones");
  for (const auto& [area, speed] : circuit.brakeZones) {
    // Centred at a height of 2 and 4 tall, the box stands on the ground. As a trigger it reports
    // cars without stopping them.
    Object& zone = zones.AddChild("Brake Zone").SetPosition(Raised(area.Centre(), 2));
    zone.Add<BoxCollider>(Raised(area.Size(), 4)).isTrigger = true;
    zone.Add<Vexa_AIBrakeZone30>().targetSpeed = speed;
  }

  for (const Racer& racer : kRacers) {
    // On a route of 100 points, a head start of 0.34 puts the car on point 34, facing along the
    // route, with point 35 as its first goal. The share has to stay below 1 for the index to lie
    // on the route.
    const int at = static_cast<int>(racer.headStart * route.Size());
    auto& driver = NewComputerCar(racer.car, route[at], HeadingOf(route.Direction(at)), racer.topSpeed);
    driver.currentWaypoint = at + 1;
    driver.nextWaypointPassRadius = 16;
  }
}

/// A bar on the roof. Returns its flares, which flash in turn.
Object& FitBeacons(Object& chassis) {
  Object& bar = chassis.AddChild("Light Bar");
  // Placed from the top of the body's collider, so the bar follows the roof if the patrol gets
  // another body.
  bar.SetLocalPosition({0, LoadCarModel(kPatrolCar.body)->collider.max.y + 0.04f, -0.2f});
  Object& flares = bar.AddChild("Beacons");
  Model lenses;
  for (const float side : {-1.f, 1.f}) {
    const Color color = Color::Hex(side < 0 ? 0xFF3B30 : 0x2F8FFF);
    MeshData lens;
    lens.Append(shape::BevelledBox({0.52f, 0.14f, 0.26f}, 0.04f), shape::Place(kRight * (side * 0.27f)));
    lenses.Add("Lens", std::move(lens), Glossy(color, 0.8f), Shadow::kNone);
    // One flare faces forwards and one backwards, so each lens shows from both ends of the car.
    for (const Degrees yaw : {0.f, 180.f}) {
      Object& beacon = flares.AddChild("Beacon").SetLocalPosition({side * 0.3f, 0.1f, 0});
      auto& flare = beacon.SetLocalEuler({0, yaw, 0}).Add<LensFlare>();
      flare.color = color;
      flare.size = 1.6f;
      auto& flash = beacon.Add<Tweener>();
      flash.duration = 0.3f;
      flash.style = Tweener::Style::kPingPong;
      // The two sides mirror each other: at a share of 0.25, red has a brightness of 1 and blue 3.
      // The flare is held by reference, which works because it sits on the same object as the
      // tweener.
      flash.apply = [&flare, side](float share) { flare.brightness = 4 * (side < 0 ? share : 1 - share); };
    }
  }
  lenses.ShowOn(bar);
  return flares;
}

void BuildPatrol() {
  auto& driver = NewComputerCar(kPatrolCar, kPatrolPost, 90, 55);
  driver._AIType = Vexa_AICarController30::AIType::ChasePlayer;
  // Short feelers: the mesh already leads it round the containers, and long ones would shy from its quarry.
  driver.wideRayLength = driver.tightRayLength = 6;
  driver.sideRayLength = 2;
  auto& patrol = driver.Owner().Add<YardPatrol>();
  patrol.yard = kYard;
  // Chase target and post start as the same marker, on the spot where the car is placed, so it has
  // nothing to pursue until the target is changed.
  driver.targetChase = patrol.post = NewObject("Patrol Post").SetPosition(Raised(kPatrolPost));
  patrol.beacons = FitBeacons(*driver.Owner().Get<Vexa_CarControllerV30>()->chassis);
}

}  // namespace

std::shared_ptr<const NavMesh> BakeNavMesh(const std::vector<Solid>& solids) {
  // Takes the lower edge from the yard and the other three from the field, so one rectangle covers
  // both. That holds while the yard adjoins the field's lower side and is no wider than it.
  const Vec2 min{kField.min.x, kYard.min.y}, max = kField.max;
  const Vec3 a = Raised(min), b = Raised({min.x, max.y}), c = Raised(max), d = Raised({max.x, min.y});
  // The ground is two triangles that share the diagonal from a to c and are wound the same way.
  NavPlan plan{.ground = {a, b, c, a, c, d}, .obstacles = {}, .clearance = 3};
  for (const Solid& solid : solids) plan.obstacles.push_back({solid.centre, solid.size, solid.yaw});
  return std::make_shared<NavMesh>(plan);
}

void BuildComputerCars(const Circuit& circuit, std::shared_ptr<const NavMesh> mesh) {
  NewObject("Navigation").Add<NavSurface>(std::move(mesh));
  BuildRace(circuit);
  BuildPatrol();
}

}  // namespace kb::track
