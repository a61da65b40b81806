// How far behind and above a car the camera belongs.
#pragma once

#include "engine/scene/object.h"

namespace kb {

class Vexa_CameraConfig30 : public Component {
 public:
  bool automatic = true;  ///< Works both out from the car's size when created.
  float distance = 10;    ///< m
  float height = 5;       ///< m

  /// Half the longest side of the box round every mesh on and below `object`; 0 without any.
  static float MaxBoundsExtent(Object& object);
  /// Gives both to the scene's follow camera.
  void SetCameraSettings() const;

  void OnCreate() override;
};

}  // namespace kb
