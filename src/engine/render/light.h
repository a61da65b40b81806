// A lamp. The sun belongs to the Sky.
#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace kb {

enum class LightType { kPoint, kSpot };

/// Casts no shadow. A camera uses the few lamps in view that are nearest to it.
class Light : public Component {
 public:
  LightType type = LightType::kPoint;
  Color color{1, 1, 1, 1};
  float intensity = 1;   ///< At 1, about as bright close up as the noon sun.
  float range = 10;      ///< Metres at which it has faded to nothing.
  float spotAngle = 60;  ///< The whole cone round the object's forward axis, in degrees.
  bool shines = true;    ///< When off it lights nothing, and only holds its values for glass and flares.
};

}  // namespace kb
