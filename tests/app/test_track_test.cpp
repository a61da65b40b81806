// The test track's dashboards, tuning store, customizer and changes of car.
#include "core/prefs/prefs_x303.h"
#include "engine/storage/prefs.h"
#include "proving_ground.h"
#include "vehicle/camera/follow_camera.h"
#include "vehicle/dashboard/dashboard_buttons.h"
#include "vehicle/dashboard/dashboard_displays.h"
#include "vehicle/dashboard/dashboard_inputs.h"
#include "vehicle/demo/character_controller.h"
#include "vehicle/demo/demo.h"
#include "vehicle/demo/enter_exit.h"
#include "vehicle/demo/track_visit.h"
#include "vehicle/tuning/customizer.h"

namespace kb {
namespace {

namespace store = Vexa_Customization30;
using SwitchType = Vexa_UIDashboardButton30::ButtonType;
using Drive = Vexa_CarControllerV30::WheelType;

class TestTrack : public ProvingGround {
 protected:
  TestTrack() {
    world.LoadScene("TestTrack");
    Run(1.5f);
  }

  template <class T>
  T& The() {
    return *world.FindComponent<T>();
  }

  // Every click comes from a new switch, so the place in a cycle has to be kept outside the switch
  // for the next click to go on from it.
  void Click(SwitchType type) { NewObject("Switch").Add<Vexa_UIDashboardButton30>(type).OnClicked(); }

