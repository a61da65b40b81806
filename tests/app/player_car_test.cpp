// The assembled car with its camera and its on-screen controls, on a level yard.
#include <gtest/gtest.h>

#include "app/game.h"
#include "content/hud/driving_controls.h"
#include "core/career/stock_car.h"
#include "core/prefs/prefs_x303.h"
#include "core/prefs/stored_numbers.h"
#include "core/record/data_manager.h"
#include "core/the_manager.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/projector.h"
#include "engine/storage/prefs.h"
#include "engine/ui/kit.h"
#include "garage/decor/decor.h"
#include "vehicle/assembly/car_keeper.h"
#include "vehicle/camera/camera_mounts.h"
#include "vehicle/camera/follow_camera.h"
#include "vehicle/controller/car_controller.h"
#include "vehicle/wheel/wheel.h"

namespace kb {
namespace {

using Mode = Vexa_Camera30::CameraMode;

// Each test gets a fresh Game with one extra scene, the Yard. Open picks a car and loads that
// scene, so anything the build must see, such as stored preferences or byWheel, has to be set
// before Open. Car, Rig and Eye follow pointers in TheManager and make sense only after it.
class PlayerCar : public testing::Test {
 protected:
  PlayerCar() {
    // These values are static and outlive a test, so what the last test left is cleared before the
    // game launches.
    TheManager::menu = TheManager::driftMode = TheManager::driftExtremeMode = false;
    TheManager::currentCarID.clear();
    ArrowsControlButton::sensitivity = 2;
    prefs.SetInt("Clear_data", 1);
    // The callback runs at every load of the scene, so each Open builds the yard anew with the
    // current byWheel.
    world.AddScene({.name = "Yard", .build = [this] { BuildYard(); }, .prepare = {}});
    game.Launch();
    Run(0.1f);
  }

  void BuildYard() {
    // The box is 2 thick and centred 1 below the origin, which puts its top face at y = 0.
    NewObject("Ground").Add<BoxCollider>(Vec3(2000, 2, 2000), -kUp);
    NewObject("Roadside").Add<Vexa_FixedCamera30>();
    // A yaw of 90 degrees turns the car from +z to +x. The tests therefore measure the distance
    // driven along x and the sideways drift along z.
    TheManager::CreateCarForGamePlay(NewObject("Start").SetEuler({0, 90, 0}));
    kit::Screen("Hud",
                {controls.Pedals(), controls.Speedometer(), byWheel ? controls.Wheel() : controls.Arrows()})
        .Build();
  }

  void Open(int carIndex = 0) {
    Data_Manager::Instance->data.id_car = carIndex;
    world.LoadScene("Yard");
    Run(1);
  }

  // Rounds to whole physics steps. Plain truncation would drop a step whenever the division came
  // out just under a whole number.
  void Run(Seconds time) {
    for (long i = std::lround(time / kPhysicsStep); i > 0; --i) game.Frame(kPhysicsStep);
  }

  // No frame runs after the key goes up, so the game first sees the release in the next Run.
  void Hold(const char* key, Seconds time) {
    Service<Input>().KeyDown(key);
    Run(time);
    Service<Input>().KeyUp(key);
  }

  static Vexa_CarControllerV30& Car() { return *TheManager::vexa_controller; }
  static Vexa_Camera30& Rig() { return *TheManager::vexa_camera; }
  /// The camera's place along the car's own axes.
  static Vec3 Eye() { return Car().Owner().InverseTransformPoint(Rig().cam->Owner().Position()); }

