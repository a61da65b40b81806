// Makes the camera on its object a car's rear-view mirror, which is drawn only while the car can be driven.
#pragma once

#include "engine/render/camera.h"
#include "vehicle/controller/car_controller.h"

namespace kb {

class Vexa_Mirror30 : public Component {
 public:
  Ref<Object> picture;  ///< What shows its view, if anything; shown only while it is drawn.

  void OnFirstFrame() override {
    cam = Owner().Get<Camera>();
    cam->mirrored = true;
    carController = Owner().GetInParents<Vexa_CarControllerV30>();
  }

  void OnFrame() override {
    if (carController) cam->SetEnabled(carController->canControl);
    if (picture) Show(picture, cam->Enabled());
  }

 private:
  Ref<Camera> cam;
  Ref<Vexa_CarControllerV30> carController;
};

}  // namespace kb
