// Tells the animator of the driver's model what the car on the same object is doing.
#pragma once

#include <string>

#include "engine/animation/animator.h"

namespace kb {

class Vexa_CarControllerV30;

class Vexa_CharacterController30 : public Component {
 public:
  Ref<Animator> animator;  ///< The first below the car unless it is wired.
  std::string driverSteeringParameter, driverShiftingGearParameter, driverDangerParameter,
      driverReversingParameter;

  void OnFirstFrame() override;
  void OnFrame() override;
  void OnCollisionEnter(const Collision& collision) override;

 private:
  Ref<Vexa_CarControllerV30> carController;
  float steerInput = 0;
  float impactInput = 0, gearInput = 0;  ///< 1 at the moment, and fading afterwards.
  bool reversing = false;
};

}  // namespace kb
