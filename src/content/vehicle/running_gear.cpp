#include "content/vehicle/running_gear.h"

#include "art/car/car_model.h"
#include "content/vehicle/effect_templates.h"
#include "engine/render/particle_system.h"
#include "vehicle/wheel/wheel.h"

namespace kb {
namespace {

constexpr float kCentreOfMassHeight = 0.3f;  // m; low enough that the tyres slide before the car tips
constexpr float kTravel = 0.12f;             // m
constexpr float kSpringPerKilogram = 32;     // N/m
constexpr float kDamperPerKilogram = 3;      // N s/m
constexpr float kOverhangRise = 0.14f;       // m by which the nose and tail clear a ramp
constexpr float kFloorClearance = 0.2f;      // m at the least, so that a kerb meets the tyres first

/// The body's outline, with its underside swept up at both ends. Its corners are as round as the body's, so
/// that a post or a wall's corner that meets one turns the car aside instead of stopping it.
std::vector<Vec3> Hull(const CarModel& model) {
  const Bounds& box = model.collider;
  const float floor = std::max(box.min.y, kFloorClearance);
  const float waist = Lerp(floor, box.max.y, 0.5f);
  const float frontAxle = model.wheelCentres[0].z, rearAxle = model.wheelCentres[2].z;
  std::vector<Vec3> points;
  for (float side : {-1.f, 1.f}) {
    for (const Vec2& plan : model.endOutline)
      points.insert(points.end(),
                    {{side * plan.x, floor + kOverhangRise, plan.y}, {side * plan.x, waist, plan.y}});
    const float x = side > 0 ? box.max.x : box.min.x;
    for (float z : {rearAxle, frontAxle})
      points.insert(points.end(), {{x, floor, z}, {x, waist, z}, {x * 0.7f, box.max.y, z * 0.7f}});
  }
  return points;
}

void FitWheels(Vexa_CarControllerV30& controller, const CarModel& model, float mass) {
  Object& models = controller.Owner().AddChild("Wheel Transforms");
  const auto wheelModel = [&](const char* name, int index) -> Object& {
    return models.AddChild(name).SetLocalPosition(model.wheelCentres[index]);
  };
  controller.FrontLeftWheelTransform = wheelModel("Front Left", 0);
  controller.FrontRightWheelTransform = wheelModel("Front Right", 1);
  controller.RearLeftWheelTransform = wheelModel("Rear Left", 2);
  controller.RearRightWheelTransform = wheelModel("Rear Right", 3);
  controller.CreateWheelColliders();

  for (WheelCollider* wheel : controller.Owner().GetAllInChildren<WheelCollider>()) {
    wheel->radius = model.wheelRadius;
    wheel->suspension = {kTravel, kSpringPerKilogram * mass, kDamperPerKilogram * mass, 0.5f};
    // The tyres push the body where they meet the road, so that a turn leans the car as a road car leans.
    wheel->forceAppPointDistance = 0;
    wheel->Owner().SetLocalPosition(wheel->Owner().LocalPosition() + kUp * kTravel / 2.0f);
  }
}

/// A held arrow then gives a turn of about 1 g from 70 km/h up that settles without swinging the car round,
/// and after the handbrake a drift that the throttle holds and that straightens once the steering is let go.
/// The lock falls with speed until, from 70 km/h, full lock asks the tyres for little more than they have.
/// The steering helper pulls the rate of turn towards three degrees a second for each degree of lock, which
/// damps the turn-in, and turning in is slowed at speed, so that the arrows, the wheel and tilt give one car.
void TuneForArrowKeys(Vexa_CarControllerV30& controller) {
  controller.steerAngle = 40;
  controller.highspeedsteerAngle = 8;
  controller.highspeedsteerAngleAtspeed = 70;
  controller.steerAngleSensitivityAdjuster = true;
  controller.steerHelperLinearVelStrength = 0.1f;
  controller.steerHelperAngularVelStrength = 0.3f;
  controller.ESPThreshold = 0.4f;
  controller.ESPStrength = 0.07f;
  controller.TCSStrength = 0.8f;
  // Stiffer bars would set a car on the lowest suspension rocking.
  controller.antiRollFrontHorizontal = controller.antiRollRearHorizontal = 1000;
}

ParticleSystem* FitRimSparks(Object& car, Vec3 wheelCentre) {
  const Spawn foot{.parent = &car, .position = {wheelCentre.x, 0.05f, wheelCentre.z}};
  return Instantiate(effect::kRimSparks, foot)->Get<ParticleSystem>();
}

}  // namespace

Vexa_CarControllerV30& FitRunningGear(Object& car, const CarModel& model, float mass, float rearWeight) {
  car.Add<RigidBody>().mass = mass;
  // Slippery, so that the car slides along a wall instead of sticking to it.
  car.Add<ConvexCollider>(Hull(model)).material =
      std::make_shared<PhysicsMaterial>(PhysicsMaterial{"Car", 0, 0.1f});

  auto& controller = car.Add<Vexa_CarControllerV30>();
  controller.chassis = car.AddChild("Chassis");
  const float balance = Lerp(model.wheelCentres[0].z, model.wheelCentres[2].z, rearWeight);
  controller.COM = car.AddChild("COM").SetLocalPosition({0, kCentreOfMassHeight, balance});
  car.Get<RigidBody>()->centerOfMass = controller.COM->LocalPosition();
  FitWheels(controller, model, mass);

  TuneForArrowKeys(controller);
  controller._wheelTypeChoise = Vexa_CarControllerV30::WheelType::AWD;
  controller.useNOS = true;
  controller.turboLevelMultiplier = 1.03f;
  controller.damageRadius = 0.8f;
  controller.minimumCollisionForce = 1.5f;  // m/s: a knock above walking pace is seen and heard.
  controller.maximumDamage = 0.25f;
  controller.engineStartClip = CarClip("EngineStart");
  controller.engineClipOn = CarClip("EngineOn");
  controller.engineClipOff = CarClip("EngineOff");
  controller.engineClipIdle = CarClip("EngineIdle");

  controller.rimSparkleRL = FitRimSparks(car, model.wheelCentres[2]);
  controller.rimSparkleRR = FitRimSparks(car, model.wheelCentres[3]);
  for (const Vec3& pipe : model.exhausts)
    Instantiate(effect::kExhaust, {controller.chassis.Get(), pipe, FromEuler({0, 180, 0})});
  return controller;
}

}  // namespace kb
