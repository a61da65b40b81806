/*
 * Queues what the platform reports and releases it a frame at a time. The reporting methods keep
 * `fingersDown` and `keysDown` up to date at once, and use them to drop events that do not fit.
 * BeginFrame turns the queues into the frame's touches and held keys, then derives the roles from
 * the keys and the key tilt from the roles. The queries for keys, roles and axes read only the
 * result.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "engine/log/log.h"
#include "engine/scene/time.h"

namespace kb {
namespace {

constexpr float kKeyTiltRate = 2.8f;  // g a second

std::string LowerCase(std::string_view name) {
  std::string lower(name);
  for (char& letter : lower) {
    // The cast to unsigned matters because `tolower` is undefined for a negative char, as a byte
    // of a non-ASCII name can be.
    letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  }
  return lower;
}

std::size_t Bit(KeyRole role) { return static_cast<std::size_t>(role); }

}  // namespace

void Input::TouchDown(FingerId finger, Vec2 position) {
  log::Debug("Finger {} down at {:.0f}, {:.0f}", finger, position.x, position.y);
  // A finger cannot go down twice, so its release went astray.
  if (const auto lost = fingersDown.find(finger); lost != fingersDown.end()) {
    queuedTouches.push_back({finger, TouchPhase::kCancel, lost->second});
  }
  fingersDown[finger] = position;
  queuedTouches.push_back({finger, TouchPhase::kDown, position});
}

void Input::TouchMove(FingerId finger, Vec2 position) {
  const auto down = fingersDown.find(finger);
  // After ReleaseAll a finger may still rest on the screen. Its moves are ignored until it goes
  // down anew, so no touch begins with a move.
  if (down == fingersDown.end() || down->second == position) return;
  down->second = position;
  queuedTouches.push_back({finger, TouchPhase::kMove, position});
}

void Input::TouchUp(FingerId finger, Vec2 position) {
  // A finger that has been cancelled is no longer listed, so its late release does not end it
  // twice.
  if (fingersDown.erase(finger) == 0) return;
  log::Debug("Finger {} up at {:.0f}, {:.0f}", finger, position.x, position.y);
  queuedTouches.push_back({finger, TouchPhase::kUp, position});
}

void Input::KeyDown(std::string_view name) {
  std::string key = LowerCase(name);
  if (!keysDown.insert(key).second) return;  // The keyboard's auto-repeat.
  log::Debug("Key {} down", name);
  queuedKeys.push_back({std::move(key), true});
}

void Input::KeyUp(std::string_view name) {
  std::string key = LowerCase(name);
  if (keysDown.erase(key) == 0) return;
  log::Debug("Key {} up", name);
  queuedKeys.push_back({std::move(key), false});
}

void Input::SetSensorTilt(float x) { sensorTilt = x; }

void Input::ReleaseAll() {
  for (const auto& [finger, position] : std::exchange(fingersDown, {})) {
    queuedTouches.push_back({finger, TouchPhase::kCancel, position});
  }
  // The releases queue behind earlier changes, so a key pressed just before still gets its one
  // frame.
  for (const std::string& key : std::exchange(keysDown, {})) queuedKeys.push_back({key, false});
}

bool Input::Held(KeyRole role) const { return heldRoles[Bit(role)]; }

// Goes by the role: pressing a second key of a role that is already held does not count here,
// though KeyPressed reports it.
bool Input::Pressed(KeyRole role) const { return Held(role) && !rolesHeldBefore[Bit(role)]; }

bool Input::Released(KeyRole role) const { return !Held(role) && rolesHeldBefore[Bit(role)]; }

bool Input::KeyHeld(std::string_view name) const { return heldKeys.contains(LowerCase(name)); }

bool Input::KeyPressed(std::string_view name) const { return pressedKeys.contains(LowerCase(name)); }

float Input::Axis(std::string_view name) const {
  const std::optional<AxisRoles> roles = RolesOfAxis(name);
  if (!roles) {
    if (unknownAxes.insert(LowerCase(name)).second) log::Error("There is no input axis named \"{}\"", name);
    return 0;
  }
  // With both sides held the two cancel out to 0.
  return static_cast<float>(Held(roles->positive) - Held(roles->negative));
}

void Input::BeginFrame() {
  // Swapping reuses the storage of both lists. A span from Touches is good only until this call.
  touches.swap(queuedTouches);
  queuedTouches.clear();
  mouseTravel = std::exchange(queuedMouseTravel, Vec2{0});

  ApplyKeyChanges();
  // The exchange saves the last frame's roles and leaves an empty set to fill. It must follow the
  // key changes and precede RampKeyTilt, which reads the new roles.
  rolesHeldBefore = std::exchange(heldRoles, {});
  for (const std::string& key : heldKeys) {
    if (const auto role = RoleOfKey(key)) heldRoles.set(Bit(*role));
  }
  RampKeyTilt(Time().realDelta);
}

// A key changes at most once a frame and the rest waits, so that no tap is lost in a slow frame.
void Input::ApplyKeyChanges() {
  pressedKeys.clear();
  KeySet changed;
  // Stops at the first key that has already changed in this frame, so the order between keys is
  // kept. With A down, A up, B down in the queue, this frame gets A down, and the next gets A up
  // and B down.
  while (!queuedKeys.empty() && changed.insert(queuedKeys.front().name).second) {
    const KeyChange& change = queuedKeys.front();
    if (change.down) {
      heldKeys.insert(change.name);
      pressedKeys.insert(change.name);
    } else {
      heldKeys.erase(change.name);
    }
    // Comes last because `change` refers to the entry that this destroys.
    queuedKeys.pop_front();
  }
}

void Input::RampKeyTilt(Seconds elapsed) {
  const int side = int{Held(KeyRole::kRight)} - int{Held(KeyRole::kLeft)};
  const float reach = kKeyTiltRate * elapsed;
  // Limits the step, not the tilt, so the tilt stops exactly at its target. At 2.8 g a second, 0.7
  // g takes a quarter of a second from rest, and half a second from full left to full right.
  // Letting go returns it to 0 at the same rate.
  keyTilt += std::clamp(static_cast<float>(side) * fullTilt - keyTilt, -reach, reach);
}

}  // namespace kb
