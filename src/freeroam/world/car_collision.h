// On every car: the one place where the world's tagged volumes reach the game, and the keeper of whether the
// car is on the ground. Where no controller has registered, as on the test track, it does only the latter.
#pragma once

#include "core/the_manager.h"

namespace kb {

class FreeroamController;
class RigidBody;

class CarCollision : public GroundedFlag {
 public:
  CarCollision() { grounded = false; }

  static CarCollision& OfPlayer() { return static_cast<CarCollision&>(*TheManager::carCollision); }

  Ref<FreeroamController> menuController;
  bool firstTimeGrounded = false;  ///< Jumps count only after the first landing.
  bool touched = false;            ///< It has hit something since it took off, which ends the jump's score.

  void OnFirstFrame() override;
  void OnPhysicsStep() override;
  void OnCollisionEnter(const Collision& collision) override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

 private:
  void Land();
  void TakeOff();

  void Enter(Object& volume, FreeroamController& controller);
  void EnterChallenge(Object& volume, FreeroamController& controller);
  void SmashBox(Object& box, std::string_view looseBox);
  void Leave(Object& volume, FreeroamController& controller);
  void Explode(Object& explosive, float force);
  void Restart(const Object& zone);
  void StartBoost();
  void EndBoost();

  Ref<Vexa_CarControllerV30> vexaController;
  Ref<Object> boosterObject;
};

/// Pushes a car forward for as long as it exists.
class SpeedBooster : public Component {
 public:
  Ref<RigidBody> carRigidbody;

  void OnPhysicsStep() override;
};

}  // namespace kb
