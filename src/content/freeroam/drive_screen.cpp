/*
 * Puts together the driving screen of the open world from the shared HUD frame and its own groups:
 * pedals, gears, commands and switches. Presses go to GameUI_GamePlay through one binding, while
 * the handles to labels and groups land in Menu_GamePlay.
 */
#include "content/freeroam/drive_screen.h"

#include "content/freeroam/hud_frame.h"
#include "freeroam/hud_scripts.h"

namespace kb::freeroam {
namespace {

using Front = GameUI_GamePlay;

// The second line of each switch starts empty; its label is bound to the controller, through which
// its state is written.
kit::Node<Widget> Switches(Menu_GamePlay& controller, const FrontBinding& bind) {
  const auto state = [](Ref<Label>& label) { return kit::Text("", kSwitchCaption).Bind(label); };
  return kit::Row({
                      bind(Switch(kit::Icon(icons::kHeadlight, 22), state(controller.txt_light)), "BTN_Light",
                           &Front::BTN_Light),
                      bind(Switch(kit::Text("ABS", kSwitchCaption), state(controller.txt_abs)), "BTN_ABS",
                           &Front::BTN_ABS),
                      bind(Switch(kit::Text("ESP", kSwitchCaption), state(controller.txt_esp)), "BTN_ESp",
                           &Front::BTN_ESp),
                      bind(Switch(kit::Icon(icons::kFlame, 22), state(controller.driftOnObject)), "BTN_Drift",
                           &Front::BTN_Drift),
                  })
      .Gap(theme::kGap)
      .At(anchor::kTopRight);
}

// BuildChallengeScreens adds a button to the parent of `restartCarButton`, so that button must
// stay a direct child of this row.
kit::Node<Widget> Commands(DashboardWidgets& widgets, const FrontBinding& bind) {
  return kit::Row({
                      bind(kit::IconButton(icons::kPause).Key(KeyRole::kPause), "Pause", &Front::Pause),
                      bind(kit::IconButton(icons::kCamera), "BTN_ChangleCam", &Front::BTN_ChangleCam),
                      bind(kit::IconButton(icons::kRestart), "BTN_RestartCar", &Front::BTN_RestartCar)
                          .Bind(widgets.restartCarButton),
                  })
      .Gap(theme::kGap)
      .At(anchor::kTopLeft);
}

}  // namespace

void BuildDriveScreen(Menu_GamePlay& controller, GameUI_GamePlay& front) {
  const FrontBinding bind{front};
  hud::DrivingControls controls;
  // `freeroamParent` is the row of switches alone: hiding it clears the top right corner and
  // leaves the pedals, gears and commands up.
  BuildHud(controller, controls,
           {controls.Pedals(), Gears(controller, bind).At(anchor::kBottomLeft, {0, 288}),
            Commands(controller, bind), Switches(controller, bind).Bind(controller.freeroamParent)});
}

}  // namespace kb::freeroam
