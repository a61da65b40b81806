// What happens when the race car runs into the back of a traffic car: a bump, or the end of the run.
#pragma once

#include <functional>
#include <string_view>

#include "race/car/player_controller.h"

namespace kb::race {

/// The slide after a fatal crash: the car goes on, slowing and sinking. Enabling it starts it.
class PlayerDeadCrash : public Component {
 public:
  Vec3 direction{0};
  float speed = 0;
  float acceleration = -200;
  float dropAcceleration = -20;
  Seconds duration = 0.5f;
  std::function<void()> OnActive;
  std::function<void()> OnFinish;

  void OnEnable() override;
  void OnFrame() override;

 private:
  float dropSpeed = 0;
  Seconds time = 0;  ///< Left to go.
};

class PlayerVehicleCollision : public Component {
 public:
  static constexpr float deadCrashSpeedThreshold = 300;
  static constexpr std::string_view backContactTag = "back_trigger";

  Ref<PlayerController> playerController;
  Ref<PlayerDeadCrash> playerDeadCrash;
  Ref<AudioSource> deadCrashSFX;
  Ref<AudioSource> softCrashSFX;

  void OnTriggerEnter(Collider& other) override;

 private:
  void CrashDead();
  void Bump(const Vehicle& vehicle);
};

}  // namespace kb::race
