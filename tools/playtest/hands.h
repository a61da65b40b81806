// The script's fingers and keys. Everything goes in through `Input`, as a player's would, and each gesture
// runs the frames that the game needs to see it.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "driver.h"
#include "engine/input/input.h"

namespace kb::playtest {

class Hands {
 public:
  explicit Hands(Driver& gameDriver) : driver(gameDriver) {}

  // Places are pixels from the bottom left corner.
  void Tap(Vec2 place, long heldFrames = 1);
  void Drag(Vec2 from, Vec2 to);

  /// Puts down a finger that stays, known by `name`.
  void Press(const std::string& name, Vec2 place);
  bool Holds(const std::string& name) const { return held.contains(name); }
  void MoveHeld(const std::string& name, Vec2 travel);
  void Release(const std::string& name);

  /// Puts the named finger down or moves it, or with no place lifts it. No frame passes, so that a driver can
  /// work several controls at once.
  void Put(const std::string& name, std::optional<Vec2> place);

  void KeyDown(std::string_view key);
  void KeyUp(std::string_view key);
  void TapKey(std::string_view key, long heldFrames = 1);

 private:
  struct Finger {
    FingerId id = 0;
    Vec2 place{0};
  };

  Finger& HeldFinger(const std::string& name);
  Finger PutDown(Vec2 place);
  void Slide(Finger& finger, Vec2 to);
  void Lift(const Finger& finger);

  Driver& driver;
  std::map<std::string, Finger> held;
  FingerId nextFinger = 1;
};

}  // namespace kb::playtest
