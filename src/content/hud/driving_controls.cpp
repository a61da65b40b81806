/*
 * Joins the faces of the controls to the rules that drive the career's car. The methods of
 * DrivingControls take a face, add the component that handles it and keep a handle to it in the
 * struct. That work sits in callbacks that run when the screen is built and write through `this`,
 * so the struct must stay where it is until then. The two readouts need no wiring to a car: on
 * every frame they look up the player's current one.
 */
#include "content/hud/driving_controls.h"

#include "core/the_manager.h"
#include "engine/ui/kit.h"
#include "vehicle/controller/car_controller.h"

namespace kb::hud {
namespace {

// Holds the faces exactly: gas 112 and brake 136 leave 16 between them across, and gas 188 and
// booster 104 leave 16 upwards. The speedometer uses the width to stay clear of the pedals.
constexpr Vec2 kPedalsSize{264, 308};

class GaugeReadout : public Component {
 public:
  void OnFrame() override {
    const auto* car = TheManager::vexa_controller.Get();
    // Without a car the gauge keeps what it showed last.
    if (!car) return;
    Gauge& gauge = *Owner().Get<Gauge>();
    gauge.revolutions = car->engineRPM / car->maxEngineRPM;
    SetText(gauge.speedLabel, std::to_string(std::lround(car->speed * TheManager::mileMultiplier)));
    SetText(gauge.unitLabel, TheManager::currentSpeedUnit);
    // Gears count from 0, so 0 is shown as 1. Going backwards shows R whatever the gear.
    SetText(gauge.gearLabel, car->direction < 0 ? "R" : std::to_string(car->currentGear + 1));
  }
};

class TankReadout : public Component {
 public:
  void OnFrame() override {
    if (const auto* car = TheManager::vexa_controller.Get()) {
      Owner().Get<Image>()->fillAmount = Clamp01(car->NoS / TheManager::maxNosTank);
    }
  }
};

/// Puts a T behind the control, and hands it the presses.
template <class T>
auto Pressing(const char* handler, Ref<T>* kept = nullptr) {
  // Captures `kept` as a pointer and writes to it when the control is built, so the handle it
  // points to must still exist then. Null means that the caller needs no handle; T must then be
  // named, as nothing is left to deduce it from.
  return [=](Control& control) {
    const Ref<T> rules = control.Owner().Add<T>();
    control.onPress.Add(handler, Calling(rules, &T::OnPress));
    if (kept) *kept = rules;
  };
}

}  // namespace

kit::Node<Widget> PedalBox(kit::Node<Button> gas, kit::Node<Button> brake, kit::Node<Button> handbrake,
                           std::optional<kit::Node<Button>> booster) {
  // The upper buttons are centred over the pedals: the handbrake at 16 + 52 = 68, half the brake's
  // width, and the booster 4 + 52 = 56 from the right, half the gas pedal's.
  return kit::Stack({gas.At(anchor::kBottomRight), brake.At(anchor::kBottomLeft),
                     handbrake.At(anchor::kBottomLeft, {16, 140})})
      .Children(booster ? kit::Elements{booster->At(anchor::kTopRight, {-4, 0})} : kit::Elements{})
      .Name("Pedals")
      .Size(kPedalsSize.x, kPedalsSize.y)
      .At(anchor::kBottomRight);
}

kit::Node<Widget> ArrowPair(kit::Node<Button> left, kit::Node<Button> right) {
  return kit::Row({std::move(left), std::move(right)})
      .Name("Arrows")
      .Gap(2 * theme::kGap)
      .At(anchor::kBottomLeft);
}

kit::Node<Widget> TiltHint() {
  return kit::Stack({kit::Chip({kit::Icon(icons::kTilt), kit::Text("Tilt to steer")})})
      .Name("Tilt")
      .At(anchor::kBottomLeft);
}

void FollowTank(Image& tank) { tank.Owner().Add<TankReadout>(); }

kit::Node<Widget> DrivingControls::Pedals(bool withBooster) {
  return PedalBox(GasPedal().With(Pressing("GasButton.OnPress", &gas)),
                  BrakePedal().With(Pressing<BrakeButton>("BrakeButton.OnPress")),
                  Handbrake().With(Pressing("HandBrakeButton.OnPress", &handbrake)),
                  withBooster ? std::optional(BoosterButton()) : std::nullopt)
      .With([this](Widget&) {
        // Dereferences handles that the steps on the two buttons fill, so it hangs on the box
        // round them and relies on the children being built first.
        gas->gasSpritePivot = gas->Owner();
        handbrake->handBrakeSpritePivot = handbrake->Owner();
      });
}

kit::Node<Button> DrivingControls::BoosterButton() {
  return Booster(tank).With(Pressing<NOSButton>("NOSButton.OnPress")).With([this](Button&) {
    FollowTank(*tank);
  });
}

kit::Node<Widget> DrivingControls::Arrows() {
  // Both sides use the same component, which is told its side by a flag once both handles are
  // filled.
  return ArrowPair(Arrow(KeyRole::kLeft).With(Pressing("ArrowsControlButton.OnPress(left)", &left)),
                   Arrow(KeyRole::kRight).With(Pressing("ArrowsControlButton.OnPress(right)", &right)))
      .With([this](Widget&) { left->left = right->right = true; });
}

kit::Node<Widget> DrivingControls::Wheel() {
  // The hud:: is needed, as the method's own name hides the function. Pressing has to come before
  // the second step, which passes `wheel` on to the handlers.
  auto face = hud::Wheel().With(Pressing("SteeringWheel.OnPress", &wheel)).With([this](Control& control) {
    // The touch mask that the disc texture is there for: it keeps the corners of the square
    // control from taking touches.
    control.Owner().Add<AlphaButtonClickMask30>();
    // The first touch goes through OnDrag as well, so the wheel knows the finger's place before it
    // moves.
    control.onPointerDown.Add("SteeringWheel.OnTouch", Calling(wheel, &SteeringWheel::OnDrag));
    control.onDrag.Add("SteeringWheel.OnDrag", Calling(wheel, &SteeringWheel::OnDrag));
  });
  return kit::Stack({face}).Name("Wheel").At(anchor::kBottomLeft);
}

kit::Node<Widget> DrivingControls::Tilt() {
  return TiltHint().With([](Widget& widget) { widget.Owner().Add<AccelerometerInputSetter>(); });
}

kit::Node<Gauge> DrivingControls::Speedometer() {
  return GaugeFace()
      .At(anchor::kBottomRight, {-kPedalsSize.x - 2 * theme::kGap, 0})
      .Bind(gauge)
      .With([](Gauge& face) { face.Owner().Add<GaugeReadout>(); });
}

}  // namespace kb::hud
