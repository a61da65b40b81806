// Keeps a scene supplied with one trailer, since a trailer in tow is destroyed with its car.
#pragma once

#include "engine/scene/resources.h"
#include "vehicle/controller/car_controller.h"
#include "vehicle/trailer/trailer_hitch.h"

namespace kb {

class TrailerBay : public Component {
 public:
  std::string trailerPath;
  Ref<Object> unhitchButton;  ///< Shown while the player tows.

  void Unhitch() {
    if (hitch) hitch->Unhitch();
  }

  void OnFrame() override {
    if (!hitch) hitch = Instantiate(trailerPath)->Get<TrailerHitch>();
    Show(unhitchButton, hitch->Tower() && hitch->Tower()->canControl);
  }

 private:
  Ref<TrailerHitch> hitch;
};

}  // namespace kb
