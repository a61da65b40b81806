/*
 * Builds the pause menu and the wallet bar for either of two controllers. The shared part is a
 * template over the class that handles the buttons, and the two public overloads supply what
 * differs: the ways out and the contents of the wallet. The menu has two pages in one place, the
 * drive's distances and the settings, each with a tab and a handle by which to switch them.
 */
#include "content/freeroam/pause_screen.h"

#include "content/common/money_chips.h"
#include "content/freeroam/front_binding.h"
#include "freeroam/classic/menu_controller.h"

namespace kb::freeroam {
namespace {

// Above the challenge results, which use 5. The menu and the wallet bar share this value.
constexpr int kOrder = 10;

// Each card adds its unit label to `KMLabels`, so a change of units can reach all of them; the
// figure is empty until written.
kit::Element Distance(HudWidgets& hud, const char* icon, std::string name, Ref<Label>& figure) {
  const auto unit =
      kit::Text("KM").Tint(theme::kMuted).With([&hud](Label& label) { hud.KMLabels.emplace_back(label); });
  return kit::Card({kit::Icon(icon, 48).Tint(theme::kCyan), kit::Text(std::move(name), theme::kButton),
                    kit::Text("", theme::kTitle).Bind(figure), unit})
      .Size(232, 232);
}

// The row passed as `actions` becomes a child of this panel. BuildChallengeScreens finds the panel
// as that row's parent and adds its own page here. The panel starts shown, to match the tab that
// starts selected.
kit::Element General(FreeroamController& c, kit::Element actions) {
  return kit::Panel({
                        kit::Text("This drive", theme::kHeading),
                        kit::Row({Distance(c, icons::kCar, "Driven", c.pauseDriveLabel),
                                  Distance(c, icons::kFlame, "Drifted", c.pauseDriftLabel),
                                  Distance(c, icons::kUp, "Jumped", c.pauseJumpLabel)}),
                        std::move(actions),
                    })
      .Gap(24)
      .Padding(32)
      .FadeIn(0.1f)
      .Bind(c.pauseGeneralParent);
}

// Fixed widths of 160 and 360 line the rows up in columns whatever their captions.
kit::Element Setting(std::string name, kit::Elements controls) {
  return kit::Row({kit::Text(std::move(name)).Width(160), kit::Row(std::move(controls)).Gap(8).Width(360)});
}

// Compiles only for a Front that has every handler named below, so a new setting needs its method
// in both button classes.
template <class Front>
kit::Element Settings(PauseWidgets& w, const Binding<Front>& bind) {
  using Method = Binding<Front>::Method;
  // Grow lets two or three choices fill the same 360 units. The name and the method are separate
  // arguments and nothing checks that they agree, so rename them together.
  const auto choice = [&](const char* text, const char* name, Method method,
                          Ref<Button>& handle) -> kit::Node<Button> {
    return bind(kit::Button(text).Padding(8).Grow(), name, method).Bind(handle);
  };
  // The 0.5 is just the position at building; the saved value has to be set through the handle.
  const auto slider = [&](const char* text, const char* name, Method method, Ref<Slider>& handle) {
    return Setting(text, {bind(kit::Slider(0.5f).Width(360), name, method).Bind(handle)});
  };
  const auto controls = kit::Column({
      Setting("Steering", {choice("Arrows", "ActivateArrowsController", &Front::ActivateArrowsController,
                                  w.arrowsActivateButton),
                           choice("Wheel", "ActivateSteeringController", &Front::ActivateSteeringController,
                                  w.steeringactivateButton),
                           choice("Tilt", "ActivateTiltController", &Front::ActivateTiltController,
                                  w.tiltActivateButton)}),
      Setting("Gears", {choice("Automatic", "AutomaticShiftingButton", &Front::AutomaticShiftingButton,
                               w.EnableAutomaticShiftingButton),
                        choice("Manual", "ManualShiftingButton", &Front::ManualShiftingButton,
                               w.EnableManualShiftingButton)}),
      slider("Arrow sensitivity", "SetArrowSensitivity", &Front::SetArrowSensitivity,
             w.arrowSensitivitySlider),
      slider("Wheel sensitivity", "SetSteeringWheelSensitivity", &Front::SetSteeringWheelSensitivity,
             w.steeringWheelSensitivitySlider),
      slider("Tilt sensitivity", "SetTiltSensitivity", &Front::SetTiltSensitivity, w.tiltSensitivitySlider),
  });
  // Kilometres starts selected because the unit labels start as KM and KPH. The other choices
  // start with none marked.
  const auto view = kit::Column({
      Setting("Units", {choice("Kilometres", "UseKM", &Front::UseKM, w.kmButton).Selected(),
                        choice("Miles", "UseMile", &Front::UseMile, w.mileButton)}),
      slider("Volume", "SetAudioVolume", &Front::SetAudioVolume, w.audioVolumeSlider),
      slider("Camera distance", "SetCameraViewDistance", &Front::SetCameraViewDistance,
             w.cameraViewDistanceSlider),
      slider("Button size", "SetGuiSizeValue", &Front::SetGuiSizeValue, w.guiSizeSlider),
  });
  // Aligned at the top because the columns differ in length, five rows against four. Hidden at
  // first, as the other tab is the selected one.
  return kit::Panel({kit::Row({controls, view}).Gap(48).Align(anchor::kTop)})
      .Padding(32)
      .FadeIn(0.1f)
      .Bind(w.pauseSettingsParent)
      .Hidden();
}

template <class Front>
void BuildPause(FreeroamController& controller, const Binding<Front>& bind, kit::Elements exits,
                kit::Elements wallet) {
  // Added after the caller's exits, so Resume comes last in the row and takes the width they
  // leave.
  exits.push_back(bind(kit::PrimaryButton("Resume", icons::kPlay).Grow(), "PlayGame", &Front::PlayGame));
  const auto tabs =
      kit::Row(
          {
              bind(kit::Button("Paused", icons::kPause), "OpenPauseGeneral", &Front::OpenPauseGeneral)
                  .Selected()
                  .Bind(controller.pauseGeneralTab),
              bind(kit::Button("Settings", icons::kSettings), "OpenPauseSettings", &Front::OpenPauseSettings)
                  .Bind(controller.pauseSettingsTab),
          })
          .At(anchor::kTop);
  // The backdrop comes first, to lie under the menu, and stops touches from reaching the driving
  // controls. The back button has the same key role as the HUD's pause button, so one key both
  // opens and closes the menu.
  kit::Screen(
      "Pause",
      {
          kit::Backdrop(theme::kInk.WithAlpha(0.45f), theme::kScrim)
              .Set(&Widget::blocksTouches, true)
              .FadeIn(0.1f),
          bind(kit::BackButton().Key(KeyRole::kPause), "PlayGame", &Front::PlayGame),
          tabs,
          General(controller, kit::Row(std::move(exits)).Width(kFill).Bind(controller.pauseFreeroamParent)),
          Settings(controller, bind),
      },
      kOrder)
      .Bind(controller.pauseParent)
      .Hidden()
      .Build();
  // A screen of its own with its own handle, so the wallet can be shown without the menu.
  kit::Screen("TopBar", {kit::Row(std::move(wallet)).At(anchor::kTopRight)}, kOrder)
      .Bind(controller.topBarParent)
      .Hidden()
      .Build();
}

}  // namespace

// Handles go to the controller and presses to `front`, which are separate objects here.
void BuildPauseScreen(FreeroamController& controller, GameUI_GamePlay& front) {
  const FrontBinding bind{front};
  BuildPause(
      controller, bind,
      {bind(kit::Button("Main menu", icons::kHome).Width(356), "Back_Garage", &GameUI_GamePlay::Back_Garage)},
      {DiamondChip(controller.diamondLabel), CoinChip(controller.cashLabel)});
}

// One object is both controller and handler here. Two exits of 232 leave Resume the place under
// the third card. The figure bound to `cashLabel` sits in a CashChip, where the other overload
// uses a CoinChip.
void BuildPauseScreen(MenuController& controller) {
  using Rules = MenuController;
  const Binding<Rules> bind{controller};
  BuildPause(
      controller, bind,
      {bind(kit::Button("Garage", icons::kGarage).Width(232), "BackToGarageButton",
            &Rules::BackToGarageButton),
       bind(kit::Button("End drive", icons::kFinish).Width(232), "EndDriveButton", &Rules::EndDriveButton)},
      {bind(kit::IconButton(icons::kCart), "OpenMarket", &Rules::OpenMarket)
           .Bind(controller.openMarketButton),
       DiamondChip(controller.diamondLabel), CashChip(controller.cashLabel)});
}

}  // namespace kb::freeroam
