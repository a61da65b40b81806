// What a scene lays out for computer drivers: a route, and the places where they slow down.
#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace kb {

class Vexa_AIWaypointsContainer30 : public Component {
 public:
  std::vector<Ref<Object>> waypoints;  ///< In order; the last leads back to the first.
};

/// On a trigger volume. Zones must not overlap, since leaving any of them ends the limit.
class Vexa_AIBrakeZone30 : public Component {
 public:
  float targetSpeed = 50;  ///< km/h; 0 is a full stop.
};

}  // namespace kb
