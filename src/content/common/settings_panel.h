// The settings panel that the menu, the race and parking share.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/object.h"

namespace kb {

/// A hidden root object that carries a Settings_Control and a modal screen: show it to open the panel. Its
/// back button calls `Settings_Control.Back_Setting`, and then the given handler if there is one.
Object& BuildSettingsPanel(std::string backName = {}, std::function<void()> back = {});

}  // namespace kb
