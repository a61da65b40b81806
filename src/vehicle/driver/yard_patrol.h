// Sets a chasing driver on the player's car while that is in its yard, and sends it back to its post after.
#pragma once

#include "core/the_manager.h"
#include "vehicle/controller/car_controller.h"
#include "vehicle/driver/ai_car_controller.h"

namespace kb {

/// On the chasing car.
class YardPatrol : public Component {
 public:
  Rect yard;  ///< In x and z.
  Ref<Object> post;
  Ref<Object> beacons;  ///< Shown during a chase.

  void OnFrame() override {
    constexpr float kAtThePost = 12;  // m
    const Vexa_CarControllerV30* player = TheManager::vexa_controller.Get();
    const bool chasing = player && player->canControl &&
                         yard.Contains({player->Owner().Position().x, player->Owner().Position().z});
    Owner().Get<Vexa_AICarController30>()->targetChase = chasing ? player->Owner() : *post;
    Show(beacons, chasing);

    auto& car = *Owner().Get<Vexa_CarControllerV30>();
    const bool resting = !car.canControl || glm::distance(Owner().Position(), post->Position()) < kAtThePost;
    car.canControl = chasing || !resting;
    if (car.canControl) return;
    car.direction = 1;
    car.gasInput = car.steerInput = 0;
    car.brakeInput = 1;
  }
};

}  // namespace kb
