// The drawer of the dashboard in use: its switches, and the choice of dashboard and of steering.
#include "content/common/interface_sounds.h"
#include "content/track/interface/parts.h"
#include "vehicle/controls/mobile_buttons.h"
#include "vehicle/effects/settings_dropdown.h"

namespace kb::track {
namespace {

kit::Node<Button> Face(const char* symbol, const char* caption) {
  // Sizes by the first character: "ABS" gets 20, an icon 28, provided that no icon's string starts
  // with a capital letter. The cast is needed because isupper is undefined for the negative values
  // that a char may hold.
  const bool letters = std::isupper(static_cast<unsigned char>(symbol[0]));
  // The fixed height keeps the captions level, whichever size was chosen.
  return Tool(Symbol(symbol, letters ? 20 : 28).Height(30), kit::Text(caption, kCaption));
}

kit::Node<Widget> FullSwitches() {
  using enum Vexa_UIDashboardButton30::ButtonType;
  return kit::Grid(5, {
                          AsSwitch(Face("ABS", "Brakes"), ABS, "ABS"),
                          AsSwitch(Face("ESP", "Stability"), ESP, "ESP"),
                          AsSwitch(Face("TCS", "Traction"), TCS, "TCS"),
                          AsSwitch(Face(icons::kHeadlight, "Lights"), Headlights, "Headlights"),
                          AsSwitch(Face("SH", "Steering"), SH, "SH"),
                          AsSwitch(Face(icons::kBack, "Left"), LeftIndicator, "LeftIndicator"),
                          AsSwitch(Face(icons::kWarning, "Hazard"), HazardLights, "HazardLights"),
                          AsSwitch(Face(icons::kForward, "Right"), RightIndicator, "RightIndicator"),
                          AsSwitch(Face(icons::kPower, "Engine"), Start, "Start"),
                          AsSwitch(Face(icons::kTimer, "Slow"), SlowMo, "SlowMo"),
                      });
}

kit::Node<Widget> CompactSwitches() {
  using Rules = Vexa_WidgetDashboardButton30;
  using enum Rules::ButtonType;
  // Does for the compact dashboard's rule what AsSwitch does for the full one's.
  const auto make = [](kit::Node<Button> button, Rules::ButtonType type, const std::string& name) {
    return button.Width(kFill).With([=](Button& face) {
      const Ref<Rules> rules = face.Owner().Add<Rules>(type);
      // Not tested for null, unlike in AsSwitch: each button here has to come from Face, which
      // puts a Symbol in it.
      rules->image = face.Owner().Find("Symbol")->Get<Image>();
      face.onClick.Add("Vexa_WidgetDashboardButton30.OnClicked(" + name + ")",
                       Calling(rules, &Rules::OnClicked));
      face.onClick.Add("PlayClick", PlayClick);
    });
  };
  return kit::Row({make(Face("ABS", "Brakes"), ABS, "ABS"), make(Face("ESP", "Stability"), ESP, "ESP"),
                   make(Face("TCS", "Traction"), TCS, "TCS"),
                   make(Face(icons::kHeadlight, "Lights"), Headlights, "Headlights")})
      .Width(kFill);
}

}  // namespace

kit::Element Switches(TrackVisit& visit) {
  TrackScreens& screens = visit.screens;
  // Only sets how the toggle starts. Both sets of switches are built whatever its value.
  const bool full = Vexa_Settings30::Instance().uiType == Vexa_Settings30::UIType::UI;
  auto dials =
      kit::Toggle("Dials", full)
          .OnChange("TrackVisit.UseFullDashboard", Calling(Ref(&visit), &TrackVisit::UseFullDashboard));
  // The names run in the order of the Steering enum that files the controls: arrows, tilt, wheel.
  // `visit.panel` has to be set by now, as the handler is tied to it here.
  auto steering = kit::Dropdown({"Steer by arrows", "Steer by tilt", "Steer by wheel"})
                      .Width(244)
                      .OnChange("Vexa_MobileButtons30.ChangeController",
                                Calling(visit.panel, &Vexa_MobileButtons30::ChangeController))
                      .With([](Dropdown& dropdown) { dropdown.Owner().Add<Vexa_Useless30>(); });
  return kit::Panel({kit::Row({dials, kit::Spacer(), steering}).Gap(0).Width(412),
                     FullSwitches().Gap(theme::kGap).With([&screens](Widget& grid) {
                       // Each set records its object in a list of its own, so the visit can change
                       // dashboards by showing one and hiding the other. `screens` belongs to the
                       // visit, so the reference outlasts this call.
                       screens.fullOnly.emplace_back(grid.Owner());
                     }),
                     CompactSwitches().Gap(theme::kGap).With([&screens](Widget& row) {
                       screens.compactOnly.emplace_back(row.Owner());
                     })})
      .Name("SwitchDrawer")
      .Padding(2 * theme::kGap)
      .Gap(theme::kGap)
      .At(anchor::kTopLeft, {0, -168})
      .FadeIn()
      .Hidden()
      .Bind(screens.switches);
}

}  // namespace kb::track