  // Members are initialised in the order they are declared, so the game must stay above the
  // references that are fetched through it and through Service.
  Game game{{.dataFolder = {}, .utcAtLaunch = {}, .audio = false}};
  World& world = game.GetWorld();
  Prefs& prefs = Service<Prefs>();
  hud::DrivingControls controls;
  bool byWheel = false;
};

TEST_F(PlayerCar, EveryCarIsBuiltInItsFactoryLookAndDrivesOffTheWayItWasPointed) {
  const std::vector<std::string> templates = world.resources.List("CarPrefabs/");
  // An assertion rather than an expectation, because the loop below indexes the list up to 11.
  ASSERT_EQ(templates.size(), 12u);
  for (int index = 0; index < 12; ++index) {
    SCOPED_TRACE(templates[index]);
    Open(index);
    // Ties the car index to the order of the listed templates, so index 3 must build the car of
    // the fourth name.
    EXPECT_EQ("CarPrefabs/" + TheManager::currentCarID + "_Car", templates[index]);
    const StockCar stock = StockCar::Of(TheManager::currentCarID);
    EXPECT_EQ(TheManager::hoodMat->color, stock.stockColor);
    // The garage stores the stock stance for a new car, and must read it back.
    EXPECT_TRUE(StoredNumber::Sound("CurrentCamberValue", stock.stockCamber));
    EXPECT_TRUE(StoredNumber::Sound("CurrentSuspensionHeightValue", stock.stockSuspensionHeight));
    EXPECT_FALSE(prefs.HasKey(TheManager::currentCarID + "CurrentBodyColor"));
    // One for each wheel. A caliper left over from the car before would push the count past four.
    EXPECT_EQ(world.FindTagged("caliper").size(), 4u);
    Hold("W", 3);
    EXPECT_GT(Car().Owner().Position().x, 10);
    EXPECT_NEAR(Car().Owner().Position().z, 0, 0.5f);
    // The label's text is parsed back into a number, and the margin of 2 leaves room for rounding
    // and for a label slightly behind the car.
    EXPECT_NEAR(std::stof(controls.gauge->speedLabel->text), Car().speed, 2);
  }
  Object& display = NewObject("Display");
  // The object is inactive while the component is added, so carPosition is already set when it
  // wakes.
  display.SetActive(false);
  display.Add<PerformanceManager>().carPosition = NewObject("Stand");
  display.SetActive(true);
  EXPECT_TRUE(TheManager::rims[3]->IsWithin(*TheManager::carPartsSimple));
  // Asked after the loop, on the same world that loaded all twelve cars.
  EXPECT_EQ(world.resources.MissingCount(), 0);
  EXPECT_EQ(world.SkippedSteps(), 0);
}

TEST_F(PlayerCar, AnUnknownChoiceGivesTheFirstCarOrKeepsTheLast) {
  Open(99);
  EXPECT_EQ(TheManager::currentCarID, "010");
  Open(8);
  // The car of index 8 was loaded just before, so a negative index must leave that car's ID and
  // rim in place.
  Open(-1);
  EXPECT_EQ(TheManager::currentCarID, "150");
  EXPECT_EQ(TheManager::currentRimID, "097");
}

TEST_F(PlayerCar, WearsItsStoredPaintStanceAndUnderglow) {
  const Color green{0, 1, 0, 1};
  // The keys are the car's ID followed by the setting's name. They are written before Open because
  // the car is dressed while the yard is built.
  PrefsX303::SetColor("010CurrentRoofColor", green);
  PrefsX303::SetColor("010CurrentCarLedColor", green);
  prefs.SetInt("010CarLedEnabled", 1);
  prefs.SetFloat("010CurrentCamberValue", 8);
  prefs.SetFloat("010CurrentSuspensionHeightValue", 0.8f);
  Open();
  EXPECT_EQ(TheManager::roofMat->color, green);
  // Only the roof was repainted, so the body must not pick up the green.
  EXPECT_NE(TheManager::carMainMaterial->color, green);
  EXPECT_EQ(TheManager::carKeeper->ledProjector->Get<Projector>()->material->color, green);
  const Vexa_WheelCollider30& wheel = *Car().RearLeftWheelCollider;
  // The stored camber of 8 sets the wheel 0.04 further out than stock. The sign is negative
  // because the left side lies at minus x.
  EXPECT_FLOAT_EQ(wheel.Owner().LocalPosition().x, -(TheManager::stockRearPositionX + 0.04f));
  // A ride height that no garage slider reaches is damage, and the car rides at its stock height.
  EXPECT_EQ(wheel.wheelCollider().suspension.distance, StockCar::Of("010").stockSuspensionHeight);

  // Lifted clear of the ground and rolled by 40 degrees. In 0.1 s it falls only about 5 cm, so it
  // is still in the air when the glow is checked. A glow fixed to the body would have a y near
  // -0.77 instead of -1.
  Car().rigid->Teleport(5.0f * kUp, FromEuler({0, 0, 40}));
  Run(0.1f);
  EXPECT_NEAR(TheManager::carKeeper->ledProjector->Forward().y, -1, 0.01f) << "the glow points straight down";
}

TEST_F(PlayerCar, TheCameraFollowsBehindAndGoesRoundInReverse) {
  Open();
  EXPECT_LT(Eye().z, -4);
  EXPECT_NEAR(Eye().x, 0, 0.1f);
  Hold("S", 6);
  EXPECT_EQ(controls.gauge->gearLabel->text, "R");
  // Eye is in the car's own axes, so a positive z means that the camera now stands in front of the
  // bonnet, looking the way the car travels.
  EXPECT_GT(Eye().z, 3);
}

TEST_F(PlayerCar, EveryViewOfTheCycleSurvivesAPause) {
  Open();
  Rig().useTopCameraMode = Rig().useOrbitCameraMode = true;
  // The list is the order in which C steps through the views, starting from TPS and ending there
  // again. The top and orbit views are switched on above so that they take their turn.
  for (const Mode mode : {Mode::FPS, Mode::WHEEL, Mode::FIXED, Mode::TOP, Mode::ORBIT, Mode::TPS}) {
    Hold("C", 0.1f);
    Hold("W", 0.5f);
    EXPECT_EQ(Rig().cameraMode, mode);
    Time().scale = 0;
    Hold("G", 0.1f);
    Run(0.1f);
    EXPECT_EQ(Time().scale, 0) << "slow motion must not end a pause";
    // Frames go on while the time scale is 0. A camera that divided by the elapsed time could end
    // up at NaN, which fails this comparison just as a far-off place does.
    EXPECT_LT(glm::length(Eye()), 150);
    Time().scale = 1;
  }
}

TEST_F(PlayerCar, AWallPullsTheCameraInUntilItIsGone) {
  Open();
  const float usual = Eye().z;
  Object& wall = NewObject("Wall");
  // The car points along +x, so the wall at x = -6 is behind it.
  wall.Add<BoxCollider>(Vec3(1, 10, 10), Vec3(-6, 5, 0));
  Run(0.3f);
  EXPECT_GT(Eye().z, -5.4f) << "the wall's face is 5.5 m behind, and the lens needs room";
  wall.Destroy();
  Run(3);
  EXPECT_NEAR(Eye().z, usual, 0.05f);
}

TEST_F(PlayerCar, DriftHandlingOutlastsTheHandbrakeOnlyInASlide) {
  Open();
  for (const bool sliding : {true, false}) {
    controls.handbrake->OnPress(true);
    EXPECT_TRUE(TheManager::driftMode);
    // Set by hand because the car is standing still. No frame runs before the release, so the
    // controller cannot overwrite it.
    Car().driftingNow = sliding;
    controls.handbrake->OnPress(false);
    EXPECT_EQ(TheManager::driftMode, sliding);
    EXPECT_EQ(Car().handbrakeInput, 0);
  }
}

TEST_F(PlayerCar, ArrowsAndWheelSteerBothWaysAndLetGo) {
  for (const bool wheel : {false, true}) {
    // Must come before Open, since the yard chooses between wheel and arrows while it is built.
    byWheel = wheel;
    Open();
    for (const auto& [key, side] : {std::pair{"A", -1.0f}, {"D", 1.0f}}) {
      Hold(key, 0.6f);
      // Multiplying by the side turns a left steer positive too, so one comparison serves both
      // keys.
      EXPECT_GT(Car().steerInput * side, 0.3f) << key << wheel;
      Run(1.1f);  // From full lock the wheel takes a second to return.
      EXPECT_EQ(Car().steerInput, 0) << key << wheel;
    }
  }
}

}  // namespace
}  // namespace kb
