// The settings panel that the menu, the race and parking share.
#pragma once

#include <functional>
#include <string>

#include "engine/ui/element.h"

namespace kb {

/// A hidden root object that carries a Settings_Control and a modal screen: show it to open the panel. Its
/// back button calls `Settings_Control.Back_Setting`, and then the given handler if there is one. The extras
/// go below the settings.
Object& BuildSettingsPanel(const std::string& backName = {}, std::function<void()> back = {},
                           kit::Elements extras = {});

/// Ends the game as closing its window does.
kit::Node<Button> QuitButton();

/// One of a pair of options, half as wide as the panel.
kit::Node<Button> SettingChoice(kit::Element sign, const char* text);
// The signs of the two ways to steer.
kit::Element WheelSign();
kit::Element ButtonsSign();

}  // namespace kb
