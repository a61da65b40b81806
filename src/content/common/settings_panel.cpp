/*
 * Builds the settings panel and the smaller pieces that other screens can borrow from it.
 * BuildSettingsPanel makes a hidden object with a Settings_Control, binds the switches and
 * steering choices to that component's handles and sends their events to its methods. The caller
 * gets the object back and shows it when needed.
 */
#include "content/common/settings_panel.h"

#include "content/common/fanfare.h"
#include "content/common/interface_sounds.h"
#include "core/scripts/small_scripts.h"
#include "core/settings/settings_control.h"
#include "engine/ui/kit.h"

namespace kb {
namespace {

constexpr int kOrder = 40;
constexpr float kWidth = 480;

// The toggle has no text of its own. Its icon and caption float 24 units in from the left, over
// the toggle's full width, and take up no room in its layout.
kit::Element Switch(const char* text, const char* icon, Ref<Toggle>& toggle, const std::string& handlerName,
                    Handlers<bool>::Function handler) {
  return kit::Toggle("")
      .Name(text)
      .Size(kWidth, 72)
      .Tint(theme::kRaised)
      .Radius(theme::kCornerRadius)
      .Children({kit::Row({kit::Icon(icon).Tint(theme::kMuted), kit::Text(text, theme::kButton)})
                     .Floating()
                     .At(anchor::kLeft, {24, 0})})
      .Padding(24, 0)
      .Bind(toggle)
      .OnChange(handlerName, std::move(handler))
      .OnClick("Audio_Control.PLaySoundButton", PlayClick);
}

}  // namespace

// A rim 64 across, a crossbar, a lower spoke and a hub. The spoke is 28 long and moved down by 14,
// so it runs from the centre towards the rim.
kit::Element WheelSign() {
  return kit::Stack({kit::Box(theme::kText, theme::kRound).Size(64, 64).Set(&Image::ringWidth, 7),
                     kit::Box(theme::kText).Size(56, 8), kit::Box(theme::kText).Size(8, 28).Offset(0, -14),
                     kit::Box(theme::kText, theme::kRound).Size(20, 20)});
}

// The height of 64 matches the wheel sign, so the two choices line up.
kit::Element ButtonsSign() {
  const auto key = [](const char* icon) {
    return kit::Box(theme::kText, 12).Size(52, 52).Children({kit::Icon(icon, 44).Tint(theme::kInk)});
  };
  return kit::Row({key(icons::kLeft), key(icons::kRight)}).Gap(8).Height(64);
}

kit::Node<Button> SettingChoice(kit::Element sign, const char* text) {
  return kit::Tile({std::move(sign), kit::Text(text, theme::kButton)})
      .Name(text)
      .Width(kWidth / 2 - theme::kGap);
}

kit::Node<Button> QuitButton() {
  return kit::Button("Quit game", icons::kPower)
      .Name("Quit game")
      .Width(kWidth)
      .OnClick("Audio_Control.PLaySoundButton", PlayClick)
      .With([](Button& button) {
        // The component is added to the button's own object, so the handler can only be attached
        // once that object exists.
        const Ref<QuitGameButton> quit = button.Owner().Add<QuitGameButton>();
        button.onClick.Add("QuitGameButton.OnClick", Calling(quit, &QuitGameButton::OnClick));
      });
}

// The panel is switched off before anything is added to it, so it does not show until the caller
// activates it.
Object& BuildSettingsPanel(const std::string& backName, std::function<void()> back, kit::Elements extras) {
  Object& panel = NewObject("Settings");
  panel.SetActive(false);
  const Ref<Settings_Control> rules = panel.Add<Settings_Control>();

  auto backButton = Clicking(kit::BackButton(), "Settings_Control.Back_Setting",
                             Calling(rules, &Settings_Control::Back_Setting));
  // An empty handler is not added, so the button then has only Back_Setting and the click sound.
  if (back) backButton.OnClick(backName, std::move(back));
  auto switches =
      kit::Column({
                      Switch("Music", icons::kMusic, rules->music, "Settings_Control.Btn_Music",
                             Calling(rules, &Settings_Control::Btn_Music)),
                      Switch("Sound effects", icons::kSound, rules->effect, "Settings_Control.Btn_Effect",
                             Calling(rules, &Settings_Control::Btn_Effect)),
                  })
          .Gap(theme::kGap);
  auto steering = kit::Row({
      Clicking(SettingChoice(WheelSign(), "Wheel").Bind(rules->steering), "Settings_Control.Btn_Steering",
               Calling(rules, &Settings_Control::Btn_Steering)),
      Clicking(SettingChoice(ButtonsSign(), "Buttons").Bind(rules->tappping), "Settings_Control.Btn_Tapping",
               Calling(rules, &Settings_Control::Btn_Tapping)),
  });
  // The title has to stay first, and the caller's extras are moved in after the steering row.
  kit::Elements modal{Headline("Settings"), switches,
                      kit::Column({kit::Text("Steering when parking").Tint(theme::kMuted), steering})};
  for (kit::Element& extra : extras) modal.push_back(std::move(extra));
  // The back button is a sibling of the modal, so it is laid out on the screen and not among the
  // settings.
  kit::Screen("SettingsScreen", {kit::Modal(std::move(modal)), backButton}, kOrder).Build(panel);
  return panel;
}

}  // namespace kb
