// What makes a car drive. It turns the inputs that the game writes into revolutions, a gear and a clutch
// position, which its wheels turn into torque; it also runs the driver aids, the booster, the damage and the
// sounds. Each of those topics has a file in this folder.
//
// Speeds are km/h, angles degrees and torques N m, unless a field says otherwise.
#pragma once

#include <optional>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/signal.h"
#include "vehicle/controller/body_damage.h"
#include "vehicle/controller/car_sounds.h"
#include "vehicle/controller/gear_tables.h"

namespace kb {

class ParticleSystem;
class Vexa_Camera30;
class Vexa_WheelCollider30;

inline constexpr float kKmhPerMetrePerSecond = 3.6f;

/// What the controls or a computer driver write.
struct DriverInputs {
  float gasInput = 0;        ///< 0..1
  float brakeInput = 0;      ///< 0..1
  float handbrakeInput = 0;  ///< 0..1
  float steerInput = 0;      ///< -1 (left) to 1.
  float boostInput = 1;      ///< 1 is none; above 1.5 the booster fires.
  bool canControl = true;    ///< Without it a player's car is held on the handbrake.
  bool AIController = false;
  bool permanentGas = false;
  bool lowBeamHeadLightsOn = false;
  bool highBeamHeadLightsOn = false;
};

struct EngineState {
  float engineTorque = 2000;  ///< Captured at the first frame, and restored at every step after it.
  float maxEngineRPM = 7000;
  float minEngineRPM = 1000;
  float engineInertia = 1;  ///< Hundreds of revolutions by which they may change in a step.
  bool runEngineAtAwake = true;
  bool useRevLimiter = true;
  bool useExhaustFlame = true;

  bool engineRunning = false;
  bool cutGas = false;  ///< The limiter is acting.
  float fuelInput = 0;
  float idleInput = 0;
  float engineRPM = 0;  ///< Smoothed, as the player sees it.
  float rawEngineRPM = 0;
  float defaultEngineTorque = 0;
  float driftEngineTorque = 0;
};

struct GearboxState : GearTables {
  enum class WheelType { FWD, RWD, AWD, BIASED };

  WheelType _wheelTypeChoise = WheelType::RWD;  ///< Which wheels are driven.
  float biasedWheelTorque = 100;                ///< The rear wheels' percentage under BIASED.
  float maxspeed = 220;
  int totalGears = 6;
  Seconds gearShiftingDelay = 0.35f;
  float gearShiftingThreshold = 0.85f;  ///< Scales the up-shift speeds.
  float clutchInertia = 0.25f;          ///< How far the clutch slips at a standing start.
  bool autoGenerateGearCurves = true;
  bool autoGenerateTargetSpeedsForChangingGear = true;
  bool useClutchMarginAtFirstGear = true;
  bool autoReverse = true;
  bool semiAutomaticGear = false;

  int currentGear = 0;  ///< 0 is first gear, and reverse too.
  int direction = 1;    ///< 1 forward, -1 in reverse.
  bool changingGear = false;
  bool NGear = false;  ///< Neutral.
  bool canGoReverseNow = false;
  float clutchInput = 0;  ///< 0 engaged, 1 open.
  float launched = 0;     ///< Grows to 1 with the throttle; first gear bites from 0.25.
  float orgMaxSpeed = 0;  ///< What the curves were built for, as is the next.
  float orgGearShiftingThreshold = 0;
};

struct SteeringState {
  Degrees steerAngle = 40;  ///< The lock at the present speed.
  Degrees highspeedsteerAngle = 15;
  float highspeedsteerAngleAtspeed = 100;
  bool steerAngleSensitivityAdjuster = false;
  bool applyCounterSteering = true;

