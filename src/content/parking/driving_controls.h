// The on-screen controls and the cameras that every parking level has.
#pragma once

#include "engine/ui/element.h"

namespace kb::Parking {

class Gmanager;
class ob;

/// A screen with the steering, the pedals and the gear lever, and then `extras`, which are hidden with them.
Object& BuildDrivingControls(kit::Elements extras);

/// The chase and orbit views, and the touch area that turns the view. Build it before any other screen.
ob& BuildCameras(Gmanager& manager);

}  // namespace kb::Parking
