// The panel of demo cars, with the track's other choices beside it.
#include "content/common/interface_sounds.h"
#include "content/scenery/pictures.h"
#include "content/track/demo_cars.h"
#include "content/track/interface/parts.h"
#include "engine/render/quality.h"
#include "vehicle/dashboard/dashboard_displays.h"
#include "vehicle/demo/demo.h"
#include "vehicle/effects/settings_dropdown.h"

namespace kb::track {
namespace {

using theme::kGap;
using SwitchType = Vexa_UIDashboardButton30::ButtonType;

constexpr float kColumnWidth = 336;

/// Rings its button for as long as that is the choice.
class ChoiceLight : public Component {
 public:
  // Called on each frame without a test for empty, so it has to be set before the first frame;
  // Choice does so as it adds the component.
  std::function<bool()> chosen;

  // Polls the state instead of reacting to clicks, so the ring also follows a change that was not
  // made through this button.
  void OnFrame() override { Owner().Get<Button>()->selected = chosen(); }
};

// The light goes on the button's own object, because OnFrame looks for the Button there. The
// predicate is copied in and outlives this call.
kit::Node<Button> Choice(kit::Node<Button> button, const std::function<bool()>& chosen) {
  return button.With([chosen](Button& face) { face.Owner().Add<ChoiceLight>().chosen = chosen; });
}

kit::Element Section(const char* name, kit::Element content) {
  return kit::Column({kit::Text(name).Tint(theme::kMuted), std::move(content)})
      .Gap(4)
      .Align(anchor::kLeft)
      .Width(kFill);
}

kit::Element Cars(const Ref<Vexa_Demo30>& demo) {
  kit::Elements tiles;
  for (const DemoCar& car : DemoCars()) {
    // The number of tiles so far is the car's index: 0 for the first, 2 for the third. It has to
    // equal the place of the path in `selectableVehicles`, so both lists grow once per turn and
    // that one has to start empty. Skipping a car in only one of them would shift the later picks.
    const int index = static_cast<int>(tiles.size());
    demo->selectableVehicles.push_back(car.Path());
    auto tile = kit::Tile({kit::Picture(CarPicture(car.body, {.paint = car.paint, .rim = {}})).Size(224, 126),
                           kit::Text(car.name, theme::kButton)})
                    .Gap(0);
    // The handler and the light both hold the index by value, since `index` is gone after the
    // turn, and the light compares it with the demo's own choice.
    tiles.push_back(Choice(Clicking(tile, "Vexa_Demo30.SelectVehicle(" + std::to_string(index) + ")",
                                    Calling(demo, &Vexa_Demo30::SelectVehicle, index)),
                           [demo, index] { return demo->selectedCarIndex == index; }));
  }
  return kit::Column({kit::Grid(2, tiles).Gap(kGap),
                      Clicking(kit::PrimaryButton("Drive this car", icons::kPlay).Width(kFill),
                               "Vexa_Demo30.Spawn", Calling(demo, &Vexa_Demo30::Spawn))});
}

kit::Element Handling(const Ref<Vexa_Demo30>& demo) {
  // A pick only reaches SelectBehavior; InitBehavior waits for the Apply button.
  auto kinds = kit::Dropdown({"Simulator", "Racing", "Semi-arcade", "Drift", "Fun", "Saved set-up"})
                   .Width(kFill)
                   .OnChange("Vexa_Demo30.SelectBehavior", Calling(demo, &Vexa_Demo30::SelectBehavior))
                   .With([](Dropdown& dropdown) {
                     dropdown.Owner().Add<Vexa_Useless30>().useless = Vexa_Useless30::Useless::Behavior;
                   });
  auto apply =
      Clicking(kit::Button("Apply"), "Vexa_Demo30.InitBehavior", Calling(demo, &Vexa_Demo30::InitBehavior));
  return kit::Row({kinds, apply}).Gap(kGap).Width(kFill);
}

kit::Element Qualities() {
  // The click goes to the switch rule for `type`, while the ring compares `value` with the global
  // level, so the two arguments have to name the same quality.
  const auto level = [](const char* name, SwitchType type, int value) {
    return Choice(AsSwitch(kit::Button(name).Width(kFill), type, name),
                  [value] { return Quality::level == value; });
  };
  return kit::Row({level("Low", SwitchType::Low, Quality::kLow),
                   level("Med", SwitchType::Med, Quality::kMedium),
                   level("High", SwitchType::High, Quality::kHigh)})
      .Gap(kGap)
      .Width(kFill);
}

}  // namespace

kit::Element DemoPanel(TrackVisit& visit, Vexa_DashboardColors30& colors) {
  // Has to be set before the panel is built: Cars adds paths to the demo straight away, not on a
  // click.
  const Ref<Vexa_Demo30> demo = visit.demo;
  // The empty callback means that ColorSliders only binds the three sliders to `colors` and adds
  // no change handler.
  auto tint = ColorSliders({&colors.hudColor_R, &colors.hudColor_G, &colors.hudColor_B}, "DialColour", {});
  auto header = kit::Row({Clicking(kit::BackButton(), "TrackVisit.ShowDemoPanel(false)",
                                   Calling(Ref(&visit), &TrackVisit::ShowDemoPanel, false)),
                          kit::Text("Demo cars", theme::kTitle), kit::Spacer(),
                          Clicking(kit::Button("Restart", icons::kRestart), "Vexa_Demo30.RestartScene",
                                   Calling(demo, &Vexa_Demo30::RestartScene)),
                          Clicking(kit::Button("Quit game", icons::kPower), "Vexa_Demo30.Quit",
                                   Calling(demo, &Vexa_Demo30::Quit))});
  auto cars = kit::Column({Cars(demo), SightseeingButtons(visit)});
  auto choices = kit::Column({Section("Handling", Handling(demo)), Section("Picture", Qualities()),
                              Section("Colour of the dials", tint)});
  return kit::Modal({header.Width(kFill),
                     kit::Row({cars, choices.Width(kColumnWidth)}).Gap(4 * kGap).Align(anchor::kTop)})
      .Hidden()
      .Bind(visit.screens.demoPanel);
}

}  // namespace kb::track
