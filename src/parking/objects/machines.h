// The moving parts of a level. Both are animators, so that the level manager can switch them on and off.
#pragma once

#include "engine/animation/animator.h"
#include "engine/scene/object.h"
#include "engine/scene/signal.h"

namespace kb::Parking {

/// Whether a collider is a part of the player's car.
bool IsPlayer(const Collider& collider);

/// An obstacle that keeps getting out of the way and coming back: a gate, rising posts, a crossing car.
class Hurdle : public Animator {
 public:
  Ref<Object> part;  ///< Blocks the way at its local origin.
  Vec3 slide{0};     ///< Metres by which it moves to open.
  Vec3 swing{0};     ///< Degrees by which it turns.
  Seconds phase = 0;

  /// How much longer the way stays clear; 0 while it is not.
  Seconds ClearFor() const;

  void OnCreate() override;

 private:
  void Pose(Seconds time);

  Seconds cycleTime = 0;
};

/// Relays animation events to the level manager.
struct Fift {
  static void animation_end();
  static void level_18_start();
  static void level_18_end();
  static void level_15_start();
  static void level_15_end();
  static void lifter_stop();
  static void lifter_move();
};

/// A platform that holds the car still and carries it up or down. It is enabled only while it moves.
class Lift : public Animator {
 public:
  Ref<Object> platform;
  float travel = 0;  ///< Metres up.
  void (*departing)() = Fift::lifter_stop;
  void (*arrived)() = Fift::lifter_move;

  void OnCreate() override;
  void OnTriggerEnter(Collider& other) override;

 private:
  void Carry(float share);
  void MovePlatform(float height);
  Routine ReturnWhenNeeded();

  Ref<Object> passenger;
  float risen = 0;
};

/// A line across the road that sets something off, the first time the car crosses it.
class Cue : public Component {
 public:
  Signal<> crossed;

  void OnTriggerEnter(Collider& other) override;

 private:
  bool spent = false;
};

}  // namespace kb::Parking
