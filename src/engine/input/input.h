// Touches, keys and tilt. The platform reports them whenever they happen; the game sees them a
// frame at a time, so everything that runs in one frame agrees on what is held.
#pragma once

#include <bitset>
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/key_role.h"
#include "engine/math/math.h"
#include "engine/scene/system.h"

namespace kb {

/// Tells fingers apart while they are down. An id may be used again once its finger has lifted.
using FingerId = std::int64_t;

enum class TouchPhase {
  kDown,
  kMove,
  kUp,
  kCancel,  ///< The finger was taken away, as when focus is lost: a release, but never a tap.
};

struct Touch {
  FingerId finger = 0;
  TouchPhase phase = TouchPhase::kDown;
  Vec2 position{0};  ///< Window pixels from the bottom left corner.
};

class Input : public System {
 public:
  static constexpr float kSharpTurnTilt = 0.7f;  ///< g; as far as a player leans a phone.

  // What stands in for a sensor that has not spoken.

  float fullTilt = kSharpTurnTilt;  ///< g; what a held steering key gives, and the most a drag can.
  float dragTilt = 0;               ///< g; for a screen that lets a finger tilt the device.

  // What the platform reports. It takes effect when the next frame begins.

  void TouchDown(FingerId finger, Vec2 position);
  void TouchMove(FingerId finger, Vec2 position);
  void TouchUp(FingerId finger, Vec2 position);
  /// Keys go by SDL's names ("W", "Up", "Left Shift"), in any case.
  void KeyDown(std::string_view name);
  void KeyUp(std::string_view name);
  /// Pixels, with y up, whether or not a button is down.
  void MouseMove(Vec2 travel) { queuedMouseTravel += travel; }
  /// The accelerometer's x in g. From its first reading on, the steering keys no longer tilt.
  void SetSensorTilt(float x);
  /// Cancels every finger and lifts every key: an unfocused window never hears of their release.
  void ReleaseAll();

  // What the game sees during a frame.

  /// This frame's events in order. A finger always goes down, moves, and then lifts or is cancelled.
  std::span<const Touch> Touches() const { return touches; }

  /// Whether any key of the role is down. Even the shortest tap is held for one frame.
  bool Held(KeyRole role) const;
  /// Whether the role became held in this frame.
  bool Pressed(KeyRole role) const;
  /// Whether the role stopped being held in this frame.
  bool Released(KeyRole role) const;

  bool KeyHeld(std::string_view name) const;
  bool KeyPressed(std::string_view name) const;

  /// -1, 0 or 1: the named axis of `RolesOfAxis`, by the roles held. An unknown name reads 0, and the log
  /// hears of it once.
  float Axis(std::string_view name) const;

  /// How far the mouse moved since the last frame, in pixels.
  Vec2 MouseTravel() const { return mouseTravel; }

  /// Sideways tilt in g, positive to the right: the sensor's, or that of the steering keys and a drag.
  float Tilt() const { return sensorTilt.value_or(std::clamp(keyTilt + dragTilt, -fullTilt, fullTilt)); }

  void BeginFrame() override;

 private:
  using KeySet = std::set<std::string, std::less<>>;  ///< Names in lower case.
  using RoleSet = std::bitset<kKeyRoleCount>;

  struct KeyChange {
    std::string name;
    bool down = false;
  };

  void ApplyKeyChanges();
  void RampKeyTilt(Seconds elapsed);

  // As last reported, which is ahead of the frame.
  std::map<FingerId, Vec2> fingersDown;
  KeySet keysDown;
  std::vector<Touch> queuedTouches;
  std::deque<KeyChange> queuedKeys;
  std::optional<float> sensorTilt;
  Vec2 queuedMouseTravel{0};

  // As of this frame.
  std::vector<Touch> touches;
  KeySet heldKeys;
  KeySet pressedKeys;
  RoleSet heldRoles;
  RoleSet rolesHeldBefore;
  float keyTilt = 0;
  Vec2 mouseTravel{0};
  mutable KeySet unknownAxes;  ///< Those already reported.
};

}  // namespace kb
