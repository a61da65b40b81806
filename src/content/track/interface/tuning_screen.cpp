// The customizer: four menus down the right of the screen, beside the car, which a drag turns.
#include "content/common/interface_sounds.h"
#include "content/track/interface/parts.h"
#include "engine/services/toasts.h"
#include "vehicle/dashboard/dashboard_displays.h"
#include "vehicle/tuning/customizer.h"
#include "vehicle/wheel/changable_wheels.h"

namespace kb::track {
namespace {

using theme::kGap;
using Rules = Vexa_CustomizerExample30;

// The tabs, the stack of menus and the row of actions share this width, so that the three line up
// as one column along the right edge.
constexpr float kWidth = 544;
constexpr TextStyle kName{.size = 18, .weight = FontWeight::kSemiBold};
constexpr TextStyle kValue{.size = 14, .weight = FontWeight::kSemiBold, .evenFigures = true};

// The limits and step of a slider. The decimals concern only the figure shown and have to suit the
// step: 0.05 needs two, 0.5 needs one and 1000 needs none, or neighbouring positions would read
// the same.
struct Range {
  float low, high, step;
  int decimals;
};

constexpr Range kCamber{-10, 10, 0.5f, 1}, kTravel{0.02f, 0.4f, 0.01f, 2}, kShare{0, 1, 0.05f, 2};
constexpr Range kSpring{10'000, 100'000, 1000, 0}, kDamper{1000, 10'000, 100, 0};
constexpr Range kRideHeight{0.1f, 0.9f, 0.05f, 2}, kShiftPoint{0.5f, 0.95f, 0.01f, 2},
    kClutch{0.1f, 0.9f, 0.05f, 2};

// Gives a control's handler a name to go with its function: "SetABS" becomes
// "Vexa_CustomizerExample30.SetABS".
std::string Handler(std::string_view method) { return "Vexa_CustomizerExample30." + std::string(method); }

/// A method of the rules, with the name by which its control is known.
#define HANDLER(method) Handler(#method), Calling(Ref(&rules), &Rules::method)

// The caption and the figure are children of the slider itself, at its two upper corners. The
// range is captured by value because the wheel catalogue passes a temporary one, which is gone by
// the time the label is built.
kit::Node<Slider> ValueSlider(const Range& range, const char* caption = "") {
  auto value = kit::Text("", kValue).At(anchor::kTopRight, {-kGap, 2}).With([range](Label& label) {
    label.Owner().Add<Vexa_UISliderTextReader30>().decimals = range.decimals;
  });
  return kit::Slider(range.low, range.low, range.high, range.step)
      .Width(kFill)
      .Children({Caption(caption).At(anchor::kTopLeft, {kGap, 2}), value});
}

// Restyles the label that the toggle brings along, so the toggle must have a child called "Text"
// that holds a Label. That child exists only once the toggle is built, hence the callback.
kit::Node<Toggle> Switch(const char* name) {
  return kit::Toggle(name).Width(kFill).Padding(kGap, 0).With(
      [](Toggle& toggle) { toggle.Owner().Find("Text")->Get<Label>()->style = kName; });
}

kit::Element Line(kit::Elements children) { return kit::Row(std::move(children)).Width(kFill); }

// Puts the name in front of the controls at a fixed width of 96, so that the controls of
// successive rows start at the same place whatever the length of their names.
kit::Element Named(const char* name, kit::Elements controls) {
  controls.insert(controls.begin(), kit::Text(name, kName).Width(96));
  return kit::Row(std::move(controls)).Gap(kGap).Width(kFill);
}

// A menu starts hidden, since the four lie on top of one another in one stack. The caller binds it
// to a field of the rules, through which its tab later opens it.
kit::Node<Image> Menu(kit::Elements lines) {
  return kit::Panel(std::move(lines))
      .Padding(2 * kGap)
      .Gap(kGap)
      .Width(kFill)
      .At(anchor::kTop)
      .FadeIn()
      .Hidden();
}

// Makes a screen of its own for one number field. The keys hold a Ref to the field and call its
// Type, Erase, Cancel and Confirm, so the keypad keeps no text itself. Its draft label and the
// screen are bound back into the field, which can then reach both.
kit::Element KeypadOf(InputField& field, const std::string& title) {
  constexpr int kOrder = 50;
  const Ref<InputField> owner = field;
  kit::Elements keys;
  // Eleven characters and the erase key after them make twelve keys, which fill four rows of
  // three. The last row reads point, zero, erase. Another key would start a fifth row.
  for (const char digit : std::string_view("123456789.0")) {
    const std::string text(1, digit);
    keys.push_back(Clicking(kit::Button(text).Width(104), "InputField.Type(" + text + ")",
                            Calling(owner, &InputField::Type, digit)));
  }
  keys.push_back(Clicking(kit::Button("", icons::kErase).Width(104), "InputField.Erase",
                          Calling(owner, &InputField::Erase)));
  auto cancel = Clicking(kit::Button("Cancel").Key(KeyRole::kBack), "InputField.Cancel",
                         Calling(owner, &InputField::Cancel));
  auto confirm =
      Clicking(kit::PrimaryButton("OK"), "InputField.Confirm", Calling(owner, &InputField::Confirm));
  auto modal =
      kit::Modal({kit::Column({kit::Text(title).Tint(theme::kMuted),
                               kit::Text("", theme::kTitle).Height(56).Bind(field.draftLabel)})
                      .Gap(0),
                  kit::Grid(3, keys).Gap(kGap), kit::Row({cancel.Width(160), confirm.Width(160)}).Gap(kGap)});
  return kit::Screen("Keypad", {modal}, kOrder).Bind(field.keypad).Hidden();
}

kit::Element Captioned(const char* caption, kit::Element control) {
  return kit::Column({Caption(caption), std::move(control)}).Gap(4).Width(kFill);
}

// A field for a typed number, with its caption above. The handler hangs on the end of an edit and
// not on the keys, so half-typed numbers such as the 2 of 250 are not passed to the rules. The
// handle is a field of the rules and has to outlive the build, which writes the control into it.
kit::Element NumberField(const char* caption, Ref<InputField>& handle, const std::string& name,
                         Handlers<>::Function handler) {
  auto field = kit::Node<InputField>(caption)
                   .Size(kFill, theme::kTouchTarget)
                   .Tint(theme::kInk)
                   .Border(2, theme::kTrack)
                   .Radius(theme::kCornerRadius)
                   .On(&InputField::onEndEdit, name, std::move(handler))
                   .Bind(handle)
                   .With([caption](InputField& built) {
                     // The text and the keypad are built here because they bind to members of the
                     // finished InputField, which does not exist while the element is only being
                     // described.
                     kit::Text("", theme::kButton).Bind(built.caption).Build(built.Owner());
                     KeypadOf(built, caption).Build(built.Owner());
                   });
  return Captioned(caption, field);
}

// Pairs a front and a rear slider for the settings of the axles. Binding puts the sliders into
// fields of the rules, so that the rules can reach them as well as hear from them. The catalogue
// slider alone is not bound and only reports its changes. This menu undoes the hiding done by
// Menu, so it is the one open at first.
kit::Element WheelsMenu(Rules& rules) {
  const auto front = [](const Range& range) { return ValueSlider(range, "Front"); };
  const auto rear = [](const Range& range) { return ValueSlider(range, "Rear"); };
  // The slider's value is an index into the catalogue: eight wheels give positions 0 to 7. The
  // catalogue must therefore exist, and hold at least one wheel, before this screen is described.
  const auto lastWheel = static_cast<float>(Vexa_ChangableWheels30::Instance()->wheels.size() - 1);
  return Menu({
                  Named("Wheel", {ValueSlider({0, lastWheel, 1, 0}, "Catalogue")
                                      .OnChange(HANDLER(ChangeWheelsBySlider))}),
                  Named("Camber",
                        {front(kCamber).Bind(rules.frontCamber).OnChange(HANDLER(SetFrontCambersBySlider)),
                         rear(kCamber).Bind(rules.rearCamber).OnChange(HANDLER(SetRearCambersBySlider))}),
                  Named("Height", {front(kRideHeight)
                                       .Bind(rules.frontSuspensionTargets)
                                       .OnChange(HANDLER(SetFrontSuspensionTargetsBySlider)),
                                   rear(kRideHeight)
                                       .Bind(rules.rearSuspensionTargets)
                                       .OnChange(HANDLER(SetRearSuspensionTargetsBySlider))}),
                  Named("Travel", {front(kTravel)
                                       .Bind(rules.frontSuspensionDistances)
                                       .OnChange(HANDLER(SetFrontSuspensionDistancesBySlider)),
                                   rear(kTravel)
                                       .Bind(rules.rearSuspensionDistances)
                                       .OnChange(HANDLER(SetRearSuspensionDistancesBySlider))}),
                  Named("Springs", {front(kSpring)
                                        .Bind(rules.frontSuspensionSprings)
                                        .OnChange(HANDLER(SetFrontSuspensionsSpringForceBySlider)),
                                    rear(kSpring)
                                        .Bind(rules.rearSuspensionSprings)
                                        .OnChange(HANDLER(SetRearSuspensionsSpringForceBySlider))}),
                  Named("Dampers", {front(kDamper)
                                        .Bind(rules.frontSuspensionDampers)
                                        .OnChange(HANDLER(SetFrontSuspensionsSpringDamperBySlider)),
                                    rear(kDamper)
                                        .Bind(rules.rearSuspensionDampers)
                                        .OnChange(HANDLER(SetRearSuspensionsSpringDamperBySlider))}),
              })
      .Hidden(false)
      .Bind(rules.wheelsMenu);
}

// Top speed, torque and brakes are typed on the keypad, and this menu sets no limits for them. The
// shift point and the clutch slip are sliders and stay within their ranges.
kit::Element EngineMenu(Rules& rules) {
  auto drivetrain = kit::Dropdown({"FWD", "RWD", "AWD", "BIASED"}).Width(kFill).Bind(rules.drivetrainMode);
  return Menu({
                  kit::Row(
                      {NumberField("Top speed", rules.maxSpeed, HANDLER(SetMaximumSpeedByInputField)),
                       NumberField("Torque", rules.maxTorque, HANDLER(SetMaximumTorqueByInputField)),
                       NumberField("Brakes", rules.maxBrake, HANDLER(SetMaximumBrakeByInputField)),
                       Captioned("Drive", drivetrain.Gap(0).OnChange(HANDLER(SetDriveTrainModeByDropdown)))})
                      .Gap(kGap)
                      .Width(kFill),
                  kit::Space(kGap),
                  Line({ValueSlider(kShiftPoint, "Shift point")
                            .Bind(rules.gearShiftingThreshold)
                            .OnChange(HANDLER(SetGearShiftingThresholdBySlider)),
                        ValueSlider(kClutch, "Clutch slip")
                            .Bind(rules.clutchThreshold)
                            .OnChange(HANDLER(SetClutchThresholdBySlider))}),
                  Line({Switch("Automatic").Bind(rules.transmission).OnChange(HANDLER(SetTransmission)),
                        Switch("Clutch margin")
                            .Bind(rules.clutchMargin)
                            .OnChange(HANDLER(SetClutchMarginByToggle))}),
                  Line({Switch("Booster").Bind(rules.NOS).OnChange(HANDLER(SetNOSByToggle)),
                        Switch("Turbo").Bind(rules.turbo).OnChange(HANDLER(SetTurboByToggle))}),
                  Line({Switch("Rev limiter").Bind(rules.revLimiter).OnChange(HANDLER(SetRevLimiterByToggle)),
                        Switch("Exhaust flame")
                            .Bind(rules.exhaustFlame)
                            .OnChange(HANDLER(SetExhaustFlameByToggle))}),
              })
      .Bind(rules.configurationMenu);
}

// The switches stand in pairs, and the strength of the steering helper has a full row below them.
// It runs from 0 to 1 in steps of 0.05, which makes 21 positions.
kit::Element AidsMenu(Rules& rules) {
  return Menu({
                  Line({Switch("ABS").Bind(rules.ABS).OnChange(HANDLER(SetABS)),
                        Switch("Counter-steer")
                            .Bind(rules.counterSteering)
                            .OnChange(HANDLER(SetCounterSteeringByToggle))}),
                  Line({Switch("ESP").Bind(rules.ESP).OnChange(HANDLER(SetESP)),
                        Switch("Gentle turn-in")
                            .Bind(rules.steeringSensitivity)
                            .OnChange(HANDLER(SetSteeringSensitivityByToggle))}),
                  Line({Switch("TCS").Bind(rules.TCS).OnChange(HANDLER(SetTCS)),
                        Switch("Steering helper").Bind(rules.SH).OnChange(HANDLER(SetSH))}),
                  ValueSlider(kShare, "Steering helper's strength")
                      .Bind(rules.SHStrength)
                      .OnChange(HANDLER(SetSHStrength)),
              })
      .Bind(rules.steeringAssistancesMenu);
}

/// Shows the colour of the picker above it.
class Swatch : public Component {
 public:
  // Copies the colour every frame, so the swatch follows the picker whether a slider or other code
  // changed it. It needs an Image on its own object and a picker on that object or above it.
  void OnFrame() override {
    Owner().Get<Image>()->color = Owner().GetInParents<ColorPickerBySliders30>()->color;
  }
};

// Builds a colour picker with its name, swatch and sliders in one column. The lambda runs after
// this function has returned, so it copies the name, the handler's name and the function. The
// handle is taken by reference, because the picker must be written into the field of the rules.
kit::Element Picker(const char* name, Ref<ColorPickerBySliders30>& handle, const std::string& handlerName,
                    const std::function<void()>& changed) {
  return kit::Column().Gap(0).Width(kFill).With([=, &handle](Widget& column) {
    // The picker goes onto the column first: the swatch looks for it among its parents, and the
    // sliders below are given the addresses of its members.
    auto& picker = column.Owner().Add<ColorPickerBySliders30>();
    handle = picker;
    auto swatch =
        kit::Box(kWhite, theme::kRound).Size(60, 32).With([](Image& image) { image.Owner().Add<Swatch>(); });
    kit::Row({kit::Text(name, kName), kit::Spacer(), swatch})
        .Padding(kGap)
        .Width(kFill)
        .Build(column.Owner());
    // Red, green and blue are written into the picker's own three fields, in this order, and they
    // share one handler.
    ColorSliders({&picker.redSlider, &picker.greenSlider, &picker.blueSlider}, handlerName, changed)
        .Build(column.Owner());
  });
}

kit::Element ColoursMenu(Rules& rules) {
  return Menu(
             {
                 Line({Picker("Tyre smoke", rules.smokeColor, HANDLER(SetSmokeColorByColorPicker)),
                       Picker("Head lights", rules.headlightColor, HANDLER(SetHeadlightColorByColorPicker))}),
                 Line({Switch("Show smoke")
                           .Bind(rules.previewSmoke)
                           .OnChange(HANDLER(TogglePreviewSmokeByToggle)),
                       Switch("Show flames")
                           .Bind(rules.previewFlame)
                           .OnChange(HANDLER(TogglePreviewExhaustFlameByToggle))}),
             })
      .Bind(rules.colorsMenu);
}

/// Rings its button while a menu is open.
class TabLight : public Component {
 public:
  Ref<Object> menu;

  // Asks the menu itself every frame instead of remembering clicks, so the ring stays right when
  // the rules open or close a menu without its tab.
  void OnFrame() override { Owner().Get<Button>()->selected = menu->ActiveSelf(); }
};

// Copies the reference to the menu, both for the click and for the light. The menu must be bound
// by then, as a copy made earlier would stay empty. What happens to the menu that was open before
// is left to OpenMenu.
kit::Element Tab(Rules& rules, const char* icon, const std::string& name, const Ref<Object>& menu) {
  return Clicking(Tool(icon, name).Width(kFill), Handler("OpenMenu(" + name + ")"),
                  Calling(Ref(&rules), &Rules::OpenMenu, menu))
      .With([menu](Button& tab) { tab.Owner().Add<TabLight>().menu = menu; });
}

// Reads the four menu fields of the rules at the moment of the call. That is why the screen calls
// it from its own callback and does not list it among its children, where the fields would still
// be unset.
kit::Element Tabs(Rules& rules) {
  return kit::Row({Tab(rules, icons::kWheel, "Wheels", rules.wheelsMenu),
                   Tab(rules, icons::kSpeed, "Engine", rules.configurationMenu),
                   Tab(rules, icons::kShield, "Aids", rules.steeringAssistancesMenu),
                   Tab(rules, icons::kPalette, "Colours", rules.colorsMenu)})
      .Gap(kGap)
      .Width(kWidth)
      .At(anchor::kTopRight);
}

// Gives one button two click handlers, the method of the rules and a toast. The method reports
// nothing back, so the toast tells the player what was asked for and does not depend on the
// result.
kit::Element Action(kit::Node<Button> button, const char* toast, const std::string& name,
                    std::function<void()> handler) {
  return Clicking(button.Width(kFill).Padding(kGap), name, std::move(handler))
      .OnClick("Toasts.Show", [toast] { Outside<Toasts>().Show(toast); });
}

kit::Element Actions(Rules& rules) {
  return kit::Row({Action(kit::Button("Repair"), "Repairing the body", HANDLER(RepairCar)),
                   Action(kit::Button("Reset"), "Factory set-up restored", HANDLER(ResetStats)),
                   Action(kit::Button("Load"), "Showing the saved set-up", HANDLER(LoadStats)),
                   Action(kit::PrimaryButton("Save"), "Set-up saved", HANDLER(SaveStats))})
      .Gap(kGap)
      .Width(kWidth)
      .At(anchor::kBottomRight, {0, 4 * kGap});
}

}  // namespace

// Needs a visit whose customizer is already set, and both must outlive the screen, because its
// controls call them. The touch area comes first in the list so that it lies under the rest: a
// drag beside the controls turns the camera, while the controls keep their own touches. The screen
// starts hidden and is bound to the visit, and its back button ends tuning through Tune(false).
kit::Element TuningScreen(TrackVisit& visit) {
  Rules& rules = *visit.customizer;
  return kit::Screen("Customizer",
                     {kit::TouchArea().On(&Control::onDrag, HANDLER(CameraOrbitDrag)),
                      Clicking(kit::BackButton(), "TrackVisit.Tune(false)",
                               Calling(Ref(&visit), &TrackVisit::Tune, false)),
                      kit::Chip({kit::Icon(icons::kWrench), kit::Text("Tuning", theme::kHeading)})
                          .Padding(3 * kGap, 0)
                          .Height(theme::kTouchTarget)
                          .At(anchor::kTopLeft, {80, 0}),
                      kit::Chip({kit::Icon(icons::kTouch, 22), kit::Text("Drag to look round")})
                          .At(anchor::kBottomLeft),
                      kit::Stack({WheelsMenu(rules), EngineMenu(rules), AidsMenu(rules), ColoursMenu(rules)})
                          .Width(kWidth)
                          .At(anchor::kTopRight, {0, -10 * kGap}),
                      Actions(rules)})
      .With([&rules](ScreenRoot& screen) { Tabs(rules).Build(screen.Owner()); })  // Once their menus exist.
      .Hidden()
      .Bind(visit.screens.tuning);
}

}  // namespace kb::track
