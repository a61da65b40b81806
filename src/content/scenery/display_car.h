// A car to look at: the full model in its stock colour, with no physics.
#pragma once

#include <string_view>

#include "engine/scene/object.h"

namespace kb {

/// The car of assets/cars/<id>.json, with its front wheels turned right by `steering`.
Object& BuildDisplayCar(std::string_view id, Degrees steering);

}  // namespace kb
