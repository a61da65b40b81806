// The anchors and the sound data of a drivable car's template.
#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace kb {

class CarKeeper : public Component {
 public:
  std::string bodyID;  ///< Whose shape the car has, such as "010".
  Ref<Object> hoodCameraTransform, insideCameraTransform;
  Ref<Object> wheelTransforms;  ///< The parent of the wheel models.
  Ref<Object> shadowProjector;  ///< The dark patch on the ground under the car.
  Ref<Object> ledProjector;     ///< The underglow, if the car has one.
  float skidAudioPitch = 1;
  bool updateEnginePitch = false;
  std::vector<float> enginePitch;  ///< The engine's highest pitch, by upgrade level.
};

}  // namespace kb
