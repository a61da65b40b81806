// Finds the controls that a script names.
#pragma once

#include <string>

#include "engine/ui/interface.h"

namespace kb::playtest {

/// Such as "control 'Play' is covered by Scrim".
std::string DescribeControl(const std::string& name, const ControlInfo& found);

/// Fails, saying why, unless a finger can use it.
ControlInfo ReachableControl(const std::string& name);

/// The pixel at which to touch a control, or the one written as "@X,Y".
Vec2 PlaceOf(const std::string& name);

}  // namespace kb::playtest
