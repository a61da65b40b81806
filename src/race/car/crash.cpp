/*
 * Sorts a touch on a traffic car's back trigger by speed: above the threshold PlayerDeadCrash
 * takes over moving the car from the controller, otherwise the controller only slows down.
 */
#include "race/car/crash.h"

#include "engine/physics/collider.h"
#include "race/road/traffic.h"

namespace kb::race {

void PlayerDeadCrash::OnEnable() {
  dropSpeed = 0;
  time = duration;
  if (OnActive) OnActive();
}

void PlayerDeadCrash::OnFrame() {
  const Seconds dt = Time().delta;
  speed += dt * acceleration;
  dropSpeed += dt * dropAcceleration;
  Owner().SetPosition(Owner().Position() + (direction * speed + kUp * dropSpeed) * dt);
  time -= dt;
  if (time > 0) return;
  // Disabled before the callback, so that a slide started from OnFinish is not switched off again.
  SetEnabled(false);
  if (OnFinish) OnFinish();
}

void PlayerVehicleCollision::OnTriggerEnter(Collider& other) {
  if (other.Owner().tag != backContactTag) return;
  if (playerController->currentForwardSpeed > deadCrashSpeedThreshold) {
    CrashDead();
  } else {
    Bump(*other.Owner().GetInParents<Vehicle>());
  }
}

void PlayerVehicleCollision::CrashDead() {
  constexpr float kMostVeer = 0.02f;  // Keeps the slide on the road.
  playerController->SetEnabled(false);
  playerController->OnCrashDead();
  const Vec3 forward = Owner().Forward();
  // This runs OnEnable, and so OnActive, before the direction and speed below are set.
  playerDeadCrash->SetEnabled(true);
  playerDeadCrash->direction =
      glm::normalize(Vec3(std::clamp(forward.x, -kMostVeer, kMostVeer), 0, forward.z));
  playerDeadCrash->speed = playerController->currentForwardSpeed;
  deadCrashSFX->Play();
}

void PlayerVehicleCollision::Bump(const Vehicle& vehicle) {
  constexpr float kFallBehind = 30;
  constexpr float kSlowing = -2000;
  softCrashSFX->Play();
  // Behind a vehicle doing 100, a car at 290 is brought to 70, which takes about 0.11 seconds.
  playerController->TriggerSoftContact(vehicle.speed - kFallBehind, kSlowing);
}

}  // namespace kb::race
