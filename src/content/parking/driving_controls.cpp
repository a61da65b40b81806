/*
 * Builds the parking mode's on-screen controls and its cameras. BuildDrivingControls makes a
 * Vexa_MobileButtons panel on one object and a canvas of widgets on another; as the widgets are
 * made they write their controllers into the panel, while gear, brake and view touches go to the
 * selector or Gmanager. BuildCameras sets up a chase view and an orbit view that share one lens
 * through a ViewBlend. The references passed in must stay valid until the screens are built.
 */
#include "content/parking/driving_controls.h"

#include <fmt/format.h>

#include "content/hud/control_faces.h"
#include "core/audio/audio_control.h"
#include "engine/audio/audio_listener.h"
#include "engine/render/camera.h"
#include "engine/ui/kit.h"
#include "engine/ui/painter.h"
#include "parking/cameras/cameras.h"
#include "parking/cameras/orbit_camera.h"
#include "parking/car/parking_car.h"
#include "parking/car/parking_controls.h"
#include "parking/hud/game_ui.h"
#include "parking/manager/gmanager.h"

namespace kb::Parking {
namespace {

using Selector = Vexa_UIDashboardButton;

constexpr Degrees kFullLock = 170;  // Of the on-screen wheel: one sweep of a thumb, or of a key.
// Used for the painted grip and for the lettered faces of the two-way lever, so that a face covers
// the grip exactly.
constexpr Vec2 kGripSize{56, 40};
constexpr float kGripOverhang = 6;  // Beyond the lever, at either end of its travel.

/// A gear stick in its slot.
class Lever : public Slider {
 public:
  // The slot runs between the knob's two end positions, widened by 7 at the sides and 12 at the
  // ends. The grip is 40 high, so at full travel it reaches 20 past the knob's centre and stands
  // out 8 beyond the slot.
  void Paint(Painter& painter) const override {
    const Vec2 slack(7, 12);
    painter.Box({KnobPosition(0) - slack, KnobPosition(1) + slack}, Color::Hex(0x05070B), theme::kRound);
    const Rect grip = Rect::FromCentre(KnobPosition(Fraction()), kGripSize);
    painter.Shadow(grip, 12, 6);
    painter.Box(grip, IsPressed() ? theme::kCyan : theme::kText, 12);
    // Three ridges, 7 apart around the grip's centre, which move with it.
    for (float y : {-7.f, 0.f, 7.f})
      painter.Box(Rect::FromCentre(grip.Centre() + Vec2(0, y), {30, 3}), theme::kMuted, 2);
  }
};

kit::Node<Image> LitLetter(const char* letter, Color color) {
  return kit::Box(color, 12).Size(44, 44).Children({kit::Text(letter, theme::kFigures).Tint(theme::kInk)});
}

// Two looks lie on the same spot, a muted letter bound to `off` and a lit one bound to `on`, and
// exactly one starts visible. Drive is lit at first, so the selector has to start in drive as well
// or the letters will disagree with it until the first change. The gear goes to Control as its
// enum number.
kit::Element GearLetter(Selector& selector, Gear gear, const char* letter, Ref<Object>& on,
                        Ref<Object>& off) {
  const bool chosen = gear == Gear::kDrive;
  const Color lit = gear == Gear::kReverse ? theme::kCyan : chosen ? theme::kGood : theme::kText;
  const int id = static_cast<int>(gear);
  return kit::Node<Button>(fmt::format("gear{}", letter))
      .Size(theme::kTouchTarget, theme::kTouchTarget)
      .OnClick(fmt::format("Parking.Vexa_UIDashboardButton.Control({})", id),
               Calling(Ref(&selector), &Selector::Control, id))
      .Children({kit::Text(letter, theme::kFigures).Tint(theme::kMuted).Bind(off).Hidden(chosen),
                 LitLetter(letter, lit).Bind(on).Hidden(!chosen)});
}

kit::Node<Image> ThreeWayLever(Selector& selector) {
  auto letters = kit::Column({GearLetter(selector, Gear::kReverse, "R", selector.R_on, selector.R_off),
                              GearLetter(selector, Gear::kNeutral, "N", selector.N_on, selector.N_off),
                              GearLetter(selector, Gear::kDrive, "D", selector.D_on, selector.D_off)});
  // OnLeverLetGo is bound to the release, so a drag in progress does not call it. The gear keys
  // act as touches near the two ends of the lever, at 0.95 and 0.05 of its height, and so go
  // through the same path as a thumb. Key hints are turned off.
  auto stick =
      kit::Node<Lever>("gearLever")
          .Size(theme::kTouchTarget, 156)
          .Bind(selector.sc)
          .On(&Control::onPointerUp, "Parking.Vexa_UIDashboardButton.OnLeverLetGo",
              Calling(Ref(&selector), &Selector::OnLeverLetGo))
          .Set(&Control::showsKeys, false)
          .Set(&Control::keys, {{KeyRole::kGearDown, {0.5f, 0.95f}}, {KeyRole::kGearUp, {0.5f, 0.05f}}});
  return kit::Panel({kit::Row({letters.Gap(0), stick}).Gap(0)}).Padding(theme::kGap, 4);
}

/// A tap anywhere on it throws it the other way.
kit::Node<Image> TwoWayLever(Gmanager& manager) {
  // The muted letter always stays in place and the lit one covers it, so each lamp needs only one
  // reference and the manager only shows or hides that. D starts lit, in step with the visible D
  // face below.
  const auto lamp = [](const char* letter, Color lit, Ref<Object>& spot, bool on) {
    return kit::Stack({kit::Text(letter, theme::kFigures).Tint(theme::kMuted),
                       LitLetter(letter, lit).Bind(spot).Hidden(!on)})
        .Size(theme::kTouchTarget, theme::kTouchTarget);
  };
  auto lamps = kit::Column({lamp("R", theme::kCyan, manager.blac_spot_R, false),
                            lamp("D", theme::kGood, manager.blac_spot_D, true)});
  // A face stands at one end of the lever and is pushed 6 beyond it, up at the top and down at the
  // bottom. Comparing with `anchor::kTop` chooses the sign, so `end` should be one of the two
  // ends.
  const auto face = [](const char* letter, Vec2 end, Ref<Object>& image) {
    return kit::Box(theme::kText, 12)
        .Size(kGripSize.x, kGripSize.y)
        .Children({kit::Text(letter, theme::kFigures).Tint(theme::kInk)})
        .At(end, {0, end == anchor::kTop ? kGripOverhang : -kGripOverhang})
        .Bind(image);
  };
  auto stick = kit::Node<Lever>("Stick")
                   .Size(theme::kTouchTarget, 92)
                   .Children({face("D", anchor::kBottom, manager.D_image),
                              face("R", anchor::kTop, manager.R_image).Hidden()})
                   .Bind(manager.gearscrollbar);
  // Lying last in the panel, the cover takes the touches before the lever does, so the stick
  // cannot be dragged. Both gear keys call the same method as a tap, since with two positions
  // either key can only mean the other one.
  auto cover = kit::TouchArea()
                   .Name("gear_btn")
                   .Floating()
                   .Key(KeyRole::kGearUp)
                   .Key(KeyRole::kGearDown)
                   .OnClick("Parking.Gmanager.gear_value", Calling(Ref(&manager), &Gmanager::gear_value));
  return kit::Panel({kit::Row({lamps.Gap(0), stick}).Gap(0), cover})
      .Padding(theme::kGap, 4)
      .Bind(manager.gear_btn);
}

/// Plays one of the shared sounds, as far as the player's settings allow.
auto Sounding(void (Audio_Control::*sound)()) {
  // The instance is looked up at each press and not when the control is built, and a press makes
  // no sound if there is none.
  return [sound](const Pointer&) {
    if (Audio_Control* audio = Wired(Audio_Control::Instance)) (audio->*sound)();
  };
}

/// Makes a control the face of one of the panel's axes.
template <class Face>
kit::Node<Face> Axis(kit::Node<Face> face, const std::string& name, Ref<Vexa_UIController>& axis) {
  // The controller is added when the control is made, and is written through the reference to the
  // panel's own field. `name` is copied because it is needed again for the handler's label; `axis`
  // is not, as the field itself has to receive the result.
  return face.Name(name).With([&axis, name](Control& control) {
    axis = control.Owner().Add<Vexa_UIController>();
    axis->VexaSettingsInstance = &Vexa_Settings::instance();
    control.onPress.Add(fmt::format("Parking.Vexa_UIController.OnPress({})", name),
                        Calling(axis, &Vexa_UIController::OnPress));
  });
}

// The wheel has its own controller type and so does not go through Axis, but it is likewise
// written into the panel and given the shared settings.
kit::Node<Control> Wheel(Vexa_MobileButtons& panel) {
  return hud::Wheel().Name("steeringWheel").At(anchor::kBottomLeft).With([&panel](Control& control) {
    panel.steeringWheel = control.Owner().Add<Vexa_UISteeringWheelController>();
    panel.steeringWheel->VexaSettingsInstance = &Vexa_Settings::instance();
    panel.steeringWheel->steeringWheelMaximumsteerAngle = kFullLock;
  });
}

}  // namespace

// Starting u at 1 and ending at 0 flips the picture. The band from 0.18 to 0.82 is 0.64 of its
// height, and at 352 by 128 that shows a source of about 1.76 to 1 without stretching, close to
// 16:9. Change the size and the band together. It stays hidden until someone shows it.
kit::Node<Image> Mirror() {
  // The middle band of the rear camera's picture, turned left for right as in a real mirror.
  return kit::Node<Image>("Mirror")
      .Size(352, 128)
      .Set(&Image::uvMin, {1, 0.18f})
      .Set(&Image::uvMax, {0, 0.82f})
      .Radius(28)
      .Border(5, theme::kInk)
      .Set(&Image::shadow, theme::kGap)
      .At(anchor::kTop)
      .Hidden();
}

Object& BuildDrivingControls(Gmanager& manager, LeverKind leverKind, kit::Elements extras) {
  Object& object = NewObject("Vexa_MobileButtons");
  auto& panel = object.Add<Vexa_MobileButtons>();
  panel.VexaSettingsInstance = &Vexa_Settings::instance();
  // Called once, while the screen below is put together. Only the three-way kind needs a selector,
  // which goes on the panel's object and is pointed back at the panel; the two-way kind works
  // through Gmanager alone.
  const auto lever = [&] {
    if (leverKind == LeverKind::kTwoWay) return TwoWayLever(manager);
    auto& selector = object.Add<Selector>();
    selector.mobileButtons = panel;
    return ThreeWayLever(selector);
  };
  // Passed to each of the four groups below, but it adds OnDriveSide only with the two-way lever;
  // with the three-way one the controls keep the corners given here.
  const auto sided = [leverKind](Widget& widget) {
    if (leverKind == LeverKind::kTwoWay) widget.Owner().Add<OnDriveSide>();
  };

  auto arrows = kit::Row({Axis(hud::Arrow(KeyRole::kLeft), "leftButton", panel.leftButton),
                          Axis(hud::Arrow(KeyRole::kRight), "rightButton", panel.rightButton)});
  // A press on the brake reaches three places: the axis for the car, brake_on in the manager and
  // the sound. The release calls brake_of, so the two manager calls come as a pair.
  auto brake =
      Axis(hud::BrakePedal(), "brakeButton", panel.brakeButton)
          .On(&Control::onPointerDown, "Parking.Gmanager.brake_on",
              Calling(Ref(&manager), &Gmanager::brake_on))
          .On(&Control::onPointerUp, "Parking.Gmanager.brake_of", Calling(Ref(&manager), &Gmanager::brake_of))
          .On(&Control::onPointerDown, "Audio_Control.PLaySoundBrake",
              Sounding(&Audio_Control::PLaySoundBrake));
  auto gas =
      Axis(hud::GasPedal(), "gasButton", panel.gasButton)
          .On(&Control::onPointerDown, "Audio_Control.PlaySoundGas", Sounding(&Audio_Control::PlaySoundGas));
  auto pedals = kit::Row({brake, gas});
  // The lever shares the pedals' corner and is raised by `kLeverHeight` to clear them. `extras`
  // are added after the built-in controls, so they lie on top where they overlap.
  Object& canvas = kit::Screen(GameUI::kControlCanvas,
                               {Wheel(panel).With(sided), arrows.At(anchor::kBottomLeft).With(sided),
                                pedals.Align(anchor::kBottom).At(anchor::kBottomRight).With(sided),
                                lever().At(anchor::kBottomRight, {0, kLeverHeight}).With(sided)})
                       .Children(std::move(extras))
                       .Build();
  // The tag goes on the returned canvas, not on the object that holds the panel.
  canvas.tag = Desi_vexa::kCanvasTag;
  return canvas;
}

// Neither view has a camera of its own. The chase view is given the lens's camera, and the blend
// sits on the lens and holds both views. The returned blend is how the caller reaches them.
ViewBlend& BuildCameras(Gmanager& manager) {
  auto& chase = NewObject("ChaseView").Add<came>();
  chase.distance = 7.5f;
  chase.height = 6;
  // The distance and height set above are in place when this runs, so it can read or replace them.
  // The values assigned below stand whatever it does.
  chase.FrameForMode(MainMenu::current_mode);
  chase.heightOffset = 1.8f;
  chase.useSmoothRotation = false;
  chase.minimumFOV = 54;

  auto& orbit = NewObject("OrbitView").Add<ob>();
  orbit.distance = 8;
  orbit.rotationXAxis = 26;
  orbit.yMinLimit = 8;  // Above the ground.

  Object& lens = NewObject("Camera");
  chase.cam = lens.Add<Camera>();
  chase.cam->nearClip = 0.8f;
  chase.cam->farClip = 650;
  lens.Add<AudioListener>();
  auto& blend = lens.Add<ViewBlend>();
  blend.chase = chase;
  blend.orbit = orbit;

  // Touches on the open view come here: press and release go to the manager, and drags go straight
  // to the orbit view. Later screens lie on top, so the driving controls have to be built after
  // this one to receive their own touches.
  kit::Screen("View", {kit::TouchArea()
                           .Name("orbitArea")
                           .On(&Control::onPointerDown, "Parking.Gmanager.on_down",
                               Calling(Ref(&manager), &Gmanager::on_down))
                           .On(&Control::onPointerUp, "Parking.Gmanager.on_up",
                               Calling(Ref(&manager), &Gmanager::on_up))
                           .On(&Control::onDrag, "ob.OnDrag", Calling(Ref(&orbit), &ob::OnDrag))})
      .Build();
  return blend;
}

}  // namespace kb::Parking
