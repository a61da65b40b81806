// The garage's own screens, and what they are made with.
#pragma once

#include "content/common/interface_sounds.h"
#include "engine/ui/kit.h"
#include "garage/panels/buttons.h"

namespace kb::garage {

inline constexpr float kBarHeight = 88;
inline constexpr Color kTileColor = Color::Hex(0x4A5A7A);  ///< Light enough for a tyre to show against.

/// The button with the click sound and that method of the controller, or of its front.
inline kit::Node<Button> Bound(kit::Node<Button> button, MainGarageManager& garage, const char* name,
                               void (MainGarageManager::*method)()) {
  return Clicking(std::move(button), std::string("MainGarageManager.") + name, Calling(Ref(&garage), method));
}
inline kit::Node<Button> Bound(kit::Node<Button> button, GameUI& front, const char* name,
                               void (GameUI::*method)()) {
  return Clicking(std::move(button), std::string("GameUI.") + name, Calling(Ref(&front), method));
}

/// Veils an offer while the garage's cash falls short of its price. A tap on it still opens the market.
void VeilWhileShortOfCash(Control& offer, std::function<int()> price);

/// Beside the back button, however large that is. Its label is bound to `label`, if given.
kit::Node<Widget> Title(const char* text, Ref<Label>* label = nullptr);
/// A label for the unit of distance, which the settings keep up to date.
kit::Node<Label> UnitLabel(MainGarageManager& garage);

/// The top bar and the menus, one of which shows at a time.
kit::Element MainMenu(MainGarageManager& garage, GameUI& front, QuestionMarkButton& help);
kit::Element MapsMenu(MainGarageManager& garage);
kit::Element SettingsPage(MainGarageManager& garage, GameUI& front);
/// Everything modal, on a screen above the rest.
void BuildDialogs(MainGarageManager& garage, GameUI& front, QuestionMarkButton& help);

void DefineMaps(Resources& resources);

}  // namespace kb::garage
