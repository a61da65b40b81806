// What the screens of both kinds of parking level are made of.
#pragma once

#include "engine/ui/element.h"
#include "parking/level/level.h"

namespace kb::Parking {

inline constexpr float kButtonWidth = 304;

inline kit::Node<Button> Wide(kit::Node<Button> button) { return button.Width(kButtonWidth); }
/// An icon on a disc, to head a panel.
kit::Node<Image> Badge(const char* icon, Color color);
/// Hidden. It leaves the middle of the screen to the car.
kit::Node<Image> SidePanel(kit::Elements children);
/// Two lines that touches pass through.
kit::Node<Image> Caption(std::string heading, std::string line);
/// The level's title and hint, for its first seconds.
kit::Element Hint(const Level& level);
/// The steering wheel on its side of the screen.
kit::Element SideSign(bool left);

// The button, opening a prepared mail to the publisher.
kit::Node<Button> MailingFeedback(kit::Node<Button> button);
kit::Node<Button> MailingForCode(kit::Node<Button> button);
/// The button, opening the address that has this name in the configuration.
kit::Node<Button> Linking(kit::Node<Button> button, const std::string& target);

}  // namespace kb::Parking
