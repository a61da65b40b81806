/*
 * Applies dashboard clicks and lever moves to the cars found in the scene, and shows the outcome
 * in the button's image. On both dashboards a click ends with the check, which gathers the cars
 * afresh and reads their state back. Lever moves are compared with the stored position, so that a
 * slider sending many values acts just when the position changes. The full dashboard shifts
 * through the car's gear routine; the compact one sets the direction itself.
 */
#include "vehicle/dashboard/dashboard_buttons.h"

#include "engine/render/quality.h"
#include "engine/scene/world.h"
#include "vehicle/dashboard/dashboard_inputs.h"

namespace kb {
namespace {

using Car = Vexa_CarControllerV30;

constexpr Color kSwitchedOff{0.25f, 0.25f, 0.25f, 1};
constexpr float kSlowMotionScale = 0.2f;
constexpr int kReverseGear = -1;
enum Lever { kDrive, kNeutral, kReverse };

void Shift(Car& car, int gear) { car.StartRoutine(car.ChangingGear(gear)); }

// Pressing the lit side again turns it off; another side replaces it at once, so Left pressed
// during All leaves just Left.
void ToggleIndicator(Car& car, Car::IndicatorsOn side) {
  car.indicatorsOn = car.indicatorsOn == side ? Car::IndicatorsOn::Off : side;
}

/// Dark, low beam, both beams, and dark again.
void CycleBeams(Car& car) {
  const bool wasHigh = car.highBeamHeadLightsOn;
  // Uses the low beam's old value, so it must come before the next line. From low alone, high
  // becomes true and low stays true; from both, each becomes false.
  car.highBeamHeadLightsOn = !wasHigh && car.lowBeamHeadLightsOn;
  car.lowBeamHeadLightsOn = !wasHigh;
}

}  // namespace

void DashboardButton::FindGearSlider() {
  if (const auto sliders = Owner().GetAllInChildren<Slider>(); !sliders.empty()) gearSlider = sliders.front();
}

void DashboardButton::Brighten(bool on) const {
  if (image) image->color = on ? kWhite : kSwitchedOff;
}

void Vexa_UIDashboardButton30::OnFirstFrame() {
  if (_buttonType == ButtonType::Gear) FindGearSlider();
  if (!gearSlider) return;
  gearSlider->onValueChanged.Add("Vexa_UIDashboardButton30.ChangeGear",
                                 Calling(Ref(this), &Vexa_UIDashboardButton30::ChangeGear));
}

// With the lever out of reach, a car must not be left in neutral.
void Vexa_UIDashboardButton30::OnDisable() {
  if (_buttonType != ButtonType::Gear) return;
  for (const Ref<Car>& car : carControllers) {
    // The list dates from the last check, so a car may be gone by now.
    if (car) car->semiAutomaticGear = car->NGear = false;
  }
  gearDirection = kDrive;
  if (gearSlider) gearSlider->SetValueSilently(0);
}

bool* Vexa_UIDashboardButton30::Aid(Car& car) const {
  using enum ButtonType;
  if (_buttonType == SH) return &car.steeringHelper;
  return _buttonType == ABS   ? &car.ABS
         : _buttonType == ESP ? &car.ESP
         : _buttonType == TCS ? &car.TCS
                              : nullptr;
}

void Vexa_UIDashboardButton30::Check() {
  carControllers = PlayerCars();
  for (const Ref<Car>& car : carControllers) {
    // With several cars, the last one decides the brightness.
    if (const bool* aid = Aid(*car)) Brighten(*aid);
    if (_buttonType == ButtonType::Headlights)
      Brighten(car->lowBeamHeadLightsOn || car->highBeamHeadLightsOn);
  }
}

void Vexa_UIDashboardButton30::OnClicked() {
  using enum ButtonType;
  if (_buttonType == Low) Quality::level = Quality::kLow;
  if (_buttonType == Med) Quality::level = Quality::kMedium;
  if (_buttonType == High) Quality::level = Quality::kHigh;
  // The exact comparison works because the scale was set from this same constant; any other scale
  // goes to slow motion.
  if (_buttonType == SlowMo) Time().scale = Time().scale == kSlowMotionScale ? 1 : kSlowMotionScale;
  for (const Ref<Car>& car : PlayerCars()) {
    Operate(*car);
    if (_buttonType == Headlights && car->highBeamHeadLightsOn) break;
  }
  Check();
}

void Vexa_UIDashboardButton30::Operate(Car& car) const {
  if (bool* aid = Aid(car)) *aid = !*aid;
  switch (_buttonType) {
    case ButtonType::Start:
      return car.KillOrStartEngine();
    case ButtonType::Headlights:
      return CycleBeams(car);
    case ButtonType::LeftIndicator:
      return ToggleIndicator(car, Car::IndicatorsOn::Left);
    case ButtonType::RightIndicator:
      return ToggleIndicator(car, Car::IndicatorsOn::Right);
    case ButtonType::HazardLights:
      return ToggleIndicator(car, Car::IndicatorsOn::All);
    case ButtonType::GearUp:
      // Gears count from 0, so with 6 gears the last upward shift is from 4 to 5. Out of reverse,
      // up means first gear.
      if (car.currentGear < car.totalGears - 1 && !car.changingGear)
        Shift(car, car.direction == -1 ? 0 : car.currentGear + 1);
      return;
    case ButtonType::GearDown:
      // From first gear, 0 - 1 gives -1, the value for reverse.
      return Shift(car, car.currentGear - 1);
    default:
      return;
  }
}

void Vexa_UIDashboardButton30::ChangeGear() {
  // Rounding up maps 0 to drive, 0.3 (doubled, 0.6) to neutral and 0.7 (doubled, 1.4) to reverse,
  // in the order of the Lever values.
  const int lever = static_cast<int>(std::ceil(2 * gearSlider->Value()));
  if (lever == std::exchange(gearDirection, lever)) return;
  carControllers = PlayerCars();
  for (const Ref<Car>& car : carControllers) {
    car->semiAutomaticGear = true;
    car->NGear = lever == kNeutral;
    if (lever != kNeutral) Shift(*car, lever == kReverse ? kReverseGear : 0);
  }
}

bool* Vexa_WidgetDashboardButton30::Switch(Car& car) const {
  using enum ButtonType;
  if (_buttonType == Headlights) return &car.lowBeamHeadLightsOn;
  return _buttonType == ABS   ? &car.ABS
         : _buttonType == ESP ? &car.ESP
         : _buttonType == TCS ? &car.TCS
                              : nullptr;
}

void Vexa_WidgetDashboardButton30::Check() {
  carControllers.clear();
  for (Car* car : World::Current().Active<Car>()) {
    if (car->canControl) carControllers.emplace_back(car);
  }
  // The last car has the say over the image, and that should be the player's.
  std::ranges::stable_partition(carControllers, [](const Ref<Car>& car) { return car->AIController; });
  for (const Ref<Car>& car : carControllers) {
    if (const bool* on = Switch(*car)) Brighten(*on);
  }
}

void Vexa_WidgetDashboardButton30::OnClicked() {
  // Brings the list up to date before acting, as cars may have appeared or lost control since the
  // last check.
  Check();
  for (const Ref<Car>& car : carControllers) {
    if (_buttonType == ButtonType::Start) car->KillOrStartEngine();
    if (bool* on = Switch(*car)) *on = !*on;
  }
  Check();
}

void Vexa_WidgetDashboardButton30::ChangeGear() {
  if (!Wired(gearSlider)) return;
  // Cuts off the fraction: 0.9 becomes 0 and means forward, while 1 means reverse.
  const int lever = static_cast<int>(gearSlider->Value());
  if (lever == std::exchange(gearDirection, lever)) return;
  for (const Ref<Car>& car : carControllers) {
    // Unlike a click, a lever move uses the list of the last check, so each car is tested again.
    if (!car || !car->canControl) continue;
    car->semiAutomaticGear = true;
    car->direction = lever == 0 ? 1 : -1;
  }
}

}  // namespace kb
