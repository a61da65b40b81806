// What the splash and the menu share: a car parked on the seafront late in the afternoon, and the logo.
#pragma once

#include "engine/ui/element.h"

namespace kb {

/// The street, the car, the sky and a drifting camera. The art is generated once a run.
void BuildTitleBackdrop();

/// The game's name, placed over the backdrop's open sky. Make it a child of a screen.
kit::Element TitleLogo();

}  // namespace kb
