/*
 * Drives one car around a proving ground and checks that its controls, tyres, effects and settings
 * follow their rules. The tests share a rhythm: set inputs or fields, let simulated time pass,
 * then read the result from the car or its parts. Most fields that a test writes take effect while
 * time runs, so a check placed before the run would still see the old state. Drift mode, burned
 * tyres and the view limits are static in TheManager, while the rest of the state hangs on the car
 * and its settings.
 */
#include "engine/audio/audio_source.h"
#include "engine/render/material.h"
#include "engine/render/particle_system.h"
#include "proving_ground.h"
#include "vehicle/camera/follow_camera.h"
#include "vehicle/effects/create_audio_source.h"
#include "vehicle/effects/exhaust.h"
#include "vehicle/effects/lamp.h"
#include "vehicle/effects/mirror.h"
#include "vehicle/effects/settings_dropdown.h"
#include "vehicle/wheel/ground_materials.h"
#include "vehicle/wheel/terrain_surface.h"

namespace kb {
namespace {

// Google Test constructs the fixture anew for each test, so Start(0) has already run when a test
// body begins.
class CarRules : public ProvingGround {
 protected:
  CarRules() { Start(0); }

  // Both velocities are cleared after the move, so a car that was rolling in one case starts the
  // next at rest. The roll is in degrees, and 180 puts the car on its roof.
  static void PutAt(Vec3 place, Degrees roll = 0) {
    Body().Teleport(place, FromEuler({0, 0, roll}));
    Body().velocity = Body().angularVelocity = Vec3(0);
  }
};

TEST_F(CarRules, TheBoosterPushesWidensTheViewBurnsBlueAndRunsDry) {
  ASSERT_TRUE(AccelerateTo(80));
  Hold("Left Shift");
  Run(1);
  EXPECT_NEAR(Car().NoS, 85, 1);
  EXPECT_EQ(TheManager::vexa_camera->TPSMaximumFOV, TheManager::defMaxFOV + 9);
  const Vexa_Exhaust30& exhaust = *world.FindComponent<Vexa_Exhaust30>();
  EXPECT_EQ(exhaust.flame->Particles().back().startColor, exhaust.boostFlameColor);
  // The key stays down for these seven seconds, so the view returns to its default width because
  // the tank ran dry and not because the booster was released.
  Run(7);
  EXPECT_GT(Car().speed, 165);
  EXPECT_NEAR(Car().NoS, 2.85f, 0.16f);
  EXPECT_EQ(Car()._boostInput(), 1);
  EXPECT_EQ(TheManager::vexa_camera->TPSMaximumFOV, TheManager::defMaxFOV);

  // The level is read before the key is released, so the refill is measured as a difference: 3
  // units in 10 seconds, or 0.3 a second.
  const float dry = Car().NoS;
  LetGo("Left Shift");
  Run(10);
  EXPECT_NEAR(Car().NoS - dry, 3, 0.05f);
}

// The whistle is thinned to its top; no other sound of the car loses its bass.
TEST_F(CarRules, OnlyTheTurboWhistleIsHighPassedAndItStaysSoWhenMadeAgain) {
  // A failed ASSERT leaves just this lambda, which is why it returns nothing. It walks every
  // source below the car and recognises the whistle by its pointer, so it also works on a whistle
  // that has been replaced.
  const auto check = [] {
    ASSERT_TRUE(Car().turboSound);
    for (const AudioSource* source : Car().Owner().GetAllInChildren<AudioSource>()) {
      const bool whistle = source == Car().turboSound.Get();
      EXPECT_EQ(source->highPassCutoff, whistle ? 10'000 : 0) << source->Owner().name;
      EXPECT_EQ(source->highPassResonance, whistle ? 10 : std::numbers::sqrt2_v<float> / 2);
    }
  };
  check();
  // The reference to the whistle is empty once its object is gone. The short run gives the car
  // time to make another, which must carry the same filter as the first.
  Car().turboSound->Owner().Destroy();
  Run(0.1f);
  check();
  Vexa_CreateAudioSource30::NewHighPassFilter(nullptr, 10'000, 10);  // Without a source it sets nothing.
}

TEST_F(CarRules, TheGroundSetsGripDragAndDustAndTheRoadTakesThemBack) {
  Block({100, 0.05f, 0}, {20, 1, 20}, 0, Ground::kSand);
  Block({300, 0.05f, 0}, {200, 1, 20}, 0, Ground::kTerrain);
  auto& terrain = NewObject("Terrain").SetPosition({200, 0, -10}).Add<TerrainSurface30>();
  // Three cells of 50 m run from x = 200 to 350, with four layer weights for each. The cell at 225
  // is wholly layer 1, the one at 275 is 0.7 of layer 3, and the one at 325 is split evenly
  // between layers 1 and 2. An even split gives the same grip as x = 375, which lies past the map.
  terrain.size = {150, 20};
  terrain.columns = 3;
  terrain.rows = 1;
  terrain.weights = {0, 1, 0, 0, 0, 0.3f, 0, 0.7f, 0, 0.5f, 0.5f, 0};

  const struct {
    const char* ground;
    float x, sand, offroad, grip;
  } cases[] = {
      {"sand", 100, 1, 0, 0.9f},     {"grass layer", 225, 0, 1, 1.05f},   {"dune layer", 275, 1, 1, 0.9f},
      {"even mix", 325, 0, 1, 1.5f}, {"beyond the map", 375, 0, 1, 1.5f}, {"road", 0, 0, 0, 1.5f},
  };
  // The road comes last, after cases that changed grip, drag and dust, so it shows that they are
  // taken back. On the dunes, for example, offroad is 1: drag rises by 1 / 5 = 0.2, dust is
  // emitted and the skid marks are not black. Plain sand leaves the drag alone.
  for (const auto& [ground, x, sand, offroad, grip] : cases) {
    SCOPED_TRACE(ground);
    PutAt({x, 0.05f, 0});
    Run(0.5f);
    EXPECT_EQ(Car().sandValue, sand);
    EXPECT_EQ(Car().offroadValue, offroad);
    EXPECT_FLOAT_EQ(Car().RearLeftWheelCollider->wheelCollider().forwardFriction.stiffness, grip);
    EXPECT_FLOAT_EQ(Body().drag, TheManager::defaultRigidDrag + offroad / 5);
    EXPECT_EQ(Car().defaultOffroadParticle->emitting, sand > 0);
    EXPECT_EQ(TheManager::skidMat->color == kBlack, sand + offroad == 0);
  }
}

TEST_F(CarRules, BurnedTyresSparkOnlyWhileDrifting) {
  TheManager::burnedTires = true;
  ASSERT_TRUE(AccelerateTo(60));
  Hold("Right");
  Hold("Space");
  ASSERT_TRUE(Until([] { return Car().rimSparkleRL->emitting; }, 1));
  // Both keys are still held, so the sparks can stop here only because drift mode ended.
  TheManager::driftMode = false;
  Run(0.1f);
  EXPECT_FALSE(Car().rimSparkleRL->emitting);
}

TEST_F(CarRules, TheDrivetrainMayChangeOnTheMove) {
  ASSERT_TRUE(AccelerateTo(90));
  Car()._wheelTypeChoise = Vexa_CarControllerV30::WheelType::RWD;
  // Gears count from 0, so with a single gear left the car has to drop to index 0, whichever one
  // it was in at 90.
  Car().totalGears = 1;
  Run(1);
  EXPECT_EQ(Car().currentGear, 0);
  EXPECT_EQ(Car().FrontLeftWheelCollider->wheelCollider().motorTorque, 0);
  EXPECT_GT(Car().RearLeftWheelCollider->wheelCollider().motorTorque, 0);
  Car().KillEngine();
  Run(0.1f);
  EXPECT_EQ(Car().RearLeftWheelCollider->wheelCollider().motorTorque, 0);
  EXPECT_FALSE(Car().engineSoundOn->IsPlaying());
}

TEST_F(CarRules, ACarThatStandsAloneKeepsItsTorqueAndIgnoresTheCareer) {
  // The exchange writes 900 and keeps the old torque. A car that does not stand alone puts its own
  // figure back within a tenth of a second.
  const float stock = std::exchange(Car().engineTorque, 900);
  Run(0.1f);
  EXPECT_EQ(Car().engineTorque, stock);

  // The menu and drift flags are raised together with standsAlone: the car must still pull away,
  // keep the 900 it was given and use the first friction entry unchanged.
  Car().standsAlone = TheManager::menu = TheManager::driftMode = true;
  Car().engineTorque = 900;
  EXPECT_TRUE(AccelerateTo(20));
  EXPECT_EQ(Car().engineTorque, 900);
  EXPECT_FLOAT_EQ(Car().RearLeftWheelCollider->wheelCollider().sidewaysFriction.stiffness,
                  Vexa_GroundMaterials30::Instance().frictions[0].sidewaysStiffness);
}

TEST_F(CarRules, DriftModeRaisesTheTyresPushOffTheRoadAndGripModeRestoresIt) {
  Vexa_WheelCollider30& rear = *Car().RearLeftWheelCollider;
  WheelCollider& wheel = rear.wheelCollider();
  EXPECT_EQ(wheel.forceAppPointDistance, 0);  // at the road, where a bare tyre pushes
  // Drift mode holds the height between 0.1 and 1: 0 is raised to 0.1, 0.6 stays, and 1.5 is cut
  // to 1. Grip mode puts it at 0 from any of them.
  const struct { float aboveRoad, drifting; } cases[] = {{0, 0.1f}, {0.6f, 0.6f}, {1.5f, 1}};
  for (const auto [aboveRoad, drifting] : cases) {
    wheel.forceAppPointDistance = aboveRoad;
    TheManager::driftMode = true;
    rear.SetProperBehaviourSettings();
    EXPECT_FLOAT_EQ(wheel.forceAppPointDistance, drifting) << aboveRoad;
    TheManager::driftMode = false;
    rear.SetProperBehaviourSettings();
    EXPECT_EQ(wheel.forceAppPointDistance, 0) << aboveRoad;
  }
}

TEST_F(CarRules, ACarSetsThePhysicsStepFromTheSettingsAndDrivesByTheSecondOnIt) {
  EXPECT_EQ(Time().fixedDelta, 0.02f);
  Vexa_Settings30& settings = Car().VexaSettings();
  settings.fixedTimeStep = 0.01f;
  // The step is taken from the settings when the level opens, so each change needs a new Open. The
  // settings object has to outlive the reopening, as the same reference is used afterwards.
  Open(0);
  EXPECT_EQ(Time().fixedDelta, 0.01f);
  // With the override off, the 0.04 is ignored and the 0.01 set by the previous opening stays.
  settings.overrideFixedTimeStep = false;
  settings.fixedTimeStep = 0.04f;
  Open(0);
  EXPECT_EQ(Time().fixedDelta, 0.01f);

  Run(1.5f);
  ASSERT_TRUE(AccelerateTo(80));
  Hold("Left Shift");
  Run(1);
  // This is the level that the booster test expects at a step of 0.02. Twice as many steps in the
  // second must not use up twice as much.
  EXPECT_NEAR(Car().NoS, 85, 1);
}

TEST_F(CarRules, TheKeyboardReadsTheThrottleAndTheSteeringFromTheAxesThatTheSettingsName) {
  world.FindObject("Hud")->SetActive(false);  // Only the keyboard then drives.
  Vexa_Settings30& settings = Car().VexaSettings();
  settings.controllerType = Vexa_Settings30::ControllerType::Keyboard;
  // Swapping the two names swaps what the keys do: Up then steers by 1, and Left gives gas -1 with
  // full brake. A name that matches no axis, such as Throttle, reads as 0.
  const struct {
    const char *vertical, *horizontal, *key;
    float gas, brake, steer;
  } cases[] = {{"Vertical", "Horizontal", "Up", 1, 0, 0},    {"Vertical", "Horizontal", "Down", -1, 1, 0},
               {"Vertical", "Horizontal", "Left", 0, 0, -1}, {"Horizontal", "Vertical", "Up", 0, 0, 1},
               {"Horizontal", "Vertical", "Left", -1, 1, 0}, {"Throttle", "Horizontal", "Up", 0, 0, 0}};
  for (const auto [vertical, horizontal, key, gas, brake, steer] : cases) {
    settings.verticalInput = vertical;
    settings.horizontalInput = horizontal;
    Hold(key);
    world.Frame();
    EXPECT_EQ(Car().gasInput, gas) << vertical << " " << key;
    EXPECT_EQ(Car().brakeInput, brake) << vertical << " " << key;
    EXPECT_EQ(Car().steerInput, steer) << vertical << " " << key;
    LetGo(key);
    // One frame without the key returns the axes to rest before the next case.
    world.Frame();
  }
}

TEST_F(CarRules, ACarOnItsRoofIsRightedAfterThreeSeconds) {
  PutAt({0, 1.6f, 0}, 180);
  // The car still lies on its roof just short of the three seconds. The second run leaves time to
  // turn it over and let it settle on all four wheels.
  Run(2.9f);
  EXPECT_LT(Uprightness(), 0);
  Run(3);
  EXPECT_EQ(WheelsDown(), 4);
}

TEST_F(CarRules, LampsFollowTheSwitchesAndTheIndicatorBlinksOnItsSide) {
  using enum Vexa_Light30::LightType;
  // The two indicators differ in nothing but x, so the sign of the lamp's local x decides its
  // side: -1 is left and 1 is right.
  const auto fit = [](Vexa_Light30::LightType type, float x) -> Light& {
    Object& lamp = Car().Owner().AddChild("Lamp").SetLocalPosition({x, 0.7f, 0});
    lamp.Add<Vexa_Light30>(type);
    return lamp.Add<Light>();
  };
  const Light &head = fit(HeadLight, 0), &brake = fit(BrakeLight, 0), &reverse = fit(ReverseLight, 0);
  const Light &left = fit(Indicator, -1), &right = fit(Indicator, 1);
  Run(0.5f);
  Car().lowBeamHeadLightsOn = true;
  Car().indicatorsOn = Vexa_CarControllerV30::IndicatorsOn::Right;
  Run(0.4f);
  EXPECT_NEAR(head.intensity, 0.6f, 0.01f);
  EXPECT_NEAR(brake.intensity, 0.3f, 0.01f);
  // One sum covers three lamps: it comes to 1 when the right one is fully lit and both the left
  // one and the reverse lamp are dark.
  EXPECT_NEAR(right.intensity - left.intensity - reverse.intensity, 1, 0.01f);
  Run(0.5f);
  EXPECT_EQ(right.intensity, 0);
  Hold("Down");
  Run(1.5f);
  EXPECT_NEAR(reverse.intensity, 1, 0.01f);
}

TEST_F(CarRules, AMirrorSwapsSidesAndRestsWhileTheCarIsHeld) {
  Camera& glass = Car().Owner().AddChild("Mirror").Add<Camera>();
  glass.Owner().Add<Vexa_Mirror30>();
  Run(0.1f);
  // The point lies 2 to the right and 10 ahead. A plain camera facing forward would show it right
  // of the middle, above 0.5, so a smaller x means that the picture is flipped.
  EXPECT_LT(glass.WorldToViewport({2, 0, 10}, 2)->x, 0.5f);
  Car().canControl = false;
  Run(0.1f);
  EXPECT_FALSE(glass.Enabled());
}

TEST_F(CarRules, TheSteeringDropdownPrefersTheWheelToTilt) {
  Car().VexaSettings().useAccelerometerForSteering = Car().VexaSettings().useSteeringWheelForSteering = true;
  Ref<Dropdown> schemes;
  kit::Screen("Settings", {kit::Dropdown({"Buttons", "Tilt", "Wheel"}).Bind(schemes)}).Build();
  schemes->Owner().Add<Vexa_Useless30>();
  // Options count from 0, so 2 is the wheel. No frame runs in between: the component picks the
  // option as it is added, and the dropdown must be built by then.
  EXPECT_EQ(schemes->Value(), 2);
}

}  // namespace
}  // namespace kb
