// The two dashboards: a compact gauge beside the pedals, and a full set of dials along the top with a lever.
#include "content/hud/control_faces.h"
#include "content/track/interface/parts.h"
#include "engine/ui/painter.h"
#include "vehicle/dashboard/dashboard_displays.h"
#include "vehicle/dashboard/dashboard_inputs.h"

namespace kb::track {
namespace {

using Inputs = Vexa_DashboardInputs30;

constexpr Vec2 kBesideThePedals{-280, 0};
constexpr float kLargeDial = 156, kSmallDial = 64;

/// A dial's marks and numbers. Angles are clockwise, and `start` is from the top.
struct Scale {
  Degrees start, sweep;
  // With no numbers, all the marks are short.
  int marks;           ///< After the one at zero. Every second one is long.
  int numberStep = 0;  ///< Between long marks; 0 for no numbers.
  int firstRedMark = 1000;
};

// The sweep is derived from the needle's own ratio, so marks and needle agree. Eight marks over
// 8000 rpm make one per 1000, numbered 0, 2, 4, 6 and 8, with 7 and 8 in red.
constexpr Scale kRevolutions{-110, 8000 / Inputs::kRpmPerDegree, 8, 2, 7};
// Fourteen marks over 280 degrees are 20 degrees and 20 units of speed apart, so the dial shows
// one unit per degree.
constexpr Scale kSpeed{-140, 280, 14, 40};
constexpr Scale kPressure{-135, Inputs::kSmallDialSweep, 6};

/// Its colour is that of the marks.
class DialFace : public Image {
 public:
  Scale dial{};

