// The pieces of the menu's screen. Each hands its widgets to the rules when it is built.
#pragma once

#include <string>
#include <vector>

#include "content/common/interface_sounds.h"
#include "content/menu/pages.h"
#include "content/startup/car_catalogue.h"
#include "core/menu/menu_control.h"
#include "engine/ui/kit.h"

namespace kb::menu {

using Cars = std::vector<CatalogueCar>;

/// Hangs over a button that buys the car on show, and says why it will not.
kit::Element Shortfall(Menu_Control& menu, const Cars& cars);
kit::Element Home(Menu_Control& menu, const Cars& cars);
kit::Element Wallet(Menu_Control& menu);
/// The customise and upgrade bars, which lead to the garage.
kit::Element GarageBars(Menu_Control& menu);
kit::Element Shop(Menu_Control& menu, const Cars& cars);
kit::Element Modes(Menu_Control& menu);
kit::Element ParkingLevels(Menu_Control& menu);
kit::Element Loading(Menu_Control& menu);
kit::Element Rating(Menu_Control& menu);

// Each of these is a hidden root object with rules and a screen of its own.
Object& BuildDailyPanel(Menu_Control& menu);
Object& BuildFreeCashPanel(Menu_Control& menu);

// What the pieces share.

/// What stands at the bottom over the banner keeps this far above the screen's margin, in which it lies.
inline constexpr Vec2 kOverBanner{0, theme::kGap};

/// The name and kind of whichever car is on the turntable.
kit::Node<Widget> CarName(Menu_Control& menu, const Cars& cars);

/// The button, calling the menu's method of that name.
inline kit::Node<Button> Bound(kit::Node<Button> button, Menu_Control& menu, const std::string& name,
                               void (Menu_Control::*method)()) {
  return Clicking(std::move(button), "Menu_Control." + name, Calling(Ref(&menu), method));
}

}  // namespace kb::menu
