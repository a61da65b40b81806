// What the HUDs of both free-roam scenes are made of: the driving controls, the popups and the fades.
#pragma once

#include "content/freeroam/front_binding.h"
#include "content/hud/driving_controls.h"

namespace kb::freeroam {

inline constexpr TextStyle kSwitchCaption{.size = 17, .weight = FontWeight::kSemiBold, .lineHeight = 1.2f};

/// A small button that says what it switches, over how it stands; as tall as a round button on any screen.
kit::Node<Button> Switch(kit::Element name, kit::Element state);

template <class Front>
kit::Node<Widget> Gears(HudWidgets& widgets, const Binding<Front>& bind) {
  return kit::Column(
             {bind(kit::IconButton(icons::kPlus, 72).Key(KeyRole::kGearUp), "GearUp", &Front::GearUp),
              bind(kit::IconButton(icons::kMinus, 72).Key(KeyRole::kGearDown), "GearDown", &Front::GearDown)})
      .Bind(widgets.manualGearShiftingParent);
}

/// Has the HUD size setting scale a group about its anchor.
std::function<void(Widget&)> ScaledByHudSize(FreeroamController& controller);

/// Builds the steering and the gauge of `controls`, and the scene's own `groups`, the pedals among them. The
/// HUD size setting scales each about its anchor; `notices` keep their size. Fills in the controller's
/// HudWidgets, ScoreWidgets and PopupWidgets.
void BuildHud(FreeroamController& controller, hud::DrivingControls& controls,
              std::vector<kit::Node<Widget>> groups, kit::Elements notices = {});

}  // namespace kb::freeroam
