// The level manager as the parking menu's levels use it, with a plain body for a car.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "core/record/data_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sky.h"
#include "engine/services/device.h"
#include "engine/storage/prefs.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "parking/car/parking_car.h"
#include "parking/car/parking_controls.h"
#include "parking/manager/gmanager.h"
#include "parking/objects/car_side.h"
#include "parking/objects/time_body.h"
#include "support/frames.h"

namespace kb::Parking {
namespace {

// Only the part is inactive, not its parent, so activating the part is enough to make it show.
Object& Hidden() {
  Object& object = NewObject("Row").AddChild("Part");
  object.SetActive(false);
  return object;
}

// Builds the "Car" template. Without gravity the body needs no ground and keeps its height and
// speed.
void WireCar(Object& root) {
  root.Add<RigidBody>().useGravity = false;
  root.Add<BoxCollider>();
  auto& car = root.Add<Vexa_CarControllerV3>();
  car.car_models = root;
  for (Ref<Object>* part : {&car.sounds, &car.head_lights, &car.revers_light, &car.revers_camera})
    *part = Hidden();
  root.Add<Checkpoints>();
  root.Add<col>();
  root.Add<blast>();
  root.Add<TimeBody>();
}

void BuildScene() {
  auto& controls = NewObject("Controls").Add<Vexa_MobileButtons>();
  controls.SetEnabled(false);
  for (auto* axis : {&controls.gasButton, &controls.brakeButton, &controls.leftButton, &controls.rightButton})
    *axis = NewObject("Axis").Add<Vexa_UIController>();
  controls.steeringWheel = NewObject("Wheel").Add<Control>().Owner().Add<Vexa_UISteeringWheelController>();

  auto& m = NewObject("Gmanager").Add<Gmanager>();
  for (Ref<Object>* part : {&m.vexa_R_hud,     &m.map_btn,           &m.pause_btn,
                            &m.levels_text,    &m.col_base,          &m.reset_btn,
                            &m.skip_btn,       &m.head_light_button, &m.blac_spot_D,
                            &m.blac_spot_R,    &m.D_image,           &m.R_image,
                            &m.pause_panel,    &m.level_complete,    &m.level_fail,
                            &m.revive_panel,   &m.pop_up_panel,      &m.car_rewarded_panel,
                            &m.extra_panel,    &m.revers_wala,       &m.right_reverse_wala,
                            &m.switch_mode,    &m.only_complete,     &m.mode3_switch_panel,
                            &m.static_game_ad, &m.rate_us_panel,     &m.animted_butns_panel,
                            &m.dark_light,     &m.border_camera})
    *part = Hidden();
  for (Ref<Object>& button : m.animted_butns) button = Hidden();
  for (Ref<Label>* label : {&m.level_number, &m.levels_times, &m.total_coins}) *label = Hidden().Add<Label>();
  for (auto* source : {&m.cans, &m.traffice_sound, &m.reverse_beep, &m.gear_sound, &m.blast_sound})
    *source = NewObject("Sound").Add<AudioSource>();
  m.gearscrollbar = Hidden().Add<Slider>();
  m.sky = NewObject("Sky").Add<Sky>();
  m.blast_smoke = "Smoke";
  // Level 1 gets 61.5 seconds and level 2 gets 1. The odd half second lets the clock still read
  // 01:01 after the frames that Open runs.
  m.time_ = {61.5f, 1};
  Object& levels = NewObject("levels");
  // Each entry refers to the same object, so all modes share the twenty levels below. The spawn of
  // level n is at x = 10 * n, which lets a test tell the level from the car's position.
  m.levels.fill(levels);
  for (int level = 1; level <= 20; ++level)
    levels.AddChild("Level").AddChild("Spawn").SetPosition(kRight * (10.f * level));
}

class ParkingManager : public testing::Test {
 protected:
  ParkingManager() {
    // Static members such as Gmanager::failcounter outlive a test, so they are dealt with before
    // anything else is set up.
    Gmanager::ForgetAll();
    world.Add<Device>();
    world.Add<Physics>();
    Object& record = NewObject("Data_Manager");
    // Open loads a new scene each time, and the record has to outlast that.
    record.KeepAcrossScenes();
    record.Add<Data_Manager>().CargameplayParking = {"Car"};
    world.resources.DefineTemplate("Car", WireCar);
    world.resources.DefineTemplate("Smoke", [](Object&) {});
    // Scenes up to the parking menu are empty; those above it, one for each mode, get the manager
    // and its controls.
    for (int index = kMainMenuScene; index <= SceneOfMode(kModeCount); ++index)
      world.AddScene({fmt::to_string(index), index, index > kParkingMenuScene ? BuildScene : [] {}});
  }
  // Adds to each test the demand that the world skipped no step.
  void TearDown() override { EXPECT_EQ(world.SkippedSteps(), 0); }

