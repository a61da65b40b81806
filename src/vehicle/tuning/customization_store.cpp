// A car's set-up in the preference store. Saved games hold these keys, so their spelling is fixed.
#include "core/prefs/prefs_x303.h"
#include "core/prefs/stored_numbers.h"
#include "engine/scene/system.h"
#include "engine/storage/prefs.h"
#include "vehicle/tuning/customization.h"
#include "vehicle/wheel/wheel.h"

namespace kb {
namespace {

using Car = Vexa_CarControllerV30;

// Each suffix is joined straight to the name of the car's object, so cars of the same name share
// one stored set-up.
constexpr const char* kDrivetrainKey = "_DrivetrainMode";
constexpr const char* kHeadlightsKey = "_HeadlightsColor";
constexpr const char* kSmokeKey = "_WheelsSmokeColor";
// The position of a name must equal its WheelType value: SaveStats indexes this list with the
// enum, and LoadStats turns a position back into one.
constexpr std::array<std::string_view, 4> kDrivetrains{"FWD", "RWD", "AWD", "BIASED"};

using Switch = std::pair<const char*, bool Car::*>;
// This order is also the order of CarSetup::switches, which is filled and read by position. Not
// all suffixes begin with an underscore: a car named Car has the keys Car_ABS and CarNOS.
const std::array<Switch, 11> kSwitches{{
    {"_CounterSteering", &Car::applyCounterSteering},
    {"_ABS", &Car::ABS},
    {"_ESP", &Car::ESP},
    {"_TCS", &Car::TCS},
    {"_SH", &Car::steeringHelper},
    {"NOS", &Car::useNOS},
    {"Turbo", &Car::useTurbo},
    {"ExhaustFlame", &Car::useExhaustFlame},
    {"SteeringSensitivity", &Car::steerAngleSensitivityAdjuster},
    {"RevLimiter", &Car::useRevLimiter},
    {"ClutchMargin", &Car::useClutchMarginAtFirstGear},
}};

// The value refers into the CarSetup given to NumbersOf, which must outlive it. LoadStats writes
// through it.
struct Number {
  const char* suffix;
  float& value;
  void (*set)(Car&, float);
};

// Saving, loading and applying share this table, so a row added here takes part in all three.
std::array<Number, 13> NumbersOf(CarSetup& setup) {
  using namespace Vexa_Customization30;
  return {{
      {"_FrontCamber", setup.front.camber, SetFrontCambers},
      {"_RearCamber", setup.rear.camber, SetRearCambers},
      {"_FrontSuspensionsDistance", setup.front.distance, SetFrontSuspensionsDistances},
      {"_RearSuspensionsDistance", setup.rear.distance, SetRearSuspensionsDistances},
      {"_FrontSuspensionsSpring", setup.front.spring, SetFrontSuspensionsSpringForce},
      {"_RearSuspensionsSpring", setup.rear.spring, SetRearSuspensionsSpringForce},
      {"_FrontSuspensionsDamper", setup.front.damper, SetFrontSuspensionsSpringDamper},
      {"_RearSuspensionsDamper", setup.rear.damper, SetRearSuspensionsSpringDamper},
      {"_MaximumSpeed", setup.maxSpeed, SetMaximumSpeed},
      {"_MaximumBrake", setup.maxBrake, SetMaximumBrake},
      {"_MaximumTorque", setup.maxTorque, SetMaximumTorque},
      {"_GearShiftingThreshold", setup.gearShiftingThreshold, SetGearShiftingThreshold},
      {"_ClutchingThreshold", setup.clutchThreshold, SetClutchThreshold},
  }};
}

CarSetup::Axle AxleOf(const Vexa_WheelCollider30& left) {
  const Suspension& suspension = left.wheelCollider().suspension;
  return {left.camber, suspension.distance, suspension.spring, suspension.damper};
}

// Takes a copy because NumbersOf needs a set-up it can refer to and change. Numbers go through the
// setters, so their limits hold for stored values too: a stored top speed of 500 reaches the car
// as 300.
void Apply(CarSetup setup, Car& car) {
  for (const Number& number : NumbersOf(setup)) number.set(car, number.value);
  // With BIASED in the set-up, the car keeps the drivetrain it has.
  if (setup.drivetrain != Car::WheelType::BIASED) car._wheelTypeChoise = setup.drivetrain;
  for (size_t i = 0; i < kSwitches.size(); ++i) car.*kSwitches[i].second = setup.switches[i];
}

}  // namespace

// Both left wheels must be present, as they are read without a check.
CarSetup::CarSetup(const Car& car)
    : front(AxleOf(*car.FrontLeftWheelCollider)),
      rear(AxleOf(*car.RearLeftWheelCollider)),
      maxSpeed(car.maxspeed),
      maxBrake(car.brakeTorque),
      maxTorque(car.engineTorque),
      drivetrain(car._wheelTypeChoise),
      gearShiftingThreshold(car.gearShiftingThreshold),
      clutchThreshold(car.clutchInertia) {
  for (const auto& [suffix, field] : kSwitches) switches.push_back(car.*field);
}

void Vexa_Customization30::SaveStats(Car& car) {
  Prefs& prefs = Service<Prefs>();
  const std::string& name = car.Owner().name;
  CarSetup setup(car);
  for (const Number& number : NumbersOf(setup)) prefs.SetFloat(name + number.suffix, number.value);
  prefs.SetString(name + kDrivetrainKey, kDrivetrains[static_cast<size_t>(setup.drivetrain)]);
  for (const auto& [suffix, field] : kSwitches) PrefsX303::SetBool(name + suffix, car.*field);
  // A car that has no such colour writes no key, and one stored earlier stays.
  if (const auto color = HeadlightsColor(car)) PrefsX303::SetColor(name + kHeadlightsKey, *color);
  if (const auto color = SmokeColor(car)) PrefsX303::SetColor(name + kSmokeKey, *color);
}

void Vexa_Customization30::LoadStats(Car& car) {
  const Prefs& prefs = Service<Prefs>();
  const std::string& name = car.Owner().name;
  // Starts from the car as it is, so that each current value can serve as the default for a
  // missing key.
  CarSetup setup(car);
  for (const Number& number : NumbersOf(setup))
    number.value = StoredNumber::Float(name + number.suffix, number.value);
  const auto drivetrain = std::ranges::find(kDrivetrains, prefs.GetString(name + kDrivetrainKey));
  // A missing or unknown name keeps the current drivetrain. AWD is found at position 2 and becomes
  // the WheelType of value 2; BIASED is found as well, but Apply passes over it.
  if (drivetrain != kDrivetrains.end())
    setup.drivetrain = static_cast<Car::WheelType>(drivetrain - kDrivetrains.begin());
  for (size_t i = 0; i < kSwitches.size(); ++i)
    setup.switches[i] = PrefsX303::GetBool(name + kSwitches[i].first, setup.switches[i]);
  Apply(setup, car);
  // The colours have no default to fall back on here, so their keys are checked first.
  if (prefs.HasKey(name + kSmokeKey)) SetSmokeColor(car, PrefsX303::GetColor(name + kSmokeKey));
  if (prefs.HasKey(name + kHeadlightsKey))
    SetHeadlightsColor(car, PrefsX303::GetColor(name + kHeadlightsKey));
}

// Saving comes last because SaveStats reads the car, not the default: what is stored is what the
// setters let through.
void Vexa_Customization30::ResetStats(Car& car, const CarSetup& defaultCar) {
  Apply(defaultCar, car);
  SetSmokeColor(car, kWhite);
  SetHeadlightsColor(car, kWhite);
  SaveStats(car);
}

}  // namespace kb
