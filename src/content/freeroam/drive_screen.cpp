#include "content/freeroam/drive_screen.h"

#include "content/freeroam/front_binding.h"
#include "content/freeroam/popups.h"
#include "content/hud/driving_controls.h"
#include "freeroam/hud_scripts.h"

namespace kb::freeroam {
namespace {

using Front = GameUI_GamePlay;

constexpr TextStyle kCaption{.size = 17, .weight = FontWeight::kSemiBold, .lineHeight = 1.2f};

/// The HUD size setting scales it about its anchor.
auto Scaled(HudWidgets& widgets) {
  return [&widgets](Widget& group) {
    group.pivot = group.anchor;
    widgets.guiScalePivots.emplace_back(group);
  };
}

kit::Node<Button> Switch(kit::Element name, kit::Element state) {
  return kit::Tile({std::move(name), std::move(state)}).Padding(4).Gap(2).Size(68, theme::kTouchTarget);
}

kit::Node<Widget> Switches(Menu_GamePlay& controller, const FrontBinding& bind) {
  const auto state = [](Ref<Label>& label) { return kit::Text("", kCaption).Bind(label); };
  return kit::Row({
                      bind(Switch(kit::Icon(icons::kHeadlight, 22), state(controller.txt_light)), "BTN_Light",
                           &Front::BTN_Light),
                      bind(Switch(kit::Text("ABS", kCaption), state(controller.txt_abs)), "BTN_ABS",
                           &Front::BTN_ABS),
                      bind(Switch(kit::Text("ESP", kCaption), state(controller.txt_esp)), "BTN_ESp",
                           &Front::BTN_ESp),
                      bind(Switch(kit::Icon(icons::kFlame, 22), state(controller.driftOnObject)), "BTN_Drift",
                           &Front::BTN_Drift),
                  })
      .Gap(theme::kGap)
      .At(anchor::kTopRight);
}

kit::Node<Widget> Commands(ScoreWidgets& widgets, const FrontBinding& bind) {
  const auto emptying = [&widgets](Image& bar) {
    widgets.doubleDriftSliderDecrease = bar.Owner().Add<SliderDecreaseValueOverTime>();
    widgets.doubleDriftSliderDecrease->slider = widgets.doubleDriftSlider = bar;
  };
  return kit::Row(
             {
                 bind(kit::IconButton(icons::kPause).Key(KeyRole::kPause), "Pause", &Front::Pause),
                 bind(kit::IconButton(icons::kCamera), "BTN_ChangleCam", &Front::BTN_ChangleCam),
                 bind(kit::IconButton(icons::kRestart), "BTN_RestartCar", &Front::BTN_RestartCar),
                 bind(kit::Button("×2", icons::kVideo).Padding(16, 8).Radius(theme::kRound), "DoubleDrift",
                      &Front::DoubleDrift)
                     .Bind(widgets.doubleDriftButton),
                 kit::Chip({kit::Text("×2", theme::kButton), kit::ProgressBar(1).Width(96).With(emptying)})
                     .Bind(widgets.doubleDriftParent)
                     .Hidden(),
             })
      .Gap(theme::kGap)
      .At(anchor::kTopLeft);
}

kit::Node<Widget> Gears(const FrontBinding& bind) {
  return kit::Column(
             {bind(kit::IconButton(icons::kPlus, 72).Key(KeyRole::kGearUp), "GearUp", &Front::GearUp),
              bind(kit::IconButton(icons::kMinus, 72).Key(KeyRole::kGearDown), "GearDown", &Front::GearDown)})
      .At(anchor::kBottomLeft, {0, 288});
}

}  // namespace

void BuildDriveScreen(Menu_GamePlay& controller, GameUI_GamePlay& front) {
  const FrontBinding bind{front};
  const auto scaled = Scaled(controller);
  hud::DrivingControls controls;
  const auto driving =
      kit::Stack({
                     controls.Arrows().With(scaled).Bind(controller.arrowsControllerParent),
                     controls.Wheel().With(scaled).Bind(controller.steeringControllerParent).Hidden(),
                     controls.Tilt().With(scaled).Bind(controller.tiltControllerParent).Hidden(),
                     controls.Pedals().With(scaled),
                     controls.Speedometer().With(scaled),
                     Gears(bind).With(scaled).Bind(controller.manualGearShiftingParent),
                     Commands(controller, bind).With(scaled),
                     Switches(controller, bind).With(scaled),
                 })
          .Fill()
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
  for (Button* button : controller.gamePlayParent->GetAllInChildren<Button>())
    controller.allGamePlayButtons.emplace_back(button);
}

}  // namespace kb::freeroam