  static Gmanager& Manager() { return *Gmanager::gm; }
  // Mode and level are static and have to be set before the scene loads, since nothing else tells
  // the new scene what to open.
  void Open(int mode, int level) {
    MainMenu::current_mode = mode;
    MainMenu::currentlevel = level;
    world.LoadScene(SceneOfMode(mode));
    RunFrames(world, 2);
  }
  void Press(std::string_view command) {
    Manager().buttons_func(command);
    RunFrames(world, 2);
  }
  // Both halves of the key press are given before a frame runs, and the frames after them deal
  // with the press.
  void Back() {
    input.KeyDown("Escape");
    input.KeyUp("Escape");
    RunFrames(world, 4);
  }
  // The second of waiting gives the panel time to come up.
  void Lose() {
    Manager().fail_levl();
    RunFor(world, 1);
  }
  /// Moves the car through a trigger with that tag, 5 m on.
  void DriveOver(const char* tag) {
    Object& volume = NewObject("Volume").SetPosition(Manager().player->Position() + kForward * 5.f);
    volume.tag = tag;
    volume.Add<BoxCollider>().isTrigger = true;
    // At 10 m/s for 0.7 seconds the car covers 7 m and so runs through the volume 5 m ahead.
    Manager().CarBody()->velocity = kForward * 10.f;
    RunFor(world, 0.7f);
  }

