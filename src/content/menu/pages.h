// The layers and buttons that the menus' screens are made of.
#pragma once

#include <string>

#include "engine/ui/kit.h"

namespace kb {

/// A layer over the whole screen, inside the usual margin.
kit::Node<Widget> Page(std::string name, kit::Elements children);
/// A hidden page that dims the room, with a title beside its back button.
kit::Node<Widget> TitledPage(const std::string& title, kit::Node<Button> back, kit::Elements content);

// The row along the bottom of a main panel.
inline constexpr float kBarHeight = 88;
kit::Node<Button> BarButton(const char* text, const char* icon);
kit::Node<Button> PlayButton();

}  // namespace kb
