// The wheel's frame: its model, and the torque, steering and braking that it hands to the physics wheel.
#include "vehicle/wheel/wheel.h"

#include "core/the_manager.h"
#include "engine/log/log.h"
#include "engine/physics/physics.h"
#include "vehicle/controller/car_controller.h"

namespace kb {
namespace {

// A body of 1500 kg gets wheels of 100 kg.
constexpr float kBodyMassPerWheelMass = 15;
// Rpm times radius in metres, divided by this, is roughly km/h: 870 rpm on a 0.3 m wheel gives 90,
// where the exact circumference would give about 98.
constexpr float kRpmMetresPerKmh = 2.9f;
constexpr float kDegreesPerSecondPerRpm = 6;
constexpr float kHandbrakeThreshold = 0.1f;
constexpr float kHandbrakeFactor = 1.5f;
constexpr float kRearBrakeShare = 0.5f;
constexpr float kSlowestControlledRpm = 100;
constexpr float kWheelspinSlip = 0.25f;

}  // namespace

// Looked up at the first call and kept, so callers need not wait for OnCreate. The object must
// carry a WheelCollider, as the result is dereferenced unchecked.
WheelCollider& Vexa_WheelCollider30::wheelCollider() const {
  if (!_wheelCollider) _wheelCollider = Owner().Get<WheelCollider>();
  return *_wheelCollider;
}

bool Vexa_WheelCollider30::IsFront() const {
  return carController->FrontLeftWheelCollider == this || carController->FrontRightWheelCollider == this;
}

bool Vexa_WheelCollider30::IsRear() const {
  return carController->RearLeftWheelCollider == this || carController->RearRightWheelCollider == this;
}

// The result need not be the car this wheel belongs to: a computer car's wheel gets the player's
// car too, so CountGround also checks AIController.
Vexa_CarControllerV30* Vexa_WheelCollider30::PlayerCar() const {
  return carController->standsAlone ? nullptr : TheManager::vexa_controller.Get();
}

// The order matters: the controller is needed by all that follows, and SetUpEffects reads the
// ground rows.
void Vexa_WheelCollider30::OnCreate() {
  carController = Owner().GetInParents<Vexa_CarControllerV30>();
  VexaGroundMaterials = &Vexa_GroundMaterials30::Instance();
  wheelCollider().mass = carController->Owner().Get<RigidBody>()->mass / kBodyMassPerWheelMass;
  SetUpFriction();
  SetUpEffects();
}

void Vexa_WheelCollider30::OnFrame() {
  const Vexa_CarControllerV30& car = *carController;
  if (!car.Enabled()) return;
  if (const std::optional<float> share = TorqueShare()) {
    ApplyMotorTorque(car.engineTorque * *share);
  } else {
    // The physics wheel keeps its last torque, so a wheel that is no longer driven has to be
    // cleared.
    wheelCollider().motorTorque = 0;
  }
  // Read before steering, so that a car asleep still has its wheel models turned when the angle
  // changes; otherwise they stay as they are.
  const Degrees steeredBefore = wheelCollider().steerAngle;
  if (IsFront()) ApplySteering();
  if (!car.sleepingRigid || wheelCollider().steerAngle != steeredBefore) WheelAlign();
  Brakes();
  PutSmokeAway();
}

void Vexa_WheelCollider30::OnPhysicsStep() {
  const Vexa_CarControllerV30& car = *carController;
  if (!car.Enabled()) return;
  const WheelCollider& wheel = wheelCollider();
  wheelRPMToSpeed = wheel.Rpm() * wheel.radius / kRpmMetresPerKmh * car.Owner().Scale().y;
  // SkidMarks comes first because it measures the slip that Smoke and Audio use, and Smoke comes
  // before Audio because it chooses the clip.
  SkidMarks();
  if (car.standsAlone || !TheManager::menu) {
    const Footing footing = VexaGroundMaterials->FootingAt(wheel.GroundHit());
    CountGround(footing);
    Frictions(footing);
    Smoke(footing);
  }
  Audio();
}

void Vexa_WheelCollider30::WheelAlign() {
  if (!wheelModel) {
    log::Error("{} wheel of the {} is missing wheel model. This wheel is disabled", Owner().name,
               carController->Owner().name);
    return SetEnabled(false);
  }
  const WheelCollider& wheel = wheelCollider();
  // Camber is only for the eye, so it tilts the model and never the physics wheel.
  const Quat tilted =
      Owner().Rotation() * FromEuler({0, 0, Owner().LocalPosition().x < 0 ? -camber : camber});
  const Vec3 down = tilted * -kUp;
  const Vec3 top = Owner().TransformPoint(wheel.center);
  const float radius = wheel.radius * Owner().Scale().y;
  // The ray runs from the top of the suspension to the bottom of a fully extended wheel. With a
  // radius of 0.3 and a travel of 0.2 it is 0.5 long; ground at 0.4 puts the hub 0.1 below the
  // top, and no ground puts it 0.2 below.
  const float reach = radius + wheel.suspension.distance * Owner().Scale().y;
  const auto ground =
      Service<Physics>().Raycast(top, down, reach, {.ignoredBody = carController->rigid.Get()});

  // At 600 rpm a frame of 0.02 s adds 72 degrees. Wrapping at 360 keeps the float from losing
  // precision on a long drive.
  wheelRotation = Repeat(wheelRotation + wheel.Rpm() * kDegreesPerSecondPerRpm * Time().delta, 360);
  wheelModel->SetPose(top + down * ((ground ? ground->distance : reach) - radius),
                      tilted * FromEuler({wheelRotation, wheel.steerAngle, tilted.z}));
  // The caliper steers and tilts with the wheel but leaves out wheelRotation, so it does not spin.
  if (uc && caliper) caliper->SetRotation(tilted * FromEuler({1, wheel.steerAngle, tilted.z}));
}

// Extra rear wheels are tested first and get the full torque whatever the drive type. A
// biasedWheelTorque of 70 gives front wheels 0.3 and rear wheels 0.7.
std::optional<float> Vexa_WheelCollider30::TorqueShare() const {
  using enum Vexa_CarControllerV30::WheelType;
  const Vexa_CarControllerV30& car = *carController;
  const auto isThis = [this](const Ref<Vexa_WheelCollider30>& wheel) { return wheel == this; };
  if (car.applyEngineTorqueToExtraRearWheelColliders &&
      std::ranges::any_of(car.ExtraRearWheelsCollider, isThis))
    return 1;

  const auto drive = car._wheelTypeChoise;
  if (drive == AWD) return 0.5f;
  if ((drive == FWD && IsFront()) || (drive == RWD && IsRear())) return 1;
  if (drive == BIASED && IsFront()) return 1 - car.biasedWheelTorque / 100;
  if (drive == BIASED && IsRear()) return car.biasedWheelTorque / 100;
  return std::nullopt;
}

void Vexa_WheelCollider30::ApplyMotorTorque(float torque) {
  Vexa_CarControllerV30& car = *carController;
  WheelCollider& wheel = wheelCollider();
  if (car.TCS) {
    // Below 100 rpm the slip is ignored, so that a car can pull away. Above it, a slip of 0.4 at
    // strength 1 takes 400 from a torque of 1000.
    const bool turning = std::abs(wheel.Rpm()) >= kSlowestControlledRpm;
    const float slip = wheel.GroundHit().forwardSlip;
    car.TCSAct = turning && slip > kWheelspinSlip;
    // A wheel that turns slower than the road also loses torque.
    if (car.TCSAct || (turning && slip < 0))
      torque -= std::min(std::abs(slip) * torque * car.TCSStrength, car.engineTorque);
  }
  if (car.OverTorque()) torque = 0;

  const auto direction = static_cast<float>(car.direction);
  // Multiplying by the direction lets the curve be read at a positive speed in reverse: -20 km/h
  // with direction -1 is looked up at 20, and the last factor below turns the torque backwards.
  const float gearing = car.engineTorqueCurve[car.currentGear].Evaluate(wheelRPMToSpeed * direction);
  wheel.motorTorque =
      car._boostInput() * torque * (1 - car.clutchInput) * car._gasInput() * gearing * direction;
  car.ApplyEngineSound();
}

void Vexa_WheelCollider30::ApplySteering() {
  const Vexa_CarControllerV30& car = *carController;
  const float counterSteer = car.applyCounterSteering && car.currentGear != 0 ? car.driftAngle : 0;
  // The counter-steer is added to the input before clamping, so the sum cannot pass full lock: 0.8
  // plus 0.5 steers by exactly steerAngle.
  wheelCollider().steerAngle = car.steerAngle * std::clamp(car._steerInput + counterSteer, -1.0f, 1.0f);
}

void Vexa_WheelCollider30::Brakes() {
  const Vexa_CarControllerV30& car = *carController;
  if (car.handbrakeInput <= kHandbrakeThreshold) {
    // With a brakeTorque of 2000 and the pedal fully down, a front wheel gets 2000 and a rear one
    // 1000; a full handbrake gives the rear 3000.
    ApplyBrakeTorque(car.brakeTorque * car._brakeInput() * (IsFront() ? 1 : kRearBrakeShare));
  } else if (IsRear()) {
    ApplyBrakeTorque(car.brakeTorque * kHandbrakeFactor * car.handbrakeInput);
  }
  if (!car.ESP) return;

  // While one axle slides, the stability aid takes over its brakes and works the side the other slips to.
  const bool onTheLeft = car.FrontLeftWheelCollider == this || car.RearLeftWheelCollider == this;
  // ApplyBrakeTorque replaces the torque instead of adding to it, so this must follow the pedal's
  // braking. For a slip of 0.3, torque 2000 and strength 0.5, the right wheel gets 300 and the
  // left 0.
  const auto pulse = [&](float slip) {
    ApplyBrakeTorque(car.brakeTorque * car.ESPStrength * std::max(onTheLeft ? -slip : slip, 0.0f));
  };
  if (car.underSteering && IsRear()) pulse(car.frontSlip);
  if (car.overSteering && IsFront()) pulse(car.rearSlip);
}

void Vexa_WheelCollider30::ApplyBrakeTorque(float brake) {
  Vexa_CarControllerV30& car = *carController;
  // The handbrake switches the anti-lock off, so that it can lock the rear wheels.
  if (car.ABS && car.handbrakeInput <= kHandbrakeThreshold) {
    // The brake is a torque, so from 1 upwards the clamp makes it 1 and the slip alone decides.
    // Without braking the product is 0, which stays under a positive threshold.
    car.ABSAct = std::abs(wheelCollider().GroundHit().forwardSlip) * Clamp01(brake) >= car.ABSThreshold;
    if (car.ABSAct) brake = 0;
  }
  wheelCollider().brakeTorque = brake;
}

}  // namespace kb
