/*
 * Checks the splash screen: what it shows, and how long it stays before the menu opens. The
 * fixture keeps a data manager and a remote configuration, whose values the tests set by hand
 * before each opening, and registers both scenes. Building the splash scene refills `splash`, so
 * the reference is good only after OpenSplash.
 */
#include "core/startup/spl_control.h"

#include "core/record/data_manager.h"
#include "core/startup/remote_config_control.h"
#include "core_world.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace kb {
namespace {

class SplashTest : public CoreWorld {
 protected:
  SplashTest() {
    NewObject("Data_Manager").Add<Data_Manager>();
    auto& remote = NewObject("Remote").Add<RemoteConfigControl>();
    remote.Owner().KeepAcrossScenes();
    remote.SetEnabled(false);  // It fetches nothing: the tests set its values.
    world.AddScene({.name = "Menu", .build = [] {}});
    world.AddScene({.name = "Splash", .build = [this] {
                      splash = NewObject("Splash").Add<SPl_Control>();
                      splash->imageFill = NewObject("Bar").Add<Image>();
                      splash->txt = NewObject("Version").Add<Label>();
                    }});
  }

  void OpenSplash() {
    world.LoadScene("Splash");
    world.Settle();
  }

  Ref<SPl_Control> splash;
};

TEST_F(SplashTest, ShowsTheVersionAndFillsTheBar) {
  OpenSplash();
  EXPECT_EQ(splash->txt->text, "Version 1.2.3");
  RunFor(world, 1);
  // Half full after one second fits a bar that fills in the two seconds of the shortest stay.
  EXPECT_NEAR(splash->imageFill->fillAmount, 0.5, 0.03);
  EXPECT_TRUE(device.keepScreenAwake);
  EXPECT_EQ(world.SkippedSteps(), 0);
}

TEST_F(SplashTest, OnlyALaterLaunchWithRemoteValuesWaitsLonger) {
  struct Launch {
    bool fetched;
    int enabled;
    int wait;
    double menuAt;
  };
  // The first row is the first launch.
  const Launch launches[] = {{true, 1, 6, 2},  {true, 1, 6, 8}, {false, 1, 6, 2},
                             {true, 1, -3, 6}, {true, 0, 6, 2}, {true, 1, 0, 2}};
  for (const Launch& launch : launches) {
    Data_Manager::Instance->loadRemoveConfigSuccess = launch.fetched;
    RemoteConfigControl::instance->startapp_enable = launch.enabled;
    RemoteConfigControl::instance->time_load_startapp = launch.wait;
    OpenSplash();
    // The limit of 20 seconds ends the loop if the menu never opens.
    const double start = world.time.now;
    while (world.SceneName() != "Menu" && world.time.now < start + 20) world.Frame();
    EXPECT_NEAR(world.time.now - start, launch.menuAt, 0.07) << "row " << &launch - launches;
    EXPECT_EQ(prefs.GetInt("Fist_open"), 1);
  }
}

}  // namespace
}  // namespace kb
