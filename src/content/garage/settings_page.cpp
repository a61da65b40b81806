// The garage's settings, on a page of their own over the blurred workshop.
#include "content/garage/garage_screens.h"

namespace kb::garage {
namespace {

using theme::kGap;
using Garage = MainGarageManager;
using Method = void (Garage::*)();

constexpr float kWidth = 480;  // Inside a card.

/// `note` stands at the far end of its heading.
kit::Element Setting(const char* icon, const char* name, kit::Elements controls,
                     kit::Element note = kit::Space(0)) {
  // The spacer takes up the spare width, which pushes the note to the right. Without a note, a
  // space of width 0 stands in its place.
  auto heading = kit::Row(
      {kit::Icon(icon).Tint(theme::kCyan), kit::Text(name, theme::kButton), kit::Spacer(), std::move(note)});
  return kit::Panel({heading.Gap(kGap).Size(kWidth, 32),
                     kit::Row(std::move(controls)).Gap(kGap).Size(kWidth, theme::kTouchTarget)})
      .Padding(3 * kGap, 2 * kGap)
      .Gap(2 * kGap);
}

// Six cards, which fill the page's two-column grid as three rows. The controls that show a choice
// are bound to handles in garage.settings, through which they can be reached later.
kit::Elements Settings(Garage& garage) {
  SettingsWidgets& settings = garage.settings;
  // Starting from no width and growing, the buttons of a row share it evenly, however long their
  // texts: three of them split 480 less two gaps. The name just labels the handler, while the
  // method is what gets called, so keep the two in step.
  const auto button = [&](const char* text, const char* name, Method method) {
    return Bound(kit::Button(text).Width(0).Grow(), garage, name, method);
  };
  // The return type is spelt out because a braced list has none to deduce. With 56 at either end,
  // the slider gets 480 - 112 = 368, less two gaps.
  const auto slider = [&](const char* least, const char* most, Ref<Slider>& handle, const char* name,
                          void (Garage::*method)(float)) -> kit::Elements {
    return {kit::Text(least).Tint(theme::kMuted).Width(56),
            kit::Slider().Width(0).Grow().Bind(handle).OnChange(std::string("MainGarageManager.") + name,
                                                                Calling(Ref(&garage), method)),
            kit::Text(most).Tint(theme::kMuted).Centred().Width(56)};
  };
  // KMH is the starting text. Listing the label in KMHLabels puts it within reach of whatever
  // updates that list.
  auto speedUnit =
      kit::Text("KMH").Tint(theme::kMuted).With([&](Label& label) { settings.KMHLabels.push_back(label); });
  // The slots tie buttons to choices: arrows, wheel and tilt are 0, 1 and 2, and so are low,
  // medium and high. Keep the numbers with their buttons if the order on screen changes.
  auto& steering = settings.controllerButtons;
  auto& graphics = settings.graphicsButtons;
  return {
      Setting(
          icons::kWheel, "Steering",
          {button("Arrows", "ActivateArrowsController", &Garage::ActivateArrowsController).Bind(steering[0]),
           button("Wheel", "ActivateSteeringController", &Garage::ActivateSteeringController)
               .Bind(steering[1]),
           button("Tilt", "ActivateTiltController", &Garage::ActivateTiltController).Bind(steering[2])}),
      Setting(icons::kSun, "Graphics",
              {button("Low", "LowGraphics", &Garage::LowGraphics).Bind(graphics[0]),
               button("Medium", "MediumGraphics", &Garage::MediumGraphics).Bind(graphics[1]),
               button("High", "HighGraphics", &Garage::HighGraphics).Bind(graphics[2])}),
      Setting(icons::kCamera, "Driving camera",
              slider("Near", "Far", settings.cameraViewDistanceSlider, "SetCameraViewDistance",
                     &Garage::SetCameraViewDistance)),
      Setting(icons::kSound, "Volume",
              slider("Off", "Full", settings.audioVolumeSlider, "SetAudioVolume", &Garage::SetAudioVolume)),
      Setting(icons::kSpeed, "Units",
              {button("Kilometres", "UseKM", &Garage::UseKM).Bind(settings.unitButtons[0]),
               button("Miles", "UseMile", &Garage::UseMile).Bind(settings.unitButtons[1])},
              speedUnit),
      Setting(icons::kInfo, "Kerbside",
              {button("Follow us", "AskForFollowing", &Garage::AskForFollowing),
               button("Privacy", "OpenPrivacyPolicy", &Garage::OpenPrivacyPolicy)})};
}

}  // namespace

// The backdrop comes first, so it lies under the rest, and it blocks touches so that a tap beside
// the cards does not reach what is behind. The page starts hidden and is bound to settingsParent.
// Its back button calls the front, not the controller.
kit::Element SettingsPage(Garage& garage, GameUI& front) {
  return kit::Stack({kit::Backdrop(kClear, theme::kScrim).Set(&Widget::blocksTouches, true),
                     Title("SETTINGS"),
                     kit::Grid(2, Settings(garage)).Gap(2 * kGap).Offset(0, -2 * kGap).PopIn(),
                     Bound(kit::BackButton(), front, "BackButton", &GameUI::BackButton)})
      .Name("Settings")
      .Floating()
      .Fill()
      .Padding(theme::kScreenMargin)
      .FadeIn(0.1f)
      .Bind(garage.settings.settingsParent)
      .Hidden();
}

}  // namespace kb::garage