  Degrees orgSteerAngle = 0;  ///< The lock at rest.
  float _steerInput = 0;      ///< The steering that reaches the wheels.
  float driftAngle = 0;       ///< Added to it as counter-steering.
  bool driftingNow = false;
};

struct DriverAids {
  bool ABS = true, TCS = true, ESP = true;
  bool steeringHelper = true, tractionHelper = true;
  float ABSThreshold = 0.35f;
  float TCSStrength = 1;
  float ESPThreshold = 0.25f, ESPStrength = 0.25f;
  float steerHelperLinearVelStrength = 0.1f, steerHelperAngularVelStrength = 0.1f;
  float tractionHelperStrength = 0.1f;
  float antiRollFrontHorizontal = 5000, antiRollRearHorizontal = 5000, antiRollVertical = 0;  ///< N
  float stability = 0.3f, stabilitySpeed = 1500;  ///< The airborne stabiliser's look-ahead and strength.

  bool ABSAct = false, TCSAct = false, ESPAct = false;
  bool overSteering = false;          ///< The front pair slides.
  bool underSteering = false;         ///< The rear pair slides.
  float frontSlip = 0, rearSlip = 0;  ///< The summed sideways slip of each pair.
};

struct BoosterState {
  bool useNOS = false;
  bool useTurbo = false;
  float NoS = 100;                 ///< The booster's tank.
  float NoSConsumption = 15;       ///< A second.
  float turboLevelMultiplier = 0;  ///< Compounds every step, and diverges from 1.25.
  float turboBoost = 0;            ///< Pressure, 0 to about 30.
  bool nosSet = false;             ///< The next boost plays its start and widens the view.
};

/// What the wheels stand on. Each adds a quarter while it is on such ground.
struct GroundState {
  float sandValue = 0, offroadValue = 0;
  bool onSand = false, onOffroad = false;
  Ref<ParticleSystem> defaultOffroadParticle;  ///< The dust raised on sand.
  float currentLightStrenght = 0.7f;           ///< Its brightness.
};

/// The parts of the car's template.
struct CarWiring {
  enum class SteeringWheelRotateAround { XAxis, YAxis, ZAxis };

  Ref<Object> FrontLeftWheelTransform, FrontRightWheelTransform, RearLeftWheelTransform,
      RearRightWheelTransform;
  Ref<Vexa_WheelCollider30> FrontLeftWheelCollider, FrontRightWheelCollider, RearLeftWheelCollider,
      RearRightWheelCollider;
  std::vector<Ref<Object>> ExtraRearWheelsTransform;
  std::vector<Ref<Vexa_WheelCollider30>> ExtraRearWheelsCollider;
  bool applyEngineTorqueToExtraRearWheelColliders = true;
  Ref<Object> COM;      ///< Marks the centre of mass.
  Ref<Object> chassis;  ///< The visible body, which leans.
  float chassisVerticalLean = 4, chassisHorizontalLean = 4;
  Ref<ParticleSystem> rimSparkleRL, rimSparkleRR;

