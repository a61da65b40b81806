/*
 * Turns gestures into `Input` events with frames run between them. A finger gets a fresh id when
 * it goes down, and its last place is kept so that it lifts where it stopped, under the same id.
 * Tap and Drag keep their finger in a local, while Press, MoveHeld, Release and Put share the map
 * of named ones. Put alone runs no frame, so its caller has to step the driver before the game can
 * react.
 */
#include "hands.h"

#include "arguments.h"

namespace kb::playtest {
namespace {

constexpr int kSlideFrames = 10;

}  // namespace

void Hands::Tap(Vec2 place, long heldFrames) {
  const Finger finger = PutDown(place);
  // PutDown has already run the first frame of the hold. With heldFrames = 5 this steps 4 more,
  // and with 1 it asks for none.
  driver.Step(heldFrames - 1);
  Lift(finger);
}

void Hands::Drag(Vec2 from, Vec2 to) {
  Finger finger = PutDown(from);
  Slide(finger, to);
  Lift(finger);
}

void Hands::Press(const std::string& name, Vec2 place) {
  // The game lets go of a control that it hides, so pressing a held one again is no mistake.
  if (Holds(name)) Release(name);
  held[name] = PutDown(place);
}

void Hands::MoveHeld(const std::string& name, Vec2 travel) {
  driver.RequireRunning();
  Finger& finger = HeldFinger(name);
  Slide(finger, finger.place + travel);
}

void Hands::Release(const std::string& name) {
  // Lift reads the finger through a reference into the map, so the entry is erased only
  // afterwards.
  Lift(HeldFinger(name));
  held.erase(name);
}

void Hands::Put(const std::string& name, std::optional<Vec2> place) {
  Input& input = Service<Input>();
  const auto found = held.find(name);
  if (place && found == held.end()) {
    input.TouchDown((held[name] = {nextFinger++, *place}).id, *place);
  } else if (place) {
    input.TouchMove(found->second.id, found->second.place = *place);
  } else if (found != held.end()) {
    input.TouchUp(found->second.id, found->second.place);
    held.erase(found);
  }
}

void Hands::KeyDown(std::string_view key) {
  driver.RequireRunning();
  Service<Input>().KeyDown(key);
  driver.Step();
}

void Hands::KeyUp(std::string_view key) {
  Service<Input>().KeyUp(key);
  driver.Step();
}

void Hands::TapKey(std::string_view key, long heldFrames) {
  KeyDown(key);
  driver.Step(heldFrames - 1);
  KeyUp(key);
}

Hands::Finger& Hands::HeldFinger(const std::string& name) {
  // Without this check operator[] would add a finger with id 0 that never went down.
  if (!Holds(name)) Fail("{} is not being held", name);
  return held[name];
}

Hands::Finger Hands::PutDown(Vec2 place) {
  driver.RequireRunning();
  const Finger finger{nextFinger++, place};
  Service<Input>().TouchDown(finger.id, place);
  driver.Step();
  return finger;
}

void Hands::Slide(Finger& finger, Vec2 to) {
  // Copied because finger.place changes on the way. From x = 100 to 200 the moves go to 110, 120
  // and so on, a frame each.
  const Vec2 from = finger.place;
  for (int frame = 1; frame <= kSlideFrames; ++frame) {
    finger.place = glm::mix(from, to, static_cast<float>(frame) / kSlideFrames);
    Service<Input>().TouchMove(finger.id, finger.place);
    driver.Step();
  }
}

void Hands::Lift(const Finger& finger) {
  Service<Input>().TouchUp(finger.id, finger.place);
  driver.Step();
}

}  // namespace kb::playtest
