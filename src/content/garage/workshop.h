// The garage's room, its light and the camera that circles the car on show.
#pragma once

#include "engine/render/camera.h"
#include "engine/render/sky.h"
#include "garage/decor/orbit_camera.h"

namespace kb::garage {

/// Keeps the car as wide as the interface expects on any shape of screen, and clear of an open panel.
class WorkshopFraming : public Component {
 public:
  std::vector<Ref<Object>> sidePanels;  ///< Those that take the right of the screen.

  void OnCreate() override { OnFrame(); }
  void OnFrame() override;

 private:
  float aside = 0;
};

struct Workshop {
  Ref<Object> carPosition;  ///< On a solid floor.
  Ref<Camera> camera;
  Ref<WorkshopFraming> framing;
  Ref<Object> screenRatioPivot;
  Ref<CameraRotateAroundObject> orbit;
  Ref<Object> pressArea;  ///< Under every other control.
  Ref<Sky> sky;
};

Workshop BuildWorkshop();

}  // namespace kb::garage
