// The screen of a level of the parking menu's modes, wired to its manager.
#pragma once

#include <string>

#include "engine/ui/element.h"
#include "parking/level/level.h"

namespace kb::Parking {

class Gmanager;
class ViewBlend;

/// The driving controls, with the buttons, labels and tutorials that come and go with them.
void BuildModeHud(Gmanager& manager, ViewBlend& view, const Level& level);
/// Everything that interrupts or ends the driving. Build it after the HUD.
void BuildModePanels(Gmanager& manager, const Level& level);
/// Those of the panels that announce a bonus, a car or a mode.
kit::Elements Milestones(Gmanager& manager);

/// The button, calling the manager's operation of that name.
kit::Node<Button> Operation(kit::Node<Button> button, Gmanager& manager, const char* name,
                            void (Gmanager::*operation)());
/// The button, passing that text to the manager's dispatcher.
kit::Node<Button> Command(kit::Node<Button> button, Gmanager& manager, std::string command);

}  // namespace kb::Parking
