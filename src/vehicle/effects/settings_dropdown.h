// Opens the dropdown on its object at the steering scheme or the handling that the vehicle settings hold.
#pragma once

#include "engine/scene/object.h"
#include "engine/ui/dropdown.h"
#include "vehicle/settings.h"

namespace kb {

class Vexa_Useless30 : public Component {
 public:
  enum class Useless { Controller, Behavior };

  Useless useless = Useless::Controller;  ///< Which of the two it shows.

  void OnCreate() override {
    const Vexa_Settings30& settings = Vexa_Settings30::Instance();
    // The schemes are listed as buttons, tilt, wheel.
    const int scheme = settings.useSteeringWheelForSteering   ? 2
                       : settings.useAccelerometerForSteering ? 1
                                                              : 0;
    Owner().Get<Dropdown>()->SetValue(useless == Useless::Behavior ? static_cast<int>(settings.behaviorType)
                                                                   : scheme);
  }
};

}  // namespace kb