  Ref<Object> SteeringWheel;  ///< The model in the cabin, if there is one.
  SteeringWheelRotateAround steeringWheelRotateAround = SteeringWheelRotateAround::XAxis;
  float steeringWheelAngleMultiplier = 3;
};

class Vexa_CarControllerV30 : public Component,
                              public DriverInputs,
                              public EngineState,
                              public GearboxState,
                              public SteeringState,
                              public DriverAids,
                              public BoosterState,
                              public GroundState,
                              public CarWiring,
                              public CarSounds,
                              public BodyDamage {
 public:
  enum class IndicatorsOn { Off, Right, Left, All };

  /// Raised when a car is enabled, and again at its first frame.
  static inline Signal<Vexa_CarControllerV30&> OnVexaPlayerSpawned, OnVexaAISpawned;

  /// For a car outside the career, such as the parking car: it neither reads nor writes TheManager, and it
  /// keeps whatever `engineTorque` and drag it is given.
  bool standsAlone = false;

  Ref<RigidBody> rigid;
  std::vector<Ref<Vexa_WheelCollider30>> allWheelColliders;
  float brakeTorque = 2000;
  float speed = 0;
  float acceleration = 0;  ///< m/s of horizontal speed gained in the last step.
  bool sleepingRigid = false;
  IndicatorsOn indicatorsOn = IndicatorsOn::Off;
  Seconds indicatorTimer = 0;
  float mileMultiplier = 0;  ///< Kept here for the speed display.
  int maximumContactSparkle = 1;

  /// The throttle, brake and booster that reach the wheels. In reverse an automatic swaps the pedals.
  float _gasInput() const;
  float _brakeInput() const;
  float _boostInput() const;
  bool automaticGear() const { return VexaSettings().useAutomaticGear; }
  /// The shared settings, looked up once.
  Vexa_Settings30& VexaSettings() const;
  bool OverTorque() const { return speed > maxspeed || !engineRunning; }
  /// Whether the tyres are loose and the throttle helps the car round.
  bool InDriftMode() const;
  /// m/s along the car's nose.
  float ForwardVelocity() const;

  /// For templates: gives each wheel model a physics wheel of its size, where it stands.
  void CreateWheelColliders();

  /// Changes the torque for good: a plain write of `engineTorque` lasts one step.
  void SetEngineTorque(float torque);
  void StartEngine();
  void KillEngine();
  void KillOrStartEngine();
  /// The change to `gear`, or to reverse for -1. The caller starts it.
  Routine ChangingGear(int gear);
  /// Called by each driven wheel in its frame.
  void ApplyEngineSound();
  /// Holds the car still with the throttle open.
  void PreviewSmokeParticle(bool state);

  void OnCreate() override;
  void OnEnable() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnPhysicsStep() override;
  void OnDisable() override;
  void OnCollisionEnter(const Collision& collision) override;

 private:
  bool ShiftsByItself() const { return automaticGear() && !semiAutomaticGear; }
  /// The wheel models, in the order front left, front right, rear left, rear right and then any extra ones.
  std::vector<Ref<Object>> WheelModels() const;
  void AnnounceSpawn();

  // drivetrain.cpp
  void TorqueCurve();
  void Engine();
  void GearBox();
  void ChooseDirection();
  void Clutch();
  void RevLimiter();
  Routine StartEngineDelayed();

  // stability.cpp
  void SetUpForDrifting();
  void OffroadGround();
  void Airborne();
  void AntiRollBars();
  void DriftVariables();
  void SteerHelper();
  void TractionHelper();
  void ESPCheck();
  void DriftYaw();
  void ResetCar();

  // booster.cpp
  void Turbo();
  void NOS();
  void BlowOff(Vexa_Settings30::Clip clip);
  void SetViewRange(Degrees extraMin, Degrees extraMax);

  // car_sounds.cpp
  void SoundsInitialize();
  void Sounds();
  void MakeBoosterSounds();
  void MakeTurboSounds();
  void ReversingSound();

  // collisions.cpp
  void MakeSparks();
  void DamageInit();
  void CollisionParticles(Vec3 contactPoint);
  Routine ContactParticle();

  // inputs.cpp
  void Inputs();
  void ReadKeyboard();
  void OtherVisuals();
  void SmoothInputs();

  mutable Vexa_Settings30* VexaSettingsInstance = nullptr;
  float lastVelocity = 0;  ///< m/s, horizontal.
  Seconds resetTime = 0;
  Degrees oldRotation = 0;        ///< The heading at the steering helper's last step.
  Degrees velocityDirection = 0;  ///< The steering that the helper finds the car's turning to be worth.
  bool highBeamKeyHeld = false, neutralKeyHeld = false;
  std::optional<Quat> orgSteeringWheelRot;
  Ref<Object> allContactParticles;
  std::vector<Ref<ParticleSystem>> contactSparkeList;
  RoutineHandle contactCo;
  Ref<Vexa_Camera30> carCamera;
};

}  // namespace kb
