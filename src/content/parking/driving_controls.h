// The on-screen controls and the cameras that every parking level has.
#pragma once

#include "engine/ui/element.h"

namespace kb::Parking {

class Gmanager;
class ViewBlend;

/// D, N and R; or the parking menu's D and R, whose controls also follow that menu's drive side.
enum class LeverKind { kThreeWay, kTwoWay };

/// From the bottom of the screen's margin to the lever's foot.
inline constexpr float kLeverHeight = 216;

/// A screen with the steering, the pedals and the gear lever, and then `extras`, which are hidden with them.
Object& BuildDrivingControls(Gmanager& manager, LeverKind leverKind, kit::Elements extras);
/// Hidden, at the top of the screen.
kit::Node<Image> Mirror();

/// The chase and orbit views, and the touch area that turns the view. Build it before any other screen.
ViewBlend& BuildCameras(Gmanager& manager);

}  // namespace kb::Parking
