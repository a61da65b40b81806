// The showy pieces of titles, rewards and results.
#pragma once

#include <string>

#include "engine/ui/kit.h"

namespace kb {

/// A slanted road sign with a painted kerb under its words, as the logo is.
kit::Node<Image> Sign(kit::Element words, Color kerb = theme::kAmber);
/// A title on a sign that rides on a panel's top edge. Make it the panel's first child.
kit::Element Headline(std::string title, Color kerb = theme::kAmber);
/// Rays that wheel round behind a prize. They take up no room.
kit::Node<Image> Rays(Color color, float radius);
/// An icon on a shining disc.
kit::Node<Image> Medal(const char* icon, Color color, float diameter);
/// Scraps of paper that burst from the middle of the parent each time it is shown.
kit::Element Confetti();

}  // namespace kb
