// Changes one setting of a car while it runs, and keeps a car's whole set-up in the preference store under
// its object's name. It shares no key with the garage.
#pragma once

#include "engine/math/color.h"
#include "vehicle/controller/car_controller.h"

namespace kb {

/// What is saved of a car, but for its two colours. Each axle is read from its left wheel.
struct CarSetup {
  struct Axle {
    Degrees camber;
    float distance, spring, damper;
  };

  explicit CarSetup(const Vexa_CarControllerV30& car);

  Axle front, rear;
  float maxSpeed, maxBrake, maxTorque;
  Vexa_CarControllerV30::WheelType drivetrain;
  float gearShiftingThreshold, clutchThreshold;
  std::vector<bool> switches;  ///< The aids and features.
};

namespace Vexa_Customization30 {

using Car = Vexa_CarControllerV30;

/// On: the car is held, and a drag turns the camera round it. Off: the previews end and the player drives on.
void SetCustomizationMode(Car* car, bool state);
void SetCameraOrbitOnDrag(Vec2 delta);
/// For every car.
void SetTransmission(bool automatic);
/// Wakes the wheels' models, so that a change shows on a car at rest.
void UpdateVexa(Car& car);
void RepairCar(Car& car);

// Looks.
void SetSmokeParticle(Car& car, bool state);
void SetExhaustFlame(Car& car, bool state);
void SetSmokeColor(Car& car, Color color);
/// Also switches them on.
void SetHeadlightsColor(Car& car, Color color);
/// The template is a left-hand wheel of any size.
void ChangeWheels(Car& car, const std::string& wheelTemplate);

// Suspension. Extra wheels take the rear's camber and distance.
void SetFrontCambers(Car& car, Degrees camberAngle);
void SetRearCambers(Car& car, Degrees camberAngle);
/// The ride height: 0 is fully compressed and 1 fully extended.
void SetFrontSuspensionsTargetPos(Car& car, float targetPosition);
void SetRearSuspensionsTargetPos(Car& car, float targetPosition);
void SetFrontSuspensionsDistances(Car& car, float distance);
void SetRearSuspensionsDistances(Car& car, float distance);
// These four give the right wheel the rest of the left one's spring as well.
void SetFrontSuspensionsSpringForce(Car& car, float force);
void SetRearSuspensionsSpringForce(Car& car, float force);
void SetFrontSuspensionsSpringDamper(Car& car, float damper);
void SetRearSuspensionsSpringDamper(Car& car, float damper);

// Engine and gearbox. The three limits are clamped.
void SetMaximumSpeed(Car& car, float speed);
void SetMaximumTorque(Car& car, float torque);
void SetMaximumBrake(Car& car, float torque);
void SetDrivetrainMode(Car& car, Car::WheelType mode);
void SetGearShiftingThreshold(Car& car, float threshold);
void SetClutchThreshold(Car& car, float threshold);

// Features and aids.
void SetSteeringSensitivity(Car& car, bool on);
void SetCounterSteering(Car& car, bool on);
void SetNOS(Car& car, bool on);
void SetTurbo(Car& car, bool on);
void SetUseExhaustFlame(Car& car, bool on);
void SetRevLimiter(Car& car, bool on);
void SetClutchMargin(Car& car, bool on);
void SetESP(Car& car, bool on);
void SetABS(Car& car, bool on);
void SetTCS(Car& car, bool on);
void SetSH(Car& car, bool on);
/// Also switches the steering helper on.
void SetSHStrength(Car& car, float strength);

// The store (customization_store.cpp). A BIASED drivetrain is saved, but never loaded or copied.
void SaveStats(Car& car);
/// A missing key changes nothing.
void LoadStats(Car& car);
/// Takes the default's set-up and white for both colours, and saves.
void ResetStats(Car& car, const CarSetup& defaultCar);
inline void ResetStats(Car& car, const Car& defaultCar) { ResetStats(car, CarSetup(defaultCar)); }

/// The colours that would be saved; empty for a car without a head light, or without smoke.
std::optional<Color> HeadlightsColor(Car& car);
std::optional<Color> SmokeColor(const Car& car);

}  // namespace Vexa_Customization30
}  // namespace kb
