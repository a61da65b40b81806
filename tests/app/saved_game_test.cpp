// What the game writes into a saved game, at the very ends of what it writes, it finds again after a
// relaunch.
#include <gtest/gtest.h>

#include <functional>

#include "app/game.h"
#include "core/loading/scene_loader_manager.h"
#include "core/prefs/stored_numbers.h"
#include "core/record/data_manager.h"
#include "engine/audio/audio.h"
#include "engine/storage/prefs.h"
#include "engine/storage/temp_folder.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "freeroam/game_play_manager.h"
#include "freeroam/menu_game_play.h"
#include "garage/main_garage_manager.h"
#include "garage/tuning/color_setter.h"
#include "garage/tuning/offers.h"
#include "garage/tuning/stance_setter.h"
#include "parking/manager/gmanager.h"
#include "parking/menu/main_menu.h"
#include "support/frames.h"
#include "vehicle/camera/follow_camera.h"
#include "vehicle/controller/car_controller.h"
#include "vehicle/controls/touch_controls.h"
#include "vehicle/wheel/wheel.h"

namespace kb {
namespace {

using namespace stored_law;

/// One value that the game stores: how a player sets it at one end of its reach or the other, and what
/// shows that it is back after a relaunch. Each runs in the scene that it names.
struct Row {
  const char* what;
  const char* scene;
  // Rows without a low and a high end, such as the stake and the parking modes, ignore the
  // argument and do the same in both passes.
  std::function<void(float end)> write;
  std::function<void(float end)> check;
};

/// Opens a scene as the game does.
void Open(std::string_view scene) {
  World& world = World::Current();
  if (scene == "Freeroam") {
    SceneLoaderManager::Open(scene);
    RunFor(world, 2);
  } else {
    world.LoadScene(scene);
    RunFor(world, 1);
  }
}

class SavedGame : public TempFolder {
 protected:
  SavedGame() { Relaunch(); }
  ~SavedGame() override {
    // The counts are those of the last game launched, so they are read here, while that game is
    // still alive.
    if (game) {
      EXPECT_EQ(World::Current().SkippedSteps() + World::Current().resources.MissingCount(), 0);
    }
  }

  /// Quits as a player would, and starts again on the same folder.
  void Relaunch() {
    if (game) game->Quit();
    // The old game is destroyed before the new one is built. Without this line make_unique would
    // construct the second game while the first still existed, both on the same folder.
    game.reset();
    game = std::make_unique<Game>(GameOptions{.dataFolder = folder, .audio = false});
    game->Launch();
    World& world = game->GetWorld();
    // Stops at the first frame that shows the menu. The bound of 1000 makes a launch that hangs
    // fail the assertion below instead of looping forever.
    for (int frame = 0; frame < 1000 && world.SceneName() != "Menu"; ++frame) world.Frame();
    ASSERT_EQ(world.SceneName(), "Menu");
  }

  // Writes every row in one session, relaunches once, then checks every row. Two rows that store
  // under the same key would overwrite each other here, with only the last write left to check, so
  // such rows belong in separate tables.
  void Play(const std::vector<Row>& rows, float end) {
    for (const Row& row : rows) {
      SCOPED_TRACE(fmt::format("{} written at {}", row.what, end));
      Open(row.scene);
      row.write(end);
      RunFrames(World::Current(), 2);
    }
    Relaunch();
    for (const Row& row : rows) {
      SCOPED_TRACE(fmt::format("{} read back at {}", row.what, end));
      Open(row.scene);
      row.check(end);
    }
  }

