/*
 * Puts one tuning change at a time into a running car, writing to the car, its wheel colliders, or
 * the lamps, exhausts and smoke below it. Suspension setters choose an axle and pass it to a
 * shared helper, while most engine and feature setters go through Write. Both paths end in
 * UpdateVexa, which clears sleepingRigid so that a car at rest takes up the change. The two camera
 * functions look up the scene's Vexa_Camera30 on each call and manage without one.
 */
#include "vehicle/tuning/customization.h"

#include "engine/log/log.h"
#include "engine/render/particle_system.h"
#include "engine/scene/world.h"
#include "vehicle/camera/camera_config.h"
#include "vehicle/camera/follow_camera.h"
#include "vehicle/effects/exhaust.h"
#include "vehicle/effects/lamp.h"
#include "vehicle/wheel/wheel.h"

namespace kb::Vexa_Customization30 {
namespace {

using CameraMode = Vexa_Camera30::CameraMode;
using Wheel = Ref<Vexa_WheelCollider30>;
using Axle = std::vector<Wheel>;  ///< The left wheel first.

constexpr float kFallbackDistance = 0.05f;  // m
// Marks a model that ChangeWheels has fitted, so that its next call can tell it from the wheel's
// own parts and destroy it.
constexpr const char* kFittedWheelName = "Catalogue Wheel";

// SetAsOnTheLeft takes front() for the left wheel and back() for the right, so the order in the
// braces matters.
Axle Front(const Car& car) { return {car.FrontLeftWheelCollider, car.FrontRightWheelCollider}; }
Axle Rear(const Car& car) { return {car.RearLeftWheelCollider, car.RearRightWheelCollider}; }
Suspension& SuspensionOf(const Wheel& wheel) { return wheel->wheelCollider().suspension; }

// T is deduced from both the field and the value, so the two types must match exactly. Owner is
// deduced too, which lets the field belong to a base of Car.
template <class T, class Owner>
void Write(Car& car, T Owner::*field, T value) {
  car.*field = value;
  UpdateVexa(car);
}

void SetOnEach(Car& car, const Axle& axle, float Suspension::*field, float value) {
  for (const Wheel& wheel : axle) SuspensionOf(wheel).*field = value;
  UpdateVexa(car);
}

// Zero, a negative number and NaN all fail the test and become 0.05 m; 0.2 stays 0.2.
void SetDistances(Car& car, const Axle& axle, float distance) {
  SetOnEach(car, axle, &Suspension::distance, distance > 0 ? distance : kFallbackDistance);
}

// Evens out the axle before the change: the right wheel keeps only its own distance. With 40,000
// and 3,000 as spring and damper on the left and 35,000 and 2,500 on the right, setting the spring
// to 50,000 leaves 50,000 and 3,000 on both. The axle must not be empty.
void SetAsOnTheLeft(Car& car, const Axle& axle, float Suspension::*field, float value) {
  const Suspension& left = SuspensionOf(axle.front());
  Suspension& right = SuspensionOf(axle.back());
  right = {right.distance, left.spring, left.damper, left.target};
  SetOnEach(car, axle, field, value);
}

// A wheel that is neither of the two front ones counts as rear, which is how extra wheels get the
// rear camber.
void SetCambers(Car& car, bool front, Degrees camberAngle) {
  for (Vexa_WheelCollider30* wheel : car.Owner().GetAllInChildren<Vexa_WheelCollider30>()) {
    const bool isFront = car.FrontLeftWheelCollider == wheel || car.FrontRightWheelCollider == wheel;
    if (isFront == front) wheel->camber = camberAngle;
  }
  UpdateVexa(car);
}

std::vector<Light*> HeadLights(Car& car) {
  std::vector<Light*> lights;
  for (const Vexa_Light30* lamp : car.Owner().GetAllInChildren<Vexa_Light30>()) {
    if (lamp->lightType == Vexa_Light30::LightType::HeadLight) lights.push_back(lamp->Owner().Get<Light>());
  }
  return lights;
}

}  // namespace

// A null car stops here, before the camera is touched. Leaving ends both previews, but entering
// starts neither.
void SetCustomizationMode(Car* car, bool state) {
  if (!car) return log::Error("Player Car is not selected for customization!");
  if (!state) {
    SetSmokeParticle(*car, false);
    SetExhaustFlame(*car, false);
  }
  car->canControl = !state;
  if (auto* camera = World::Current().FindComponent<Vexa_Camera30>()) {
    // Leaving goes to TPS, whatever the mode was on entering.
    camera->ChangeCamera(state ? CameraMode::ORBIT : CameraMode::TPS);
    camera->useOnlyWhenHold = state;
  }
}

void SetCameraOrbitOnDrag(Vec2 delta) {
  auto* camera = World::Current().FindComponent<Vexa_Camera30>();
  if (!camera) return;
  // A drag that finds the camera already in ORBIT skips the change of mode and only turns it.
  if (camera->cameraMode != CameraMode::ORBIT) camera->ChangeCamera(CameraMode::ORBIT);
  camera->useOnlyWhenHold = true;
  camera->OnDrag(delta);
}

void SetTransmission(bool automatic) { Vexa_Settings30::Instance().useAutomaticGear = automatic; }
void UpdateVexa(Car& car) { car.sleepingRigid = false; }
// Only raises a flag; nothing is repaired within this call.
void RepairCar(Car& car) { car.repairNow = true; }

void SetSmokeParticle(Car& car, bool state) { car.PreviewSmokeParticle(state); }

// A preview on the exhausts themselves. The car's useExhaustFlame is a separate flag, and the one
// that is saved.
void SetExhaustFlame(Car& car, bool state) {
  for (Vexa_Exhaust30* exhaust : car.Owner().GetAllInChildren<Vexa_Exhaust30>())
    exhaust->previewFlames = state;
}

void SetSmokeColor(Car& car, Color color) {
  for (const Vexa_WheelCollider30* wheel : car.Owner().GetAllInChildren<Vexa_WheelCollider30>()) {
    for (const Ref<ParticleSystem>& smoke : wheel->allWheelParticles) {
      if (smoke) smoke->settings.startColor = color;
    }
  }
}

// One rear wheel can answer for the car because SetSmokeColor gives all wheels the same colour.
// Null entries are passed over.
std::optional<Color> SmokeColor(const Car& car) {
  for (const Ref<ParticleSystem>& smoke : car.RearLeftWheelCollider->allWheelParticles) {
    if (smoke) return smoke->settings.startColor;
  }
  return std::nullopt;
}

// LoadStats and ResetStats come through here too, so they can also leave the low beams on.
void SetHeadlightsColor(Car& car, Color color) {
  car.lowBeamHeadLightsOn = true;
  for (Light* light : HeadLights(car)) light->color = color;
}

std::optional<Color> HeadlightsColor(Car& car) {
  const std::vector<Light*> lights = HeadLights(car);
  return lights.empty() ? std::nullopt : std::optional(lights.front()->color);
}

void ChangeWheels(Car& car, const std::string& wheelTemplate) {
  for (const Wheel& wheel : car.allWheelColliders) {
    Object& model = *wheel->wheelModel;
    // The old mesh is only disabled, since its object stays on as the parent of the new wheel.
    if (auto* mesh = model.Get<MeshRenderer>()) mesh->SetEnabled(false);
    for (Object* child : model.Children()) {
      child->SetActive(false);
      if (child->name == kFittedWheelName) child->Destroy();
    }
    const Ref<Object> fitted = Instantiate(wheelTemplate, {.parent = &model});
    if (!fitted) continue;
    fitted->name = kFittedWheelName;
    const float radius = Vexa_CameraConfig30::MaxBoundsExtent(*fitted);
    // Scales the template to the collider: a radius of 0.36 against an extent of 0.45 gives 0.8.
    // An extent of zero keeps the template's size and avoids a division by zero.
    const float fit = radius > 0 ? wheel->wheelCollider().radius / radius : 1;
    // A model at a positive local x gets a negative x scale, which mirrors the left-hand template
    // for the other side.
    fitted->SetLocalScale(fitted->LocalScale() * fit * Vec3(model.LocalPosition().x > 0 ? -1 : 1, 1, 1));
  }
  UpdateVexa(car);
}

void SetFrontCambers(Car& car, Degrees camberAngle) { SetCambers(car, true, camberAngle); }
void SetRearCambers(Car& car, Degrees camberAngle) { SetCambers(car, false, camberAngle); }

// The spring's target runs the other way from the ride height: a height of 0.3 is stored as 0.7.
// CheckUIs turns it back in the same way.
void SetFrontSuspensionsTargetPos(Car& car, float targetPosition) {
  SetOnEach(car, Front(car), &Suspension::target, 1 - targetPosition);
}

void SetRearSuspensionsTargetPos(Car& car, float targetPosition) {
  SetOnEach(car, Rear(car), &Suspension::target, 1 - targetPosition);
}

void SetFrontSuspensionsDistances(Car& car, float distance) { SetDistances(car, Front(car), distance); }

void SetRearSuspensionsDistances(Car& car, float distance) {
  SetDistances(car, Rear(car), distance);
  // The list of extra wheels may be empty; the call then only wakes the car.
  SetDistances(car, car.ExtraRearWheelsCollider, distance);
}

void SetFrontSuspensionsSpringForce(Car& car, float force) {
  SetAsOnTheLeft(car, Front(car), &Suspension::spring, force);
}
void SetRearSuspensionsSpringForce(Car& car, float force) {
  SetAsOnTheLeft(car, Rear(car), &Suspension::spring, force);
}
void SetFrontSuspensionsSpringDamper(Car& car, float damper) {
  SetAsOnTheLeft(car, Front(car), &Suspension::damper, damper);
}
void SetRearSuspensionsSpringDamper(Car& car, float damper) {
  SetAsOnTheLeft(car, Rear(car), &Suspension::damper, damper);
}

void SetMaximumSpeed(Car& car, float speed) { Write(car, &Car::maxspeed, std::clamp(speed, 10.f, 300.f)); }
void SetMaximumBrake(Car& car, float torque) {
  Write(car, &Car::brakeTorque, std::clamp(torque, 0.f, 50'000.f));
}

// Goes through the car's own SetEngineTorque instead of Write. The clamp turns 100 into 500.
void SetMaximumTorque(Car& car, float torque) {
  car.SetEngineTorque(std::clamp(torque, 500.f, 50'000.f));
  UpdateVexa(car);
}

void SetDrivetrainMode(Car& car, Car::WheelType mode) { Write(car, &Car::_wheelTypeChoise, mode); }
void SetGearShiftingThreshold(Car& car, float threshold) {
  Write(car, &Car::gearShiftingThreshold, threshold);
}
void SetClutchThreshold(Car& car, float threshold) { Write(car, &Car::clutchInertia, threshold); }

void SetSteeringSensitivity(Car& car, bool on) { Write(car, &Car::steerAngleSensitivityAdjuster, on); }
void SetCounterSteering(Car& car, bool on) { Write(car, &Car::applyCounterSteering, on); }
void SetNOS(Car& car, bool on) { Write(car, &Car::useNOS, on); }
void SetTurbo(Car& car, bool on) { Write(car, &Car::useTurbo, on); }
void SetUseExhaustFlame(Car& car, bool on) { Write(car, &Car::useExhaustFlame, on); }
void SetRevLimiter(Car& car, bool on) { Write(car, &Car::useRevLimiter, on); }
void SetClutchMargin(Car& car, bool on) { Write(car, &Car::useClutchMarginAtFirstGear, on); }
// These four aids are plain flags, set without waking the car.
void SetESP(Car& car, bool on) { car.ESP = on; }
void SetABS(Car& car, bool on) { car.ABS = on; }
void SetTCS(Car& car, bool on) { car.TCS = on; }
void SetSH(Car& car, bool on) { car.steeringHelper = on; }

// Both strengths get one value, so the customizer can show either. CarSetup holds neither, so they
// are not saved.
void SetSHStrength(Car& car, float strength) {
  car.steerHelperLinearVelStrength = car.steerHelperAngularVelStrength = strength;
  car.steeringHelper = true;
}

}  // namespace kb::Vexa_Customization30
