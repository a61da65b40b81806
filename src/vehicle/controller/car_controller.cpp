// The car's life cycle, and the order of its work in a frame and in a physics step.
#include "vehicle/controller/car_controller.h"

#include "core/the_manager.h"
#include "vehicle/camera/follow_camera.h"
#include "vehicle/effects/chassis.h"
#include "vehicle/wheel/wheel.h"

namespace kb {
namespace {

constexpr float kDriftTorqueFactor = 1.3f;
constexpr float kDriftTorqueBelowSpeed = 35;  // km/h

}  // namespace

Vexa_Settings30& Vexa_CarControllerV30::VexaSettings() const {
  if (!VexaSettingsInstance) VexaSettingsInstance = &Vexa_Settings30::Instance();
  return *VexaSettingsInstance;
}

// Testing standsAlone first keeps a car outside the career from reading TheManager.
bool Vexa_CarControllerV30::InDriftMode() const { return !standsAlone && TheManager::driftMode; }

float Vexa_CarControllerV30::ForwardVelocity() const {
  // Unlike `speed`, this is signed: it is negative while the car rolls backwards, which the choice
  // of direction depends on.
  return glm::dot(rigid->velocity, rigid->Rotation() * kForward);
}

std::vector<Ref<Object>> Vexa_CarControllerV30::WheelModels() const {
  std::vector models{FrontLeftWheelTransform, FrontRightWheelTransform, RearLeftWheelTransform,
                     RearRightWheelTransform};
  models.insert(models.end(), ExtraRearWheelsTransform.begin(), ExtraRearWheelsTransform.end());
  return models;
}

void Vexa_CarControllerV30::PreviewSmokeParticle(bool state) {
  canControl = permanentGas = rigid->isKinematic = state;
}

void Vexa_CarControllerV30::SetEngineTorque(float torque) {
  // The default must change as well, because each physics step overwrites engineTorque with one of
  // the two stored values. A torque of 2000 stores 2000 and 2600.
  engineTorque = defaultEngineTorque = torque;
  driftEngineTorque = kDriftTorqueFactor * torque;
}

void Vexa_CarControllerV30::AnnounceSpawn() {
  (AIController ? OnVexaAISpawned : OnVexaPlayerSpawned).Emit(*this);
}

void Vexa_CarControllerV30::OnCreate() {
  if (VexaSettings().overrideFixedTimeStep) Time().fixedDelta = VexaSettings().fixedTimeStep;
  rigid = Owner().Get<RigidBody>();
  rigid->maxAngularVelocity = VexaSettings().maxAngularVelocity;
  if (!standsAlone) rigid->drag = TheManager::defaultRigidDrag;

  // This takes in every wheel found below the car, whereas the list after it follows the order of
  // WheelModels, so that equal indices mean the same wheel.
  for (auto* wheel : Owner().GetAllInChildren<Vexa_WheelCollider30>()) allWheelColliders.emplace_back(wheel);
  std::vector wheels{FrontLeftWheelCollider, FrontRightWheelCollider, RearLeftWheelCollider,
                     RearRightWheelCollider};
  wheels.insert(wheels.end(), ExtraRearWheelsCollider.begin(), ExtraRearWheelsCollider.end());
  const std::vector<Ref<Object>> models = WheelModels();
  // Stopping at the shorter list leaves surplus extra wheels or models unpaired instead of reading
  // past the end.
  for (size_t i = 0; i < std::min(wheels.size(), models.size()); ++i) wheels[i]->wheelModel = models[i];

  // Engine overwrites steerAngle in each step, so the lock at rest has to be saved before the
  // first one.
  orgSteerAngle = steerAngle;
  allContactParticles = Owner().AddChild("All Contact Particles");
  allContactParticles->SetActive(false);
  // The gear tables must be filled before a physics step, since Engine and GearBox index them by
  // currentGear.
  TorqueCurve();
  SoundsInitialize();
  if (runEngineAtAwake || AIController) StartEngine();
  if (chassis && !chassis->Get<Vexa_Chassis30>()) chassis->Add<Vexa_Chassis30>();
  if (InDriftMode()) SetUpForDrifting();
}

void Vexa_CarControllerV30::OnEnable() {
  AnnounceSpawn();
  currentGear = 0;
  // If this stayed set from an unfinished change, GearBox would never start another.
  changingGear = false;
}

void Vexa_CarControllerV30::OnFirstFrame() {
  MakeSparks();
  if (useDamage) DamageInit();
  AnnounceSpawn();
  // Captured after the announcement, so a torque that a listener writes to engineTorque during it
  // is kept.
  SetEngineTorque(engineTorque);
}

void Vexa_CarControllerV30::OnFrame() {
  blowTime += Time().delta;
  // A computer driver writes the inputs itself, and reading the controls would overwrite them.
  if (!AIController) Inputs();
  Sounds();
  ResetCar();
  if (useDamage) Damage();
  OtherVisuals();
  indicatorTimer += Time().delta;
  SmoothInputs();
}

void Vexa_CarControllerV30::OnPhysicsStep() {
  if (TheManager::menu && !standsAlone) return;

  const float groundSpeed = std::hypot(rigid->velocity.x, rigid->velocity.z);
  // exchange stores the new speed and returns the old one: going from 10 to 10.2 m/s gives 0.2. It
  // is a change per step, not per second, and leaves out vertical motion, so a fall doesn't count.
  acceleration = groundSpeed - std::exchange(lastVelocity, groundSpeed);
  if (!standsAlone) {
    OffroadGround();
    if (TheManager::carCollision && !TheManager::carCollision->grounded) Airborne();
    // `speed` still holds the previous step's value here, because Engine updates it further down.
    engineTorque = driftingNow && speed < kDriftTorqueBelowSpeed ? driftEngineTorque : defaultEngineTorque;
  }

  // Run again in every step, so that changes to the top speed or the number of gears take effect
  // before Engine reads the tables.
  TorqueCurve();
  Engine();
  // GearBox comes first, so that Clutch sees the gear it has chosen. Without control both keep
  // their last state.
  if (canControl) {
    GearBox();
    Clutch();
  }
  AntiRollBars();
  DriftVariables();
  // The limiter runs after Clutch, so a cut opens the clutch in the following step.
  RevLimiter();
  if (useTurbo) Turbo();
  if (useNOS) NOS();

  if (steeringHelper) SteerHelper();
  if (tractionHelper) TractionHelper();
  if (ESP) ESPCheck();
  if (InDriftMode()) DriftYaw();
  // The marker's offset is turned from world axes into the car's own, and refreshed in each step
  // so that a moved marker takes effect.
  if (COM) rigid->centerOfMass = glm::inverse(Owner().Rotation()) * (COM->Position() - Owner().Position());
}

// A camera that rides on the car outlives it.
void Vexa_CarControllerV30::OnDisable() {
  if (!canControl) return;
  for (Vexa_Camera30* camera : Owner().GetAllInChildren<Vexa_Camera30>()) camera->Owner().SetParent(nullptr);
}

}  // namespace kb
