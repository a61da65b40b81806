// Backgrounds that keep the view filled: the skyline that travels with the camera, and a picture that covers
// its screen.
#pragma once

#include "engine/ui/image.h"

namespace kb::race {

class FogSkylineMovement : public Component {
 public:
  Ref<Object> cameraTransform;
  Vec3 offset{0};

  void OnAfterFrame() override;
};

/// Scales the image, keeping its shape, until it leaves no part of the canvas bare.
class ImageFitScreen : public Component {
 public:
  Ref<Widget> rectTransformCanvas;
  Ref<Image> image;

  void OnFirstFrame() override;
};

}  // namespace kb::race
