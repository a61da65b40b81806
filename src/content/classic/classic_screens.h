// The screens that only the classic map has. Each fills in the controller's handles to its widgets.
#pragma once

#include "content/freeroam/front_binding.h"
#include "freeroam/classic/menu_controller.h"

namespace kb::classic {

using Binding = freeroam::Binding<MenuController>;

void BuildHud(MenuController& controller);
/// The map gets its cursors from the challenges that are in the world when it is first opened.
void BuildMap(MenuController& controller);
/// The stake panel, the results of a drive and the fade out of the scene.
void BuildPanels(MenuController& controller);

}  // namespace kb::classic
