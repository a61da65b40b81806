/*
 * Drives a level's moving obstacles and platforms from timed states, and tells the level manager
 * what happens. A hurdle loops without outside input and derives its opening from its cycle time.
 * A lift stays disabled until the player's car enters its trigger, carries the car once, then
 * sends the platform back by a routine. Triggers filter colliders through IsPlayer, and events
 * reach the manager through Relay.
 */
#include "parking/objects/machines.h"

#include "engine/animation/tween.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "parking/car/parking_car.h"
#include "parking/manager/gmanager.h"

namespace kb::Parking {
namespace {

// A hurdle's cycle, from the moment at which it has closed.
constexpr Seconds kOpens = 2, kOpened = 3.5f, kCloses = 9, kCycle = 10.5f;
constexpr float kLiftSpeed = 1.3f, kReturnSpeed = 4;  // m/s

void Relay(void (Gmanager::*operation)()) {
  if (Gmanager* manager = Wired(Gmanager::gm)) (manager->*operation)();
}

}  // namespace

// A collider attached to a body is judged by the body's owner, so child colliders of the car count
// too.
bool IsPlayer(const Collider& collider) {
  return (collider.Body() ? collider.Body()->Owner() : collider.Owner()).tag == kPlayerTag;
}

void Hurdle::OnCreate() {
  states = {
      {.name = "Cycle", .duration = kCycle, .loops = true, .pose = [this](Seconds time) { Pose(time); }}};
  // Puts the part at its phase at once; a phase of 5 s starts it fully open.
  Pose(0);
}

void Hurdle::Pose(Seconds time) {
  cycleTime = Repeat(time + phase, kCycle);
  const float open =
      Eased(Ease::kInOut, InverseLerp(kOpens, kOpened, cycleTime) - InverseLerp(kCloses, kCycle, cycleTime));
  if (Wired(part)) part->SetLocalPosition(slide * open).SetLocalEuler(swing * open);
}

// At 5 s this gives 9 - 5 = 4; while opening, and from 9 s on, it gives 0.
Seconds Hurdle::ClearFor() const { return cycleTime < kOpened ? 0 : std::max(kCloses - cycleTime, 0.f); }

void Fift::animation_end() { Relay(&Gmanager::timer_barrier_cube_2); }
void Fift::level_18_start() { Relay(&Gmanager::_level_start_18); }
void Fift::level_18_end() { Relay(&Gmanager::_level_end_18); }
void Fift::level_15_start() { Relay(&Gmanager::_level_start_15); }
void Fift::level_15_end() { Relay(&Gmanager::_level_end_15); }
void Fift::lifter_stop() { Relay(&Gmanager::_to_stop_car); }
void Fift::lifter_move() { Relay(&Gmanager::_to_move_car); }

void Lift::OnCreate() {
  // A travel of 2.6 m takes 2 s. The lower bound keeps Carry's share from dividing by zero when
  // there is no travel.
  const Seconds duration = std::max(std::abs(travel) / kLiftSpeed, Time().fixedDelta);
  states = {{.name = "Ride", .duration = duration, .pose = [this, duration](Seconds time) {
               Carry(time / duration);
             }}};
  SetEnabled(false);
}

void Lift::OnTriggerEnter(Collider& other) {
  if (passenger || !IsPlayer(other) || !other.Body()) return;
  passenger = other.Body()->Owner();
  departing();
  SetEnabled(true);
}

// Moves by the difference from the last height, so risen must follow every move.
void Lift::MovePlatform(float height) {
  if (Wired(platform)) platform->SetPosition(platform->Position() + kUp * (height - risen));
  risen = height;
}

void Lift::Carry(float share) {
  const float before = risen;
  MovePlatform(travel * Eased(Ease::kInOut, share));
  if (RigidBody* body = passenger ? passenger->Get<RigidBody>() : nullptr)
    body->Teleport(body->Position() + kUp * (risen - before), body->Rotation());
  if (share < 1) return;
  arrived();
  SetEnabled(false);
  StartRoutine(ReturnWhenNeeded());
}

// A car that is put back to a checkpoint needs the ride again.
Routine Lift::ReturnWhenNeeded() {
  const float entrance = Owner().Position().y - travel;
  // With a travel of 4 m, the platform waits until the car is within 1 m of the entrance height.
  while (passenger && std::abs(passenger->Position().y - entrance) > std::abs(travel) / 4)
    co_await Wait(0.2f);
  while (risen != 0) {
    MovePlatform(MoveTowards(risen, 0, kReturnSpeed * Time().delta));
    co_await NextFrame();
  }
  // Cleared last, so that no new ride can begin while the platform is returning.
  passenger = nullptr;
}

void Cue::OnTriggerEnter(Collider& other) {
  // Other colliders do not use up the cue, because IsPlayer is tested first.
  if (IsPlayer(other) && !std::exchange(spent, true)) crossed.Emit();
}

}  // namespace kb::Parking