  void Tap(std::string_view key) {
    Hold(key);
    LetGo(key);
    Run(0.1f);
  }
};

TEST_F(TestTrack, ASavedSetUpComesBackAndTheTorqueLasts) {
  store::SetRearCambers(Car(), 4);
  store::SetRearSuspensionsSpringForce(Car(), 61'000);
  store::SetMaximumTorque(Car(), 900);
  store::SetDrivetrainMode(Car(), Drive::FWD);
  store::SetNOS(Car(), false);
  store::SetHeadlightsColor(Car(), {0, 1, 0, 1});
  store::SetSmokeColor(Car(), {1, 0, 0, 1});
  Run(0.1f);
  store::SaveStats(Car());
  // The fallback is true, so false can only have been read from the store.
  EXPECT_FALSE(PrefsX303::GetBool("010_CarNOS", true));

  world.LoadScene("TestTrack");
  Run(0.2f);
  // The freshly loaded car has NOS on, so the false expected below can only come from LoadStats.
  ASSERT_TRUE(Car().useNOS);
  store::LoadStats(Car());
  // Time passes so that the torque is checked after the car has run for a while and not just as it
  // was loaded.
  Run(0.1f);
  EXPECT_EQ(Car().RearRightWheelCollider->camber, 4);
  EXPECT_EQ(Car().FrontRightWheelCollider->camber, 0);
  EXPECT_EQ(Car().RearRightWheelCollider->wheelCollider().suspension.spring, 61'000);
  EXPECT_EQ(Car().engineTorque, 900);
  EXPECT_EQ(Car()._wheelTypeChoise, Drive::FWD);
  EXPECT_FALSE(Car().useNOS);
  EXPECT_EQ(store::HeadlightsColor(Car()), (Color{0, 1, 0, 1}));
  EXPECT_EQ(store::SmokeColor(Car()), (Color{1, 0, 0, 1}));
}

TEST_F(TestTrack, LoadingClampsSkipsBiasedAndLeavesWhatIsNotStored) {
  Car()._wheelTypeChoise = Drive::BIASED;
  // No front camber is stored, so loading has to leave this 3 as it is.
  Car().FrontLeftWheelCollider->camber = 3;
  Prefs& prefs = Service<Prefs>();
  // Three numbers out of range: 500 must be cut to 300, a distance of 0 raised to 0.05, and a
  // spring close to the lowest float must come out positive.
  prefs.SetFloat("010_Car_MaximumSpeed", 500);
  prefs.SetFloat("010_Car_RearSuspensionsDistance", 0);
  prefs.SetFloat("010_Car_FrontSuspensionsSpring", -3e38f);
  store::LoadStats(Car());
  EXPECT_EQ(Car().maxspeed, 300);
  EXPECT_EQ(Car().RearLeftWheelCollider->wheelCollider().suspension.distance, 0.05f);
  EXPECT_GT(Car().FrontLeftWheelCollider->wheelCollider().suspension.spring, 0);
  EXPECT_EQ(Car().FrontLeftWheelCollider->camber, 3);
  EXPECT_FALSE(Car().lowBeamHeadLightsOn);

  // Without particles on this wheel there is no smoke color to save, so the save must pass over
  // that key and still write the others.
  Car().RearLeftWheelCollider->allWheelParticles.clear();
  store::SaveStats(Car());
  EXPECT_EQ(prefs.GetString("010_Car_DrivetrainMode"), "BIASED");
  EXPECT_FALSE(prefs.HasKey("010_Car_WheelsSmokeColor"));
  // BIASED is now the stored mode. The car is put on RWD first, so that a load that took the
  // stored mode would show.
  Car()._wheelTypeChoise = Drive::RWD;
  store::LoadStats(Car());
  EXPECT_EQ(Car()._wheelTypeChoise, Drive::RWD);
}

TEST_F(TestTrack, TheCustomizerRefusesWhatMakesNoSense) {
  auto& screen = The<Vexa_CustomizerExample30>();
  // Speeds are held between 10 and 300. Text that is no finite number gives 200 and not the last
  // good entry: the empty field comes right after 87.5 and still turns into 200.
  for (const auto& [typed, taken] : std::vector<std::pair<std::string, std::string>>{{"1000", "300"},
                                                                                     {"2", "10"},
                                                                                     {"87.5", "87.5"},
                                                                                     {"", "200"},
                                                                                     {"1.2.3", "200"},
                                                                                     {"nan", "200"},
                                                                                     {"inf", "200"}}) {
    screen.maxSpeed->SetText(typed);
    screen.SetMaximumSpeedByInputField();
    EXPECT_EQ(screen.maxSpeed->Text(), taken) << typed;
  }
  screen.drivetrainMode->SetValue(3);
  EXPECT_EQ(Car()._wheelTypeChoise, Drive::AWD);

  const Object& left = *Car().FrontLeftWheelTransform;
  // Neither index names a wheel, so the wheel that is already there must remain the only child.
  for (const float outside : {-1.f, 99.f}) screen.ChangeWheelsBySlider(outside);
  EXPECT_EQ(left.Children().size(), 1u);
  // Two choices in a row must add one child and not two, so the second wheel has to replace the
  // first instead of piling up on it.
  for (const float index : {1.f, 2.f}) screen.ChangeWheelsBySlider(index);
  world.Frame();
  EXPECT_EQ(left.Children().size(), 2u);
  EXPECT_GT(left.Children().back()->LocalScale().x, 0);
  EXPECT_LT(Car().FrontRightWheelTransform->Children().back()->LocalScale().x, 0);
}

TEST_F(TestTrack, TheDashboardReadsThePlayersCar) {
  auto& inputs = The<Vexa_DashboardInputs30>();
  ASSERT_EQ(inputs.carController, &Car());
  Vexa_Settings30::Instance().units = Vexa_Settings30::Units::MPH;
  // Switched off so that the car's own update does not overwrite the readings set by hand below.
  Car().SetEnabled(false);
  Car().speed = 100;
  Car().engineRPM = 7000;
  Car().NoS = 50;
  Car().changingGear = true;
  Run(0.1f);
  // The settings ask for miles, and 100 km/h is about 62 mph. Of the other needles, 7000 rpm gives
  // 7000 / 50 = 140, and 50 of NoS gives 50 * 2.7 = 135, each turned the negative way.
  EXPECT_FLOAT_EQ(inputs.KMHNeedle->rotation, -62);
  EXPECT_FLOAT_EQ(inputs.RPMNeedle->rotation, -140);
  EXPECT_FLOAT_EQ(inputs.NoSNeedle->rotation, -135);
  EXPECT_EQ(The<Vexa_UIDashboardDisplay30>().KMHLabel->text, "62\nMPH");
  EXPECT_EQ(The<Vexa_UIDashboardDisplay30>().GearLabel->text, "N");
  // This second display follows neither the choice of units nor the gear change: it still shows
  // 100 and gear 1.
  EXPECT_EQ(The<Vexa_WidgetDashboardDisplay30>().KMHLabel->text, "100");
  EXPECT_EQ(The<Vexa_WidgetDashboardDisplay30>().GearLabel->text, "1");
}

TEST_F(TestTrack, SwitchesCycle) {
  for (const auto& beams : {std::pair(true, false), std::pair(true, true), std::pair(false, false)}) {
    Click(SwitchType::Headlights);
    EXPECT_EQ(std::pair(Car().lowBeamHeadLightsOn, Car().highBeamHeadLightsOn), beams);
  }
  using enum Vexa_CarControllerV30::IndicatorsOn;
  // With the left indicator on, the first click on the right switch must change sides at once, and
  // the second must turn the indicator off.
  Click(SwitchType::LeftIndicator);
  for (const auto side : {Right, Off}) {
    Click(SwitchType::RightIndicator);
    EXPECT_EQ(Car().indicatorsOn, side);
  }
  for (const float scale : {0.2f, 1.f}) {
    Click(SwitchType::SlowMo);
    EXPECT_EQ(world.time.scale, scale);
  }
}

TEST_F(TestTrack, TheKeyGetsOutAndInButNotAtOnce) {
  const Ref<Vexa_Camera30> camera = TheManager::vexa_camera;
  const auto& seat = *Car().Owner().Get<Vexa_EnterExitCar30>();
  // Moves the camera off its first mode, so that the checks at the end can tell that getting back
  // in resets it.
  camera->ChangeCamera();
  Tap("X");
  EXPECT_FALSE(seat.isPlayerIn || Car().canControl || camera->Owner().Active());
  EXPECT_TRUE(Car().engineRunning);

  Hold("Right");
  ASSERT_TRUE(Until([&] { return The<Vexa_EnterExitPlayer30>().showGui; }, 2));
  LetGo("Right");
  // The first tap gets in. The second follows about a tenth of a second later and must be ignored,
  // or the player would be out again.
  Tap("X");
  Tap("X");
  EXPECT_TRUE(seat.isPlayerIn);
  EXPECT_EQ(camera->cameraMode, Vexa_Camera30::CameraMode::TPS);
  EXPECT_EQ(camera->cameraSwitchCount, 0);
  EXPECT_TRUE(AccelerateTo(50));
}

TEST_F(TestTrack, ASpawnedCarTakesThePlaceAndHeadingOfTheLast) {
  auto& demo = The<Vexa_Demo30>();
  const Ref<Vexa_CarControllerV30> career = Car();
  // No vehicle has this index, so Spawn must leave the current car in place. The frame afterwards
  // gives a removal time to show in the reference.
  demo.SelectVehicle(99);
  demo.Spawn();
  world.Frame();
  ASSERT_TRUE(career);

  TheManager::vexa_camera->ChangeCamera();  // It rides on the car that is about to go.
  // The old car is left rolled by 60 degrees. The new one must start with a rotation of unit
  // length, keep the heading of 90 and settle at the same place.
  Body().Teleport({2, 2, 30}, FromEuler({0, 90, 60}));
  demo.SelectVehicle(0);
  demo.Spawn();
  EXPECT_NEAR(glm::length(Car().Owner().LocalRotation()), 1, 1e-4f);
  Run(3);
  EXPECT_FALSE(career);
  EXPECT_NEAR(Car().Owner().Euler().y, 90, 2);
  EXPECT_NEAR(Car().Owner().Position().z, 30, 1);
  EXPECT_EQ(The<Vexa_CustomizerExample30>().car, &Car());
  Tap("X");
  EXPECT_TRUE(world.FindObject("Figure"));
  EXPECT_EQ(world.SkippedSteps(), 0);
}

TEST_F(TestTrack, AHeldKeyWindsEitherWheelToFullLock) {
  The<Vexa_MobileButtons30>().ChangeController(2);
  for (const bool full : {false, true}) {
    The<TrackVisit>().UseFullDashboard(full);
    for (const auto& [key, lock] : {std::pair("Left", -1), std::pair("Right", 1)}) {
      Hold(key);
      Run(0.8f);
      EXPECT_EQ(Car().steerInput, lock) << key << full;
      LetGo(key);
      // Gives the steering time to come back, so that the next key does not start from the
      // opposite lock.
      Run(1.2f);
    }
  }
}

TEST_F(TestTrack, TheDriverLooksBackUntilTheCarHasNearlyStopped) {
  const Animator& driver = *Car().Owner().Get<Vexa_CharacterController30>()->animator;
  // The order matters, as -1.5 appears twice with different answers. Looking back begins somewhere
  // between -1.5 and -2.5 but ends only between -1.5 and -0.5, so a speed that wavers around one
  // limit does not make the driver turn to and fro.
  for (const auto& [speed, looksBack] :
       {std::pair(-1.5f, false), {-2.5f, true}, {-1.5f, true}, {-0.5f, false}}) {
    Body().velocity = kForward * speed;
    world.Frame();
    EXPECT_EQ(driver.GetBool("Reversing"), looksBack) << speed;
  }
}

TEST_F(TestTrack, AManualGearboxStaysOnTheTrack) {
  store::SetTransmission(false);
  // The settings outlast the scene, so leaving the track has to bring the automatic gearbox back
  // for the other scenes.
  world.LoadScene("Menu");
  world.Frame();
  EXPECT_TRUE(Vexa_Settings30::Instance().useAutomaticGear);
}

}  // namespace
}  // namespace kb
