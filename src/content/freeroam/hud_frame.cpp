/*
 * Builds the HUD common to both free-roam scenes as one screen, then copies the handles gathered
 * in `controls` to the controller. The copying has to follow Build, which creates the widgets
 * behind those handles.
 */
#include "content/freeroam/hud_frame.h"

#include "content/freeroam/popups.h"

namespace kb::freeroam {

kit::Node<Button> Switch(kit::Element name, kit::Element state) {
  return kit::Tile({std::move(name), std::move(state)})
      .Padding(4)
      .Gap(2)
      .Size(68, theme::kTouchTarget)
      .Set(&Widget::leastPixels, theme::kTouchTarget);
}

// With the pivot on the anchor, a group in a corner grows away from it and stays on screen. The
// lambda keeps a reference to the controller, and adds an entry each time it is applied.
std::function<void(Widget&)> ScaledByHudSize(FreeroamController& controller) {
  return [&controller](Widget& group) {
    group.pivot = group.anchor;
    controller.guiScalePivots.emplace_back(group);
  };
}

void BuildHud(FreeroamController& controller, hud::DrivingControls& controls,
              std::vector<kit::Node<Widget>> groups, kit::Elements notices) {
  const auto scaled = ScaledByHudSize(controller);
  // Arrows start shown, wheel and tilt hidden: three ways to steer, of which one is up at first.
  kit::Elements parts{
      controls.Arrows().With(scaled).Bind(controller.arrowsControllerParent),
      controls.Wheel().With(scaled).Bind(controller.steeringControllerParent).Hidden(),
      controls.Tilt().With(scaled).Bind(controller.tiltControllerParent).Hidden(),
      controls.Speedometer().With(scaled),
  };
  for (kit::Node<Widget>& group : groups) parts.push_back(group.With(scaled));
  const auto driving = kit::Stack(std::move(parts))
                           .Fill()
                           .Children(std::move(notices))
                           .Children(Popups(controller))
                           .Bind(controller.gamePlayParent);
  kit::Screen("Hud", {driving, Faders(controller)}).Build();

  controller.gasButton = controls.gas;
  controller.handBrakeButton = controls.handbrake;
  controller.leftButton = controls.left;
  controller.rightButton = controls.right;
  controller.steeringWheelController = controls.wheel;
  controller.speedLabel = controls.gauge->speedLabel;
  controller.gearLabel = controls.gauge->gearLabel;
  controller.KMHLabels.push_back(controls.gauge->unitLabel);
  // Collects the buttons that exist at this point. Those that BuildChallengeScreens adds under the
  // same parent later are not in the list.
  for (Button* button : controller.gamePlayParent->GetAllInChildren<Button>())
    controller.allGamePlayButtons.emplace_back(button);
}

}  // namespace kb::freeroam