  void Paint(Painter& painter) const override {
    constexpr TextStyle kNumber{.size = 12, .weight = FontWeight::kSemiBold, .align = TextAlign::kCentre};
    painter.Box(Bounds(), theme::kPanel, theme::kRound);
    painter.Outline(Bounds(), color.WithAlpha(0.6f), theme::kRound, 2);
    // Each mark turns the painter and then puts this placement back, so the numbers stay level and
    // the rotations do not add up.
    const Placement upright = painter.placement;
    const float radius = Bounds().Size().x / 2;
    // Runs to `marks` inclusive, since the mark at zero is extra.
    for (int mark = 0; mark <= dial.marks; ++mark) {
      // Mark 7 of the speed dial gives -140 + 280 * 7 / 14 = 0, the very top.
      const Degrees angle = dial.start + dial.sweep * mark / dial.marks;
      // Sine for x and cosine for y make angle 0 point up and growing angles run clockwise.
      const Vec2 outwards(std::sin(glm::radians(angle)), std::cos(glm::radians(angle)));
      const bool numbered = dial.numberStep > 0 && mark % 2 == 0;
      const float length = numbered ? 10 : 5;
      // The angle is subtracted because scale angles run clockwise and the painter's rotation runs
      // the other way.
      painter.placement.rotation = upright.rotation - angle;
      painter.Box(Rect::FromCentre(Bounds().Centre() + outwards * (radius - 5 - length / 2), {3, length}),
                  mark >= dial.firstRedMark ? theme::kBad : color, 1);
      painter.placement = upright;
      if (!numbered) continue;
      // `mark` is even here, so the halving is exact: mark 6 of the speed dial reads 6 / 2 * 40 =
      // 120.
      painter.Text(Rect::FromCentre(Bounds().Centre() + outwards * (radius - 28), {30, 16}),
                   std::to_string(mark / 2 * dial.numberStep), kNumber, theme::kMuted);
    }
  }
};

/// The arc of the compact gauge.
class ArcReadout : public Component {
 public:
  void OnFrame() override {
    // Found by walking up the tree, so the gauge has to be built somewhere below the object that
    // holds the inputs.
    const Inputs& inputs = *Owner().GetInParents<Inputs>();
    // Until a car is attached the arc keeps its last value. Otherwise it shows a share of the
    // engine's limit: 3500 of 7000 rpm gives 0.5.
    if (inputs.carController)
      Owner().Get<hud::Gauge>()->revolutions = inputs.RPM / inputs.carController->maxEngineRPM;
  }
};

/// The needle passes behind `hub`, which holds the dial's figures.
kit::Node<DialFace> Dial(float diameter, const Scale& scale, Ref<Widget>& needle, kit::Element hub,
                         Vexa_DashboardColors30& colors) {
  // Starts 8 units below the rim and ends at the dial's centre: on the large dial of radius 78 it
  // is 70 long. The stack around it fills the dial, so turning that stack swings the needle about
  // the centre.
  auto pointer = kit::Stack({kit::Box(theme::kAmber, 2).Size(4, diameter / 2 - 8).At(anchor::kTop, {0, -8})});
  // The exact comparison holds because callers pass the constant itself.
  const float hubDiameter = diameter == kLargeDial ? 70 : 34;
  // The needle's stack lies in another that is turned to the scale's start, so `needle` points at
  // mark zero when its own rotation is 0. The face is also listed in `colors.huds`, through which
  // its marks can be recoloured.
  return kit::Node<DialFace>("Dial")
      .Size(diameter, diameter)
      .Set(&DialFace::dial, scale)
      .Children({kit::Stack({pointer.Fill().Bind(needle)}).Fill().Rotation(-scale.start),
                 kit::Box(theme::kRaised, theme::kRound).Size(hubDiameter, hubDiameter), std::move(hub)})
      .With([&colors](DialFace& face) { colors.huds.emplace_back(face); });
}

// Makes a new set of symbols on each call and binds them to the given display. Taking the base
// type lets both dashboards use it.
kit::Elements Lamps(DashboardDisplay& display) {
  return {Symbol("ABS", 13).Bind(display.ABS), Symbol("ESP", 13).Bind(display.ESP),
          Symbol("(P)", 13).Bind(display.Park), Symbol(icons::kHeadlight, 18).Bind(display.Headlights)};
}

kit::Node<Widget> Compact(Vexa_WidgetDashboardDisplay30& display) {
  constexpr TextStyle kRevs{
      .size = 12, .weight = FontWeight::kSemiBold, .align = TextAlign::kCentre, .evenFigures = true};
  auto gauge = hud::GaugeFace()
                   .Children({kit::Text("0", kRevs).Tint(theme::kMuted).Offset(0, 42).Bind(display.RPMLabel)})
                   .With([&display](hud::Gauge& face) {
                     // The gauge face brings its own speed and gear labels, so the display is
                     // pointed at those; only the RPM label is added above.
                     face.Owner().Add<ArcReadout>();
                     display.KMHLabel = face.speedLabel;
                     display.GearLabel = face.gearLabel;
                   });
  // The lamps stand well clear of the dial's rim, which reaches its top only in the middle.
  return kit::Column({kit::Chip(Lamps(display)).Padding(14, 5).Gap(10), gauge})
      .Gap(2 * theme::kGap)
      .At(anchor::kBottomRight, kBesideThePedals);
}

kit::Node<Widget> Full(Inputs& inputs, Vexa_UIDashboardDisplay30& display, Vexa_DashboardColors30& colors) {
  constexpr TextStyle kReading{.size = 20,
                               .weight = FontWeight::kBlack,
                               .align = TextAlign::kCentre,
                               .evenFigures = true,
                               .lineHeight = 1};
  constexpr TextStyle kGear{.size = 44, .weight = FontWeight::kBlack, .align = TextAlign::kCentre};
  auto revolutions = kit::Column({kit::Text("0", kReading).Bind(display.RPMLabel), Caption("RPM")}).Gap(0);
  auto gear = kit::Row({Symbol(icons::kBack, 26).Bind(display.leftIndicator),
                        kit::Text("1", kGear).Width(40).Bind(display.GearLabel),
                        Symbol(icons::kForward, 26).Bind(display.rightIndicator)});
  // The panel lets touches through, so it does not block what lies behind it.
  auto middle = kit::Panel({gear.Gap(theme::kGap), kit::Row(Lamps(display)).Gap(10)})
                    .Padding(12, theme::kGap)
                    .Gap(0)
                    .Set(&Widget::blocksTouches, false);
  // Needle and whole dial are bound separately, so the inputs can turn the one and address the
  // other, for a car without turbo or boost, say.
  auto small = kit::Row({Dial(kSmallDial, kPressure, inputs.BoostNeedle, kit::Icon(icons::kFlame, 20), colors)
                             .Bind(inputs.turboGauge),
                         Dial(kSmallDial, kPressure, inputs.NoSNeedle, kit::Icon(icons::kBolt, 20), colors)
                             .Bind(inputs.NOSGauge)});
  return kit::Row({Dial(kLargeDial, kRevolutions, inputs.RPMNeedle, revolutions, colors),
                   kit::Column({middle, small.Gap(theme::kGap)}).Gap(theme::kGap),
                   Dial(kLargeDial, kSpeed, inputs.KMHNeedle, kit::Text("0", kReading).Bind(display.KMHLabel),
                        colors)})
      .Gap(theme::kGap)
      .Align(anchor::kTop)
      .At(anchor::kTop);
}

kit::Node<Image> Lever() {
  const auto letter = [](const char* text, Vec2 at) {
    return kit::Text(text, theme::kButton).Height(32).At(at);
  };
  // The letters and the slider share a height of 148, which lines up R, N and D with the top,
  // middle and bottom of the slider. Change both together.
  return kit::Panel({kit::Row({kit::Stack({letter("R", anchor::kTop), letter("N", anchor::kCentre),
                                           letter("D", anchor::kBottom)})
                                   .Size(20, 148),
                               kit::Slider(0, 0, 1, 0.5f).Size(theme::kTouchTarget, 148)})
                         .Gap(0)})
      .Padding(theme::kGap)
      .At(anchor::kBottomRight, kBesideThePedals)
      .With([](Image& panel) {
        // The gear component sits on the panel, not on the slider inside it.
        panel.Owner().Add<Vexa_UIDashboardButton30>(Vexa_UIDashboardButton30::ButtonType::Gear);
      });
}

}  // namespace

// The work is done in a callback that holds `visit` and `colors` by reference, so both must still
// exist when it runs.
kit::Element Dashboards(TrackVisit& visit, Vexa_DashboardColors30& colors) {
  return kit::Stack().Name("Dashboard").Fill().With([&visit, &colors](Widget& widget) {
    Object& root = widget.Owner();
    // Added before either layout is built: the full one binds its needles to these fields, and the
    // compact one looks the component up from below.
    Inputs& inputs = root.Add<Inputs>();
    visit.dashboard = inputs;
    visit.screens.compactOnly.emplace_back(Compact(root.Add<Vexa_WidgetDashboardDisplay30>()).Build(root));
    // The full dials and the lever start hidden, so the compact gauge is what shows first. The two
    // lists in `visit.screens` keep the layouts apart for switching; a widget that belongs to one
    // layout has to be entered in its list.
    visit.screens.fullOnly.emplace_back(
        Full(inputs, root.Add<Vexa_UIDashboardDisplay30>(), colors).Hidden().Build(root));
    visit.screens.fullOnly.emplace_back(Lever().Hidden().Build(root));
  });
}

}  // namespace kb::track