  World world;
  Prefs& prefs = world.Add<Prefs>();
  Input& input = world.Add<Input>();
};

TEST_F(ParkingManager, EveryThirdFailureOffersTheSkip) {
  Open(1, 4);
  // The third failure offers the skip and the fourth does not, so the count starts again after an
  // offer.
  for (bool offered : {false, false, true, false}) {
    Lose();
    EXPECT_TRUE(IsShown(Manager().level_fail));
    EXPECT_EQ(IsShown(Manager().skip_btn), offered);
    Press("restart");
  }
  Manager().level_skip();
  RunFrames(world, 2);
  // Skipping level 4 leads to level 5, whose spawn is at 5 * 10.
  EXPECT_EQ(Manager().player->Position().x, 50);
}

TEST_F(ParkingManager, TheSecondFailureOfARevivalLevelRestartsFromTheCheckpoint) {
  Open(1, 9);
  // This first failure is needed because only the second one offers the revival.
  Lose();
  Press("restart");
  DriveOver(kCheckpointTag);
  Lose();
  EXPECT_TRUE(IsShown(Manager().revive_panel));
  EXPECT_FALSE(IsShown(Manager().level_fail));
  Checkpoints::chk->Reward_ad();
  RunFrames(world, 2);
  // Level 9 spawns at x = 90, and the checkpoint stood 5 m ahead. Reviving puts the car there,
  // while the restart below goes back to the spawn.
  EXPECT_EQ(Manager().player->Position(), Vec3(90, 0, 5));
  Press("restart");
  EXPECT_EQ(Manager().player->Position(), Vec3(90, 0, 0));
}

TEST_F(ParkingManager, AMineOffersTheSkipAtOnceAndGoesOffOnce) {
  Open(1, 4);
  DriveOver(kMineTag);
  EXPECT_TRUE(Manager().CarBody()->isKinematic);
  // The first mine froze the car, and a frozen body would never reach the second one.
  Manager().FreezeCar(false);
  DriveOver(kMineTag);
  EXPECT_TRUE(IsShown(Manager().skip_btn));
  // One vibration for two mines: the second had no effect.
  EXPECT_EQ(Service<Device>().vibrations, 1);
}

TEST_F(ParkingManager, CompletionPaysOnceAndEveryFifthTwice) {
  // Four completions at 50 coins each make 200, although each level is completed twice.
  for (int level : {1, 3, 4, 5}) {
    Open(1, level);
    col::cl->rot_to_comp();
    Press("later");  // Completes it again before the panel is up.
  }
  EXPECT_EQ(prefs.GetInt("coins"), 200);
  // This is the fifth completion, and it pays 100, which makes 300. It is the count that matters
  // here, not the level's number.
  Open(1, 1);
  col::cl->rot_to_comp();
  RunFor(world, 2);
  // After the fifth completion the panel does not come by itself; the back key has to be pressed
  // first.
  EXPECT_FALSE(IsShown(Manager().level_complete));
  Back();
  RunFor(world, 2);
  EXPECT_TRUE(IsShown(Manager().level_complete));
  EXPECT_EQ(Manager().total_coins->text, "300");
  // Replaying level 1 must not lower the progress already stored for level 5.
  EXPECT_EQ(prefs.GetInt("level1"), 5);
  Back();
  EXPECT_EQ(world.SceneIndex(), kMainMenuScene);
}

TEST_F(ParkingManager, CompletionRewindsTheCarAndHandsItBack) {
  Open(1, 1);
  Manager().CarBody()->velocity = kForward * 5.f;
  RunFor(world, 2);
  const float parkedAt = Manager().player->Position().z;
  Manager().comp_level();
  RunFor(world, 0.2f);
  // At 5 m/s the car should be 5 * 0.3 = 1.5 m behind where it parked, give or take 0.35.
  EXPECT_NEAR(Manager().player->Position().z, parkedAt - 5 * (0.2f + 0.1f), 0.35f);
  // After 0.4 seconds in all the rewind is over and physics moves the body again.
  RunFor(world, 0.2f);
  EXPECT_FALSE(Manager().CarBody()->isKinematic);
}

TEST_F(ParkingManager, CancellingTheSharePanelReturnsToTheCompletionUnpaid) {
  Open(1, 20);
  Manager().comp_level();
  RunFor(world, 2);
  // Level 20 is the last one, so "next" brings up a panel in place of another level.
  Press("next");
  EXPECT_FALSE(IsShown(Manager().level_complete));
  Press("cancel");
  RunFor(world, 2);
  EXPECT_TRUE(IsShown(Manager().level_complete));
  // The completion paid its 50 once; showing its panel again adds nothing.
  EXPECT_EQ(prefs.GetInt("coins"), 50);
}

TEST_F(ParkingManager, TheClockStopsAtCompletionAndTimesOutOnce) {
  Open(4, 1);
  EXPECT_EQ(Manager().levels_times->text, "01:01");
  EXPECT_TRUE(Manager().sky->IsNight());
  Open(4, 2);
  // Completed within the 1 second that level 2 allows. Three seconds later the clock must not have
  // turned this into a failure.
  Manager().comp_level();
  RunFor(world, 3);
  EXPECT_FALSE(IsShown(Manager().level_fail));
  Press("restart");
  RunFor(world, 3);
  EXPECT_TRUE(IsShown(Manager().level_fail));
  // The clock stays run out for about 2 seconds, yet it counts as a single failure.
  EXPECT_EQ(Gmanager::failcounter, 1);
}

TEST_F(ParkingManager, AModesLastLevelAnnouncesTheNextModeOnce) {
  Open(2, 10);
  Press("next");
  EXPECT_TRUE(IsShown(Manager().mode3_switch_panel));
  Back();
  EXPECT_EQ(world.SceneIndex(), kParkingMenuScene);
  // The second time round, "next" skips the announcement and goes straight to the menu.
  Open(2, 10);
  Press("next");
  EXPECT_EQ(world.SceneIndex(), kParkingMenuScene);
  // The fallback of -1 tells a stored 0 from a missing key.
  EXPECT_EQ(prefs.GetInt("onetime3", -1), 0);
}

TEST_F(ParkingManager, OnlyTheReverseTutorialHidesTheSteeringButtons) {
  // Looks the controls up at each call, because Open replaces the scene they belong to.
  const auto buttonsShown = [] { return Vexa_MobileButtons::Find()->leftButton->Live(); };
  MainMenu::car_control = kSteerByButtons;
  Open(1, 1);
  EXPECT_TRUE(buttonsShown());
  Open(1, 2);
  EXPECT_FALSE(buttonsShown());
  // Using the gear ends the tutorial: the buttons come back and "le2" is stored.
  Manager().gear_value();
  EXPECT_TRUE(buttonsShown());
  EXPECT_EQ(prefs.GetInt("le2"), 1);
}

TEST_F(ParkingManager, TheBackKeyPausesAndResumesWithTheStoredMusicVolume) {
  // Stored before the level opens, so that resuming has a volume of its own to return to.
  prefs.SetFloat("music", 0.6f);
  Open(2, 1);
  // Back counts frames and not seconds, so it works while the time scale is 0.
  Back();
  EXPECT_EQ(Time().scale, 0);
  EXPECT_LT(Manager().cans->volume, 0.01f);
  Back();
  EXPECT_EQ(Time().scale, 1);
  EXPECT_FALSE(Manager().CarBody()->isKinematic);
  EXPECT_EQ(Manager().cans->volume, 0.6f);
}

}  // namespace
}  // namespace kb::Parking
