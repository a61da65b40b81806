/*
 * Puts together the test track's interface and the rule components behind it. BuildInterface adds
 * the rules to one object, stores their handles in the visit, and only then runs the builders,
 * which tie buttons to those handles. In turn the builders bind their widgets to fields of
 * `visit.screens`, through which the visit can reach them later. The career's controls and the
 * panel's lie in the same places, and both file their steering under the same lists.
 */
#include "content/track/interface/track_interface.h"

#include "content/common/interface_sounds.h"
#include "content/hud/driving_controls.h"
#include "content/track/interface/parts.h"
#include "content/track/starting_smoke.h"
#include "vehicle/camera/camera_mounts.h"
#include "vehicle/controller/car_controller.h"
#include "vehicle/dashboard/dashboard_displays.h"
#include "vehicle/demo/demo.h"
#include "vehicle/demo/enter_exit.h"
#include "vehicle/tuning/customizer.h"

namespace kb::track {
namespace {

using SwitchType = Vexa_UIDashboardButton30::ButtonType;

// The values index `visit.screens.steering`, so a new scheme needs a place there too.
enum Steering { kArrows, kTilt, kWheel };

template <class T>
kit::Node<T> AsSteering(kit::Node<T> node, TrackVisit& visit, Steering scheme) {
  // Arrows are the only scheme shown at first. Career and panel controls add to the same list for
  // each scheme, so one change of scheme can reach both.
  return node.Hidden(scheme != kArrows).With([&visit, scheme](T& widget) {
    visit.screens.steering[scheme].emplace_back(widget.Owner());
  });
}

kit::Element CareerControls(TrackVisit& visit, hud::DrivingControls& controls) {
  return kit::Stack({AsSteering(controls.Arrows(), visit, kArrows), AsSteering(controls.Tilt(), visit, kTilt),
                     AsSteering(controls.Wheel(), visit, kWheel), controls.Pedals()})
      .Name("CareerControls")
      .Fill()
      .Bind(visit.screens.careerControls);
}

/// The same faces in the same places, with the panel's axes behind them.
kit::Element PanelControls(TrackVisit& visit, Ref<Image>& tank) {
  // Dereferenced at once, so BuildInterface has to set the panel first. The closures below write
  // the axes into its fields.
  Vexa_MobileButtons30& panel = *visit.panel;
  auto wheel = hud::Wheel().At(anchor::kBottomLeft).With([&panel](Control& face) {
    panel.steeringWheel = face.Owner().Add<Vexa_UISteeringWheelController30>();
  });
  // Booster is handed `tank` to fill, and FollowTank dereferences it inside a closure instead of
  // here, so the booster has to be made before the box's closure runs.
  return kit::Stack(
             {AsSteering(hud::ArrowPair(WithAxis(hud::Arrow(KeyRole::kLeft), "left", panel.leftButton),
                                        WithAxis(hud::Arrow(KeyRole::kRight), "right", panel.rightButton)),
                         visit, kArrows),
              AsSteering(hud::TiltHint(), visit, kTilt), AsSteering(wheel, visit, kWheel),
              hud::PedalBox(WithAxis(hud::GasPedal(), "gas", panel.gasButton),
                            WithAxis(hud::BrakePedal(), "brake", panel.brakeButton),
                            WithAxis(hud::Handbrake(), "handbrake", panel.handbrakeButton),
                            WithAxis(hud::Booster(tank), "booster", panel.NOSButton))
                  .With([&tank](Widget&) { hud::FollowTank(*tank); })})
      .Name("PanelControls")
      .Fill()
      .Hidden()
      .Bind(visit.screens.panelControls);
}

kit::Element GearButtons(TrackVisit& visit) {
  return kit::Row(
             {AsSwitch(kit::IconButton(icons::kMinus).Key(KeyRole::kGearDown), SwitchType::GearDown,
                       "GearDown"),
              AsSwitch(kit::IconButton(icons::kPlus).Key(KeyRole::kGearUp), SwitchType::GearUp, "GearUp")})
      .At(anchor::kBottomRight, {0, 328})
      .Hidden()
      .Bind(visit.screens.gearButtons);
}

kit::Element Toolbar(TrackVisit& visit) {
  const Ref<TrackVisit> rules = visit;
  const Vexa_Settings30& keys = Vexa_Settings30::Instance();
  // "Chase" is just the first text. The label is made by hand, as the shorter Tool gives no handle
  // to bind the camera's name to.
  auto camera = Tool(kit::Icon(icons::kCamera), kit::Text("Chase", kCaption).Bind(visit.screens.cameraName));
  auto getOut = Tool(icons::kWalk, "Get out").Bind(visit.screens.getOut);
  return kit::Row({
                      Clicking(camera.Children({KeyHint(keys.changeCameraKB)}),
                               "Vexa_MobileButtons30.ChangeCamera",
                               Calling(visit.panel, &Vexa_MobileButtons30::ChangeCamera)),
                      Clicking(getOut.Children({KeyHint(keys.enterExitVehicleKB)}), "TrackVisit.GetOut",
                               Calling(rules, &TrackVisit::GetOut)),
                      Clicking(Tool(icons::kWrench, "Tune"), "TrackVisit.Tune(true)",
                               Calling(rules, &TrackVisit::Tune, true)),
                      Clicking(Tool(icons::kCar, "Cars"), "TrackVisit.ShowDemoPanel(true)",
                               Calling(rules, &TrackVisit::ShowDemoPanel, true)),
                  })
      .Gap(theme::kGap)
      .At(anchor::kTopRight);
}

void BuildCameras() {
  NewObject("Fixed Camera").SetPosition({7, 2, 22}).Add<Vexa_FixedCamera30>();

  // It starts ahead of the car, and swings slowly from one side of it to the other while it zooms.
  Object& mount = NewObject("Cinematic Camera").SetEuler({7, 180, 0});
  // The swing moves only the pivot, within the mount, so it adds to wherever the mount is placed.
  Object& pivot = mount.AddChild("Pivot");
  mount.Add<Vexa_CinematicCamera30>().pivot = pivot;
  auto& zoom = pivot.Add<Vexa_FOVForCinematicCamera30>();
  auto& swing = pivot.Add<Tweener>();
  swing.duration = 7;
  swing.ease = Ease::kInOut;
  swing.style = Tweener::Style::kPingPong;
  swing.apply = [&pivot, &zoom](float share) {
    constexpr Vec3 kCar{0, 0.5f, 10};  // As the mount sees it.
    const Quat turn = FromEuler({0, Lerp(-55.f, 55.f, share), 0});
    // Stepping back 6 along the turned view keeps the distance to kCar the same at every share.
    // Halfway, at 0.5, the turn is 0 and the FOV 30; at 0 and 1 the pivot is 55 degrees to either
    // side.
    pivot.SetLocalPosition(kCar - turn * kForward * 6.0f).SetLocalRotation(turn * FromEuler({3, 0, 0}));
    zoom.FOV = Lerp(24.f, 36.f, share);
  };
}

}  // namespace

void BuildInterface() {
  BuildCameras();
  Object& rules = NewObject("Visit");
  auto& visit = rules.Add<TrackVisit>();
  visit.panel = rules.Add<Vexa_MobileButtons30>();
  // Off from the start, while the career's controls are the ones shown.
  visit.panel->SetEnabled(false);
  visit.customizer = rules.Add<Vexa_CustomizerExample30>();
  visit.demo = rules.Add<Vexa_Demo30>();
  // Reads `visit.figure` when called, not now: BuildFigure sets it at the end of this function, so
  // a car can only be outfitted after that.
  visit.outfit = [&visit](Vexa_CarControllerV30& car) {
    Outfit(car, visit.figure->Owner());
    FitStartingSmoke(car);
  };
  rules.Add<Vexa_ResetScene30>();
  auto& colors = rules.Add<Vexa_DashboardColors30>();
  colors.hudColor = theme::kCyan;
  AccelerometerInputSetter::sensitivity = Vexa_Settings30::Instance().gyroSensitivity;

  const Ref<TrackVisit> handle = visit;
  hud::DrivingControls controls;
  // Reached by closures through a reference, so the screen has to be built before this function
  // returns.
  Ref<Image> tank;
  // Beside the back button, however large that is.
  auto drawer =
      kit::Row({kit::ButtonRoom(), Clicking(Tool(icons::kSwitch, "Switches"), "TrackVisit.ToggleSwitches",
                                            Calling(handle, &TrackVisit::ToggleSwitches))});
  kit::Screen("Hud", {CareerControls(visit, controls), PanelControls(visit, tank), GearButtons(visit),
                      Dashboards(visit, colors), Toolbar(visit),
                      Clicking(kit::BackButton(), "TrackVisit.BackToGarage",
                               Calling(handle, &TrackVisit::BackToGarage)),
                      drawer.At(anchor::kTopLeft), Switches(visit), DemoPanel(visit, colors)})
      .Bind(visit.screens.driving)
      .Build();
  // Screens of their own, not children of the Hud, so they can show while it is hidden.
  TuningScreen(visit).Build();
  SightseeingScreen(visit).Build();
  BuildFigure(visit);
}

}  // namespace kb::track
