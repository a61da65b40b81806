// What a run adds to the driving screen: its dashboard, top right, and its boost and hints, top left.
#pragma once

#include "content/freeroam/challenge_screens.h"
#include "engine/ui/element.h"

namespace kb {
struct DashboardWidgets;
}

namespace kb::freeroam {

kit::Node<Image> Dashboard(DashboardWidgets& widgets);
kit::Node<Widget> Boosts(FreeroamController& controller, const ChallengeActions& actions);

}  // namespace kb::freeroam
