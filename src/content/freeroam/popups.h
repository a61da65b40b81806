// What comes and goes over the open world: scores, pickups, prompts and fades.
#pragma once

#include "engine/ui/element.h"

namespace kb {
class FreeroamController;
}

namespace kb::freeroam {

/// Makes a widget fade in, stay and fade out each time it is replayed.
std::function<void(Widget&)> Fleeting(Seconds rise, Seconds stay, Seconds fall, Clock clock = Clock::kGame);
/// A hidden chip, at that offset from the top of the screen, which shows for a moment when replayed.
kit::Node<Image> Notice(kit::Elements content, Vec2 offset, Ref<Object>& handle);

/// To lie among the driving controls, and be hidden with them.
kit::Elements Popups(FreeroamController& controller);
/// To lie over them.
kit::Element Faders(FreeroamController& controller);

}  // namespace kb::freeroam
