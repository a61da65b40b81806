// What the game knows of the device it runs on, and what it asks of it.
#pragma once

#include <string>
#include <utility>

#include "engine/scene/system.h"
#include "engine/scene/time.h"

namespace kb {

/// The game states its wishes here; the platform looks at them after every frame.
class Device : public System {
 public:
  explicit Device(std::string version = {}) : version(std::move(version)) {}

  /// The application's version, such as "1.0.0".
  const std::string& Version() const { return version; }

  /// Asks for the application to end, in the ordinary way, once this frame is over.
  void RequestQuit() { quitRequested = true; }
  void CancelQuit() { quitRequested = false; }
  bool QuitRequested() const { return quitRequested; }

  /// Asks for a short buzz. A desktop has no motor, and only counts them.
  void Vibrate() { ++vibrations; }

  int vibrations = 0;
  std::string uniqueId = "local";  ///< Tells this device from others in analytics.
  bool networkReachable = true;
  bool keepScreenAwake = false;
  bool cursorVisible = true;
  int targetFrameRate = kFramesPerSecond;

 private:
  std::string version;
  bool quitRequested = false;
};

}  // namespace kb