  std::unique_ptr<Game> game;
};

// Looked up at every call. The tables below are static and outlive each game, so their lambdas go
// through these two functions and keep no reference to an object of a scene.
Menu_GamePlay& OpenWorld() { return Menu_GamePlay::Instance(); }
MainGarageManager& Garage() { return MainGarageManager::Instance(); }

/// Moves a slider as a finger does, so that its handler stores the value even where it stood there before.
void Drag(Slider& slider, float end) {
  slider.SetValue(0.5f);
  slider.SetValue(end);
}

/// A slider of the open world's pause page: what its stored value does once it is read back, and where the
/// slider stands when the pause page shows it again.
Row OpenWorldSlider(const char* what, Ref<Slider> PauseWidgets::*slider,
                    std::function<void(float end)> applied) {
  // The slider is named by a pointer to member, which is resolved against the live pause page only
  // when the row runs.
  return {what, "Freeroam", [slider](float end) { Drag(*(OpenWorld().*slider), end); },
          [slider, applied](float end) {
            // Checked before the pause page opens, so the effect has to come from loading the
            // scene and not from the page setting up its sliders.
            applied(end);
            OpenWorld().PauseGame();
            OpenWorld().OpenPauseSettings();
            EXPECT_FLOAT_EQ((OpenWorld().*slider)->Value(), end);
          }};
}

// Picks one of two expected values and does not interpolate: 0 gives the first, anything else the
// second.
float Lerp01(float end, float at0, float at1) { return end == 0 ? at0 : at1; }

void ExpectFrontLeftStance(float end) {
  const Vexa_WheelCollider30& wheel = *TheManager::vexa_controller->FrontLeftWheelCollider;
  // Stored turns the slider's end into the number that is kept, and the wheel must carry exactly
  // that number, in the garage and in the open world alike.
  EXPECT_EQ(wheel.camber, kCamber.Stored(end));
  EXPECT_EQ(wheel.wheelCollider().suspension.distance, kRideHeight.Stored(end));
}

const std::vector<Row>& OpenWorldAndGarage() {
  static const std::vector<Row> rows{
      OpenWorldSlider(
          "the arrows' sensitivity", &PauseWidgets::arrowSensitivitySlider,
          [](float end) { EXPECT_FLOAT_EQ(ArrowsControlButton::sensitivity, Lerp01(end, 0.5f, 3.5f)); }),
      OpenWorldSlider("the steering wheel's sensitivity", &PauseWidgets::steeringWheelSensitivitySlider,
                      [](float end) {
                        // The angle shrinks as the sensitivity grows, from 1200 at the low end to
                        // 171.43 at the high one, which is a rounded figure and needs the
                        // tolerance.
                        EXPECT_NEAR(OpenWorld().steeringWheelController->maxAngle, Lerp01(end, 1200, 171.43f),
                                    0.01f);
                      }),
      OpenWorldSlider("tilt's sensitivity", &PauseWidgets::tiltSensitivitySlider,
                      [](float end) {
                        EXPECT_FLOAT_EQ(AccelerometerInputSetter::sensitivity, Lerp01(end, 0.05f, 1.55f));
                      }),
      OpenWorldSlider("the size of the controls", &PauseWidgets::guiSizeSlider,
                      [](float end) {
                        for (const Ref<Widget>& group : OpenWorld().guiScalePivots)
                          EXPECT_FLOAT_EQ(group->scale.x, Lerp01(end, 0.836f, 1.026f));
                      }),
      OpenWorldSlider("the volume", &PauseWidgets::audioVolumeSlider,
                      [](float end) { EXPECT_EQ(Service<Audio>().masterVolume, end); }),
      OpenWorldSlider("the camera's distance", &PauseWidgets::cameraViewDistanceSlider,
                      [](float end) {
                        EXPECT_FLOAT_EQ(TheManager::vexa_camera->TPSDistance,
                                        GamePlayManager::kFollowDistance * Lerp01(end, 0.87f, 1.37f));
                      }),
      {"the stance", "MainGarage",
       [](float end) {
         Service<Prefs>().SetInt("Cash", 100'000);
         Garage().OpenVisual();
         Garage().OpenPanel(&tuning::OfferOf(tuning::Family::kStance));
         Drag(*Garage().shop.tuningStanceSetter->camberSlider, end);
         Drag(*Garage().shop.tuningStanceSetter->heightSlider, end);
         World::Current().Frame();
         Garage().ApplyChanges();
       },
       [](float end) {
         // Read before the panel opens, so the stance must come from loading the car and not from
         // the panel's sliders.
         ExpectFrontLeftStance(end);
         Garage().OpenVisual();
         Garage().OpenPanel(&tuning::OfferOf(tuning::Family::kStance));
         const std::string shown = end == 0 ? "% 0" : "% 100";
         EXPECT_EQ(Garage().shop.camberPercentage->label->text, shown);
         EXPECT_EQ(Garage().shop.heightPercentage->label->text, shown);
         Open("Freeroam");
         ExpectFrontLeftStance(end);
       }},
      {"the upgrades", "MainGarage",
       [](float end) {
         Service<Prefs>().SetInt("Cash", 1'000'000);
         Garage().OpenUpgrade();
         for (size_t kind = 0; kind < Garage().upgrades.cards.size(); ++kind) {
           // At the low end the bound is 0 and nothing is bought. At the high end each card is
           // bought kMostUpgradeLevel times, which must bring it to its top level.
           for (int level = 0; level < end * StoredNumber::kMostUpgradeLevel; ++level)
             Garage().BuyUpgrade(kind);
         }
       },
       [](float end) {
         Garage().OpenUpgrade();
         for (const int level : {TheManager::currentEngineLevel, TheManager::currentTurboLevel,
                                 TheManager::currentTireLevel, TheManager::currentTransmissionLevel,
                                 TheManager::currentChassisLevel, TheManager::currentSuspensionLevel})
           EXPECT_EQ(level, end * StoredNumber::kMostUpgradeLevel);
         for (const auto& card : Garage().upgrades.cards) EXPECT_EQ(card.maxObject->Active(), end == 1);
       }},
      {"a stake larger than the wallet", "Freeroam",
       [](float) {
         Data_Manager::Instance->data.cash = 100;
         OpenWorld().EnterEvent(*TheManager::currentEventParent->Find("Parkour2")->Get<EventProperties>());
         OpenWorld().StartEvent();
       },
       [](float) {
         // The stake of 300 is taken from a wallet of 100, and the debt of 200 must survive as a
         // negative number instead of being cut to zero.
         EXPECT_EQ(Data_Manager::Instance->data.cash, 100 - 300);
         OpenWorld().PauseGame();
         World::Current().Frame();
         EXPECT_EQ(OpenWorld().cashLabel->text, "-200");
       }},
      {"every parking mode finished", "Menu",
       [](float) {
         // Modes count from 1. The mode and level are static and set before the scene loads, and
         // comp_level ends the level without any driving. Just this one level is finished in each
         // mode, yet the check expects every level's button to be open, so finishing it has to
         // unlock the others too.
         for (int mode = 1; mode <= Parking::kModeCount; ++mode) {
           Parking::MainMenu::current_mode = mode;
           Parking::MainMenu::currentlevel = Parking::LevelCountOfMode(mode);
           World::Current().LoadScene(Parking::SceneOfMode(mode));
           RunFor(World::Current(), 1);
           Parking::Gmanager::gm->comp_level();
           RunFor(World::Current(), 0.5f);
         }
       },
       [](float) {
         Open("ParkingMenu");
         for (const Parking::MenuMode& mode : Parking::MainMenu::menu->modes) {
           for (const auto& level : mode.levels) EXPECT_TRUE(level.button->interactable);
         }
       }},
  };
  return rows;
}

// The garage's sliders write the keys of the open world's volume and view, so they are played on their own.
const std::vector<Row>& GarageSettings() {
  static const std::vector<Row> rows{
      {"the garage's volume and view", "MainGarage",
       [](float end) {
         Garage().OpenSettings();
         Drag(*Garage().settings.audioVolumeSlider, end);
         Drag(*Garage().settings.cameraViewDistanceSlider, end);
       },
       [](float end) {
         Garage().OpenSettings();
         EXPECT_EQ(Service<Audio>().masterVolume, end);
         EXPECT_EQ(Garage().settings.audioVolumeSlider->Value(), end);
         EXPECT_FLOAT_EQ(Garage().settings.cameraViewDistanceSlider->Value(), end);
         // The stored number is checked as well: the slider goes from 0 to 1, while the key holds
         // what kGarageView makes of that.
         EXPECT_EQ(Service<Prefs>().GetFloat("CarViewDistanceMultiplier"), kGarageView.Stored(end));
       }},
  };
  return rows;
}

TEST_F(SavedGame, EverySettingAndPurchaseAtEitherEndIsThereAfterARelaunch) {
  // The low end has to come first: both passes share one folder, and the upgrades row takes
  // nothing back at the low end, where it expects every level to be 0. Each call of Play
  // relaunches once, so with the launch in the constructor the test starts the game five times.
  for (const float end : {0.f, 1.f}) {
    Play(OpenWorldAndGarage(), end);
    Play(GarageSettings(), end);
  }
}

}  // namespace
}  // namespace kb
