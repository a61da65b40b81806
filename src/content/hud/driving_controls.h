// The controls of the career's car, wired to it and anchored in the bottom corners of a screen:
//
//   hud::DrivingControls controls;
//   kit::Screen("Hud", {controls.Arrows(), controls.Pedals(), controls.Speedometer()}).Build();
//
// The handles are filled when the screen is built.
#pragma once

#include "content/hud/control_faces.h"
#include "vehicle/controls/touch_controls.h"

namespace kb::hud {

// The same arrangements, for faces that are wired to other rules.
kit::Node<Widget> PedalBox(kit::Node<Button> gas, kit::Node<Button> brake, kit::Node<Button> handbrake,
                           std::optional<kit::Node<Button>> booster);
kit::Node<Widget> ArrowPair(kit::Node<Button> left, kit::Node<Button> right);
kit::Node<Widget> TiltHint();
/// Keeps the booster's ring as full as the tank of the player's car.
void FollowTank(Image& tank);

struct DrivingControls {
  Ref<GasButton> gas;
  Ref<HandBrakeButton> handbrake;
  Ref<ArrowsControlButton> left, right;
  Ref<SteeringWheel> wheel;
  Ref<Image> tank;  ///< It follows the car's booster by itself.
  Ref<Gauge> gauge;

  /// Gas, brake, handbrake and booster: 264 wide and 308 high, at the bottom right.
  kit::Node<Widget> Pedals(bool withBooster = true);
  /// The booster alone, for a screen that places it apart.
  kit::Node<Button> BoosterButton();
  // The three ways of steering, at the bottom left. Show one at a time.
  kit::Node<Widget> Arrows();
  kit::Node<Widget> Wheel();
  kit::Node<Widget> Tilt();
  /// Left of the pedals. It follows the car by itself, in the player's units.
  kit::Node<Gauge> Speedometer();
};

}  // namespace kb::hud
