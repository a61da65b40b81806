// Where positional sound is heard from, and the places that make it echo.
#pragma once

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace kb {

/// The player's ears, usually on the camera. Of several live ones the newest hears; with none, sound is
/// heard from the origin.
class AudioListener : public Component {};

/// A sphere in which the listener hears positional sounds echo.
class AudioReverbZone : public Component {
 public:
  float minDistance = 10;    ///< Metres within which the echo is at full strength.
  float maxDistance = 15;    ///< Metres at which it has faded out.
  Seconds decayTime = 1.8f;  ///< 0.1..20.
};

}  // namespace kb
