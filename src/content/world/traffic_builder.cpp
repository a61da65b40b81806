/*
 * Reads the traffic data and builds the lane manager, a set of inactive car templates and the
 * parked cars. Moving and parked cars both get their looks and box from ShowCar, but only
 * BuildTrafficCar adds a rigid body. The lanes are read against the land in WorldArt, so building
 * the manager generates that art if it does not exist yet.
 */
#include "content/world/traffic_builder.h"

#include "art/world/roads.h"
#include "content/scenery/simple_car.h"
#include "content/world/world_art.h"
#include "engine/assets/assets.h"
#include "engine/render/mesh_renderer.h"
#include "freeroam/traffic/traffic_spawner.h"

namespace kb::outdoors {
namespace {

constexpr float kDrawDistance = 200;    // Metres.
constexpr float kMassPerVolume = 75;    // kg/m^3 of its box: light, so that the player's car wins.
constexpr float kLongestParkedCar = 6;  // Metres.

BoxCollider& ShowCar(Object& car, const AssetValue& entry) {
  const std::string id = entry["id"].Text();
  ShowSimpleCar(car, id, entry["color"].AsColor());
  for (MeshRenderer* renderer : car.GetAllInChildren<MeshRenderer>()) renderer->drawDistance = kDrawDistance;
  const Bounds bounds = SimpleCarBounds(id);
  return car.Add<BoxCollider>(bounds.Size(), bounds.Centre());
}

TrafficCar& BuildTrafficCar(Object& object, const AssetValue& entry) {
  object.tag = "traffic";
  object.SetActive(false);
  auto& car = object.Add<TrafficCar>();
  car.hull = ShowCar(object, entry);
  car.body = object.Add<RigidBody>();
  const Vec3 size = car.hull->size;
  // A box of 2 x 1.5 x 4 m holds 12 cubic metres and so weighs 900 kg.
  car.body->mass = kMassPerVolume * size.x * size.y * size.z;
  car.body->centerOfMass = kUp * (0.3f * size.y);
  return car;
}

AssetValue TrafficFile() { return AssetValue::Load("world/traffic.json"); }

}  // namespace

Object& BuildTrafficManager() {
  Object& object = NewObject("TrafficManager");
  auto& manager = object.Add<TrafficManager>();
  for (const AssetValue& lane : TrafficFile()["lanes"].Items())
    manager.lanes.push_back(std::make_shared<Lane>(ReadLane(lane["stops"], *WorldArt::Get().land)));
  return object;
}

void BuildTrafficSpawner(Object& root) {
  auto& spawner = root.Add<TrafficSpawner>();
  spawner.carsParent = NewObject("TrafficCars");
  // One template for each kind of car, all under the parent made just above.
  for (const AssetValue& entry : TrafficFile()["cars"].Items())
    spawner.cars.emplace_back(BuildTrafficCar(spawner.carsParent->AddChild("TrafficCar"), entry));
}

void BuildParkedCar(Object& car, size_t index) {
  std::vector<AssetValue> entries = TrafficFile()["cars"].Items();
  std::erase_if(entries, [](const AssetValue& entry) {
    return SimpleCarBounds(entry["id"].Text()).Size().z > kLongestParkedCar;
  });
  // The index wraps over the kinds that are short enough: with 5 left, index 7 picks number 2.
  // With none left the modulo would divide by zero, so the object stays bare.
  if (!entries.empty()) ShowCar(car, entries[index % entries.size()]);
}

}  // namespace kb::outdoors
