/*
 * Keeps a fixed set of cars in use round the player. Each frame looks at one of them in turn, and
 * one that is hidden or left behind is tried at random places on the lanes until a place suits. If
 * none does, the car is hidden, and its next turn tries again.
 */
#include "freeroam/traffic/traffic_spawner.h"

#include "engine/scene/world.h"

namespace kb {
namespace {

// Metres from the player. Cars start too far off to be seen appearing.
constexpr float kNearestStart = 110;
constexpr float kFarthestStart = 190;
// Greater than kFarthestStart, so that a car just placed is not at once taken for lost.
constexpr float kLostAhead = 230;
constexpr float kLostBehind = 70;
constexpr float kSpacing = 30;  // Metres from any other car.
constexpr int kTries = 40;

}  // namespace

void TrafficSpawner::OnFrame() {
  if (!manager) manager = World::Current().FindComponent<TrafficManager>();
  if (!manager || manager->lanes.empty() || cars.empty() || !carsParent || !carsParent->Active()) return;
  // The count runs on and the remainder picks the car, so each of 8 cars is seen to every eighth
  // frame.
  TrafficCar* car = Wired(cars[turn++ % cars.size()]);
  if (car && (!car->Owner().ActiveSelf() || IsLeftBehind(*car))) Restart(*car);
}

void TrafficSpawner::OnDestroy() {
  // The cars hang below a root of their own, so they would otherwise outlive this object.
  if (carsParent) carsParent->Destroy();
}

bool TrafficSpawner::IsLeftBehind(const TrafficCar& car) const {
  const Vec3 offset = car.Owner().Position() - Owner().Position();
  return glm::length(offset) > (glm::dot(offset, Owner().Forward()) < 0 ? kLostBehind : kLostAhead);
}

bool TrafficSpawner::IsGoodStart(Vec3 place) const {
  const Vec3 offset = place - Owner().Position();
  const float distance = glm::length(offset);
  // The dot product is the distance times the cosine of the angle, so the last test refuses places
  // more than 60 degrees off the way the player faces.
  if (distance < kNearestStart || distance > kFarthestStart ||
      glm::dot(offset, Owner().Forward()) < distance / 2)
    return false;
  return std::ranges::none_of(cars, [&](const Ref<TrafficCar>& other) {
    return other && other->Owner().ActiveSelf() && glm::distance(other->Owner().Position(), place) < kSpacing;
  });
}

void TrafficSpawner::Restart(TrafficCar& car) {
  Random& random = World::Current().random;
  for (int i = 0; i < kTries; ++i) {
    const std::shared_ptr<const Lane>& lane = manager->lanes[random.Int(0, manager->lanes.size())];
    const float along = random.Range(0, lane->Length());
    if (!IsGoodStart(lane->At(along))) continue;
    car.Owner().SetActive(true);
    car.SetOff(lane, along);
    return;
  }
  car.Owner().SetActive(false);
}

}  // namespace kb
