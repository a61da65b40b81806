// Keeps a few cars on the lanes round the player, moving each one that is left behind to a lane ahead.
#pragma once

#include <memory>
#include <vector>

#include "freeroam/traffic/traffic_car.h"

namespace kb {

/// The lanes of a scene. Without one there is no traffic.
class TrafficManager : public Component {
 public:
  std::vector<std::shared_ptr<const Lane>> lanes;
};

/// It travels with the player's car.
class TrafficSpawner : public Component {
 public:
  Ref<Object> carsParent;             ///< A root of the scene. Hiding it switches the traffic off.
  std::vector<Ref<TrafficCar>> cars;  ///< Wired hidden, and shown once each has a lane.

  void OnFrame() override;
  void OnDestroy() override;

 private:
  bool IsLeftBehind(const TrafficCar& car) const;
  bool IsGoodStart(Vec3 place) const;
  /// Hides the car if no free lane is near.
  void Restart(TrafficCar& car);

  Ref<TrafficManager> manager;
  size_t turn = 0;  ///< One car is seen to in each frame.
};

}  // namespace kb
