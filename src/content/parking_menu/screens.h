// The pieces of the parking menu's screen. Each hands its widgets to the rules when it is built.
#pragma once

#include <string>

#include "content/menu/pages.h"
#include "parking/menu/house_ads.h"
#include "parking/shop/modifications.h"

namespace kb::Parking {

// home_screen.cpp
kit::Element HomePage(MainMenu& menu);
/// Settings, about, free coins and the question before quitting.
kit::Elements HomePanels(MainMenu& menu, ADS& ads);

// mode_screens.cpp
/// The modes, their level lists and what opens over them.
kit::Elements ModePages(MainMenu& menu, ADS& ads);
kit::Element LoadingPage(MainMenu& menu);

// shop_screen.cpp
kit::Element ShowroomPage(MainMenu& menu, Modifications& shop);
kit::Element NotEnoughCoins(MainMenu& menu, Modifications& shop);
kit::Node<Image> Swatch(const Wardrobe& wardrobe, ShopItem item, Vec2 size);

// wheel_screen.cpp
kit::Element WheelButton(MainMenu& menu);
kit::Element WheelPage(MainMenu& menu, const Wardrobe& wardrobe);

// What the pieces share.

/// The button, giving the menu that command.
inline kit::Node<Button> Commanding(kit::Node<Button> button, MainMenu& menu, const std::string& command) {
  return button.OnClick(fmt::format("MainMenu.Buttons({})", command),
                        Calling(Ref(&menu), &MainMenu::Buttons, command));
}

/// The button, calling the menu's method of that name.
template <class... Args>
kit::Node<Button> Bound(kit::Node<Button> button, MainMenu& menu, const std::string& name,
                        void (MainMenu::*method)(Args...), Args... args) {
  std::string handler = "MainMenu." + name;
  ((handler += fmt::format("({})", args)), ...);
  return button.OnClick(handler, Calling(Ref(&menu), method, args...));
}

/// Adds the menu's click to a button whose own handler makes none.
inline kit::Node<Button> Audible(kit::Node<Button> button, MainMenu& menu) {
  return Bound(std::move(button), menu, "btn_sound", &MainMenu::btn_sound);
}

/// The rules watch the back key themselves, so this one does not.
inline kit::Node<Button> BackArrow() {
  return kit::IconButton(icons::kBack).Name("Back").At(anchor::kTopLeft);
}

/// A hidden page that dims the deck.
inline kit::Node<Widget> MenuPage(MainMenu& menu, const std::string& title, kit::Elements content) {
  return TitledPage(title, Commanding(BackArrow(), menu, "back"), std::move(content));
}

/// A hidden message over the whole screen.
inline kit::Node<Image> Notice(const char* icon, const std::string& title, kit::Elements rest) {
  rest.insert(rest.begin(), {kit::Icon(icon, 64).Tint(theme::kCyan), kit::Text(title, theme::kHeading)});
  return kit::Modal(std::move(rest)).Name(title).Hidden();
}

}  // namespace kb::Parking
