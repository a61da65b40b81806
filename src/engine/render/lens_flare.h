// The glow round a lamp.
#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace kb {

/// Added light that faces the camera, stronger by night. All flares together are one draw call.
class LensFlare : public Component {
 public:
  Color color{1, 1, 1, 1};
  float brightness = 1;
  float size = 0.6f;        ///< Metres across.
  bool directional = true;  ///< Seen only from in front of its object, as a car's lamps are.
};

}  // namespace kb
