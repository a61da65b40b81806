// What comes and goes over the open world: scores, pickups, prompts and fades.
#pragma once

#include "engine/ui/element.h"

namespace kb {
class FreeroamController;
}

namespace kb::freeroam {

/// To lie among the driving controls, and be hidden with them.
kit::Elements Popups(FreeroamController& controller);
/// To lie over them.
kit::Element Faders(FreeroamController& controller);

}  // namespace kb::freeroam
