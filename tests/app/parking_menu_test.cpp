/*
 * Plays the parking game's menu inside the whole game and checks what the player gets from it:
 * wheel prizes, paints, rims and stickers, open levels, sounds and house ads. Stored choices
 * travel through Prefs. A test writes the keys, opens the menu scene again with Visit, and
 * compares the result with the Wardrobe or with the menu's own lists. The keys have to be written
 * before Visit, because the menu takes them up as it opens.
 */
#include <functional>

#include <gtest/gtest.h>

#include "app/game.h"
#include "core/audio/audio_control.h"
#include "core/record/data_manager.h"
#include "engine/input/input.h"
#include "engine/render/mesh_renderer.h"
#include "engine/storage/prefs.h"
#include "engine/ui/interface.h"
#include "parking/manager/gmanager.h"
#include "parking/menu/house_ads.h"
#include "parking/menu/small_scripts.h"
#include "parking/shop/modifications.h"
#include "parking/wheel/spinner.h"
#include "support/frames.h"

namespace kb::Parking {
namespace {

class ParkingMenuTest : public testing::Test {
 protected:
  ParkingMenuTest() {
    game.Launch();
    // The launch has to arrive at the main menu before the parking menu is loaded over it; the
    // limit ends the wait if it does not.
    for (int frame = 0; frame < 1000 && world.SceneName() != "Menu"; ++frame) world.Frame();
    Visit();
  }

  void Visit() {
    world.LoadScene(kParkingMenuScene);
    RunFor(world, 0.4f);
  }

  Game game{{.audio = false}};
  World& world = World::Current();
  Prefs& prefs = Service<Prefs>();
};

TEST_F(ParkingMenuTest, EverySectorComesUpAndPaysWhatThePointerShows) {
  // Indexed by prize: the key it pays into and the amount. The empty entry has no key, so nothing
  // is looked up for it.
  const std::pair<const char*, int> kPaid[] = {{"coins", 50}, {"sold2", 2}, {}, {"sold3", 3}, {"sold4", 4}};
  std::map<std::optional<Prize>, int> seen;
  for (int seed = 1; seed <= 120; ++seed) {
    SCOPED_TRACE(seed);
    for (const char* key : {"coins", "sold2", "sold3", "sold4"}) prefs.DeleteKey(key);
    Visit();
    // Seeded after the menu is open and just before the spin, so that each seed stands for one
    // spin.
    world.random = Random(seed);
    Spinner& spinner = *Spinner::spiner;
    Show(spinner.page);
    spinner.start_spin();
    RunFor(world, 25);

    // Where the pointer's very tip is on the wheel, whether or not a peg has pushed it aside.
    const Object& pointer = world.FindComponent<Needle>()->Owner();
    // The last corner of the pointer's collider is its tip. It is taken to world space and from
    // there into the wheel's own space, so the wheel's turn is already accounted for.
    const Vec3 tip = spinner.fortune_wheel->Owner().InverseTransformPoint(
        pointer.TransformPoint(Vec3(pointer.Get<Collider2D>()->corners.back(), 0)));
    // With x given first, atan2 measures clockwise from the wheel's top: a tip at (1, 0) is at 90
    // degrees, and one at (-1, 0) comes out as -90 and is wrapped to 270.
    const std::optional<Prize> shown = PrizeAt(Repeat(glm::degrees(std::atan2(tip.x, tip.y)), 360));
    ++seen[shown];
    // On a sector without a prize shown is empty and equals no number, so no panel may be open.
    for (int prize = 0; prize < kPrizeCount; ++prize)
      ASSERT_EQ(spinner.prizePanels[prize]->Active(), shown == prize);

    spinner.StepBack();
    RunFor(world, 2);
    EXPECT_EQ(spinner.spin_wheel_btn->interactable, shown == kExtraSpinPrize);
    for (int prize = 0; prize < kPrizeCount; ++prize) {
      const auto [key, value] = kPaid[prize];
      EXPECT_FALSE(spinner.prizePanels[prize]->ActiveSelf());
      // The keys were deleted before the spin, so those of the other prizes must still read 0.
      EXPECT_EQ(key ? prefs.GetInt(key) : 0, shown == prize ? value : 0);
    }
  }
  EXPECT_EQ(seen.size(), std::size(kWheelSectors));
  for (const auto& [prize, times] : seen) EXPECT_GE(times, 8);
}

TEST_F(ParkingMenuTest, TheDrivenCarWearsWhatWasSoldAndNotWhatWasTriedOn) {
  prefs.SetInt("coins", 400);
  Modifications& shop = *Modifications::modify;
  const std::shared_ptr<Wardrobe> wardrobe = shop.wardrobe;
  MainMenu& menu = *MainMenu::menu;
  menu.garage_open();
  // Item 10 is only tried on. Moving to the next car must put the first one back into its own
  // paint.
  shop.coin_item_no(10);
  menu.next_car();
  EXPECT_EQ(wardrobe->cars[0].player_body->color, wardrobe->palette[0]);
  for (const int item : {1, 3, 2}) {  // The coins run out before the last.
    shop.coin_item_no(item);
    shop.btn("coines");
  }
  menu.garage_close();
  menu.level_selection(1);
  RunFor(world, MainMenu::kLoadingTime + 1);

  int painted = 0, rims = 0;
  for (const MeshRenderer* part : Gmanager::gm->player->GetAllInChildren<MeshRenderer>()) {
    // Parts are recognised by colour alone. Palette entry 3 is what item 1 gives this car, and the
    // four rims are one for each wheel.
    painted += part->material->color == wardrobe->palette[3];
    rims += part->material->color == wardrobe->tyres_meshes[2].finish.color;
  }
  EXPECT_GT(painted, 0);
  EXPECT_EQ(rims, 4);
}

// However a paint is come by, and however the cars are browsed, the next start paints the car that had it on
// show, and no other.
TEST_F(ParkingMenuTest, APaintIsWornAfterARestartByTheCarThatGotItAlone) {
  const std::shared_ptr<Wardrobe> wardrobe = Modifications::modify->wardrobe;
  // The wardrobe outlives the menu scene, so a new run has to be imitated: restart puts the first
  // paints back by hand, and whatever differs afterwards came from Prefs.
  std::array<int, kShopCarCount> firstPaints{};
  for (int car = 0; car < kShopCarCount; ++car) firstPaints[car] = wardrobe->cars[car].paint;
  // A new run: the cars in their first paints, and the menu opened again.
  const auto restart = [&] {
    for (int car = 0; car < kShopCarCount; ++car) {
      wardrobe->cars[car].paint = firstPaints[car];
      wardrobe->Restore(car);
    }
    Visit();
  };
  struct Case {
    const char* way;
    int storedPaint, storedCar;  ///< The choice made before.
    int car;                     ///< On show.
    std::function<void()> get;
    int paint;
  };
  // Which paint an item gives depends on the car on show: item 1 is paint 3 on car 0 and paint 5
  // on car 2.
  const Case cases[] = {
      {"bought", 2, 2, 0,
       [] {
         Modifications::modify->coin_item_no(1);
         Modifications::modify->btn("coines");
       },
       3},
      {"unlocked", 1, 0, 2,
       [] {
         Modifications::modify->rewarded_item_no(1);
         Modifications::modify->rewarded_result();
       },
       5},
      {"won", 6, 1, 2, [] { Spinner::spiner->btns("paint"); }, 7},
      {"browsed past", 2, 0, 0,
       [] {
         // Nothing is bought here. Paints are only tried on while the cars go by, so car 0 must
         // come back in its stored paint 2.
         MainMenu& menu = *MainMenu::menu;
         Modifications::modify->coin_item_no(2);
         menu.next_car();
         Modifications::modify->coin_item_no(1);
         menu.pervs_car();
         menu.pervs_car();
       },
       2},
  };
  for (const Case& one : cases) {
    SCOPED_TRACE(one.way);
    // Without this, an item sold in one case would already be owned in the next.
    for (const char* key : {"sold1", "sold2", "sold6"}) prefs.DeleteKey(key);
    prefs.SetInt("coins", 100);
    prefs.SetInt("color", one.storedPaint);
    // This key holds the paint plus the car, so the car is found by subtraction: 7 with paint 6
    // means car 1.
    prefs.SetInt("garicolor", one.storedPaint + one.storedCar);
    prefs.SetInt("carmodels", one.car);
    restart();
    ASSERT_EQ(wardrobe->cars[one.storedCar].paint, one.storedPaint);
    MainMenu::menu->garage_open();
    one.get();
    restart();
    for (int car = 0; car < kShopCarCount; ++car) {
      // Only one choice is stored. The car that wore the earlier one therefore goes back to its
      // first paint, unless it is the car on show.
      const int paint = car == one.car ? one.paint : firstPaints[car];
      EXPECT_EQ(wardrobe->cars[car].paint, paint) << car;
      EXPECT_EQ(wardrobe->cars[car].player_body->color, wardrobe->palette[paint]) << car;
    }
  }
}

TEST_F(ParkingMenuTest, StoredChoicesAreWornOnlyIfOwned) {
  // A garicolor of 3 less the color of 2 puts paint 2 on car 1. Sticker 4 counts as owned only
  // when sold9 holds 9, so the 1 stored here leaves the first sticker on.
  for (const auto& [key, value] :
       {std::pair("color", 2), {"garicolor", 3}, {"sticker", 4}, {"sold9", 1}, {"rim", 99}, {"carmodels", 7}})
    prefs.SetInt(key, value);
  Visit();
  MainMenu::menu->garage_open();
  const Wardrobe& wardrobe = *Modifications::modify->wardrobe;
  EXPECT_EQ(wardrobe.cars[1].player_body->color, wardrobe.palette[2]);
  EXPECT_EQ(wardrobe.cars[0].player_body->overlay, wardrobe.sticker_textures[0]);
  prefs.SetInt("sold9", 9);
  Visit();
  EXPECT_EQ(wardrobe.cars[0].player_body->overlay, wardrobe.sticker_textures[4]);
}

// A count at or past a mode's last level opens all of it; one that no completion writes opens the first.
TEST_F(ParkingMenuTest, StoredProgressOpensLevelsUpToTheWholeListAndDamageNeitherLocksNorEmpties) {
  struct Case {
    int mode;
    PrefValue stored;
    int open;
  };
  // A count of n opens n + 1 levels, at least 1 and at most the list's 10: 3 opens 4, and -5 opens
  // 1. The 2 stored as a float is not taken as a count, so only the first level opens.
  const Case cases[] = {{1, -5, 1}, {2, 999, 10}, {3, 10, 10}, {4, 2.f, 1}, {5, 3, 4}};
  for (const auto& [mode, stored, open] : cases) {
    const std::string key = fmt::format("level{}", mode);
    if (const int* count = std::get_if<int>(&stored)) prefs.SetInt(key, *count);
    if (const float* number = std::get_if<float>(&stored)) prefs.SetFloat(key, *number);
  }
  prefs.SetInt("coins", INT_MAX - 1);
  Visit();
  for (const auto& [mode, stored, open] : cases) {
    const MenuMode& list = MainMenu::menu->modes[mode - 1];
    const auto opened =
        std::ranges::count_if(list.levels, [](const auto& level) { return level.button->interactable; });
    EXPECT_EQ(opened, open) << "mode " << mode;
  }
  // Adding 50 to INT_MAX - 1 would overflow an int, so the sum has to stop at INT_MAX.
  Modifications::modify->AddCoins(50);
  EXPECT_EQ(prefs.GetInt("coins"), INT_MAX);
}

TEST_F(ParkingMenuTest, TheEngineIsHeardOnlyWithTheSoundOn) {
  check_engine& engine = *world.FindComponent<check_engine>();
  for (const float volume : {0.f, 0.5f}) {
    MainMenu::menu->sound_slider->SetValue(volume);
    engine.btn_sound();
    EXPECT_EQ(engine.enigne_sound->IsPlaying(), volume > 0);
  }
}

TEST_F(ParkingMenuTest, EachPedalSoundsAsItGoesDownWhenSoundsAreOn) {
  Audio_Control& audio = *Audio_Control::Instance;
  Interface& ui = Service<Interface>();
  Input& input = Service<Input>();
  const std::pair<std::string_view, const Ref<AudioSource>*> pedals[] = {{"gasButton", &audio.audiogas},
                                                                         {"brakeButton", &audio.audiobrake}};
  // Gives the scene up to 500 frames to bring the control within reach. It returns the control
  // even if that fails, so the caller has to check.
  const auto reachable = [&](std::string_view name) {
    for (int frame = 0; frame < 500 && ui.FindControl(name).reach != Reach::kReachable; ++frame)
      world.Frame();
    return ui.FindControl(name);
  };
  // Finds the control anew for each press and release, since it may have moved, and then runs a
  // frame so that the game takes the touch in.
  const auto touch = [&](std::string_view name, bool down) {
    const ControlInfo control = reachable(name);
    ASSERT_EQ(control.reach, Reach::kReachable) << name;
    down ? input.TouchDown(0, control.position) : input.TouchUp(0, control.position);
    world.Frame();
  };
  // A level of the main menu's parking, and the first of the parking menu's, whose tutorial is closed first.
  const std::pair<std::function<void()>, const char*> levels[] = {
      {[&] { world.LoadScene("Scene1"); }, nullptr},
      {[&] { world.LoadScene(SceneOfMode(1)); }, "Parking.Gmanager.buttons_func(startnow)"}};
  for (const auto& [load, tutorial] : levels) {
    load();
    if (tutorial) {
      touch(tutorial, true);
      touch(tutorial, false);
    }
    reachable("brakeButton");
    for (const bool sound : {true, false}) {
      Data_Manager::Instance->data.sound = sound;
      for (const auto& [name, source] : pedals) {
        SCOPED_TRACE(fmt::format("{} in {}, sound {}", name, world.SceneName(), sound));
        // Both sources are silenced first, so a sound left over from the touch before is not taken
        // for this one's.
        for (const auto& [_, other] : pedals) (*other)->Stop();
        touch(name, true);
        for (const auto& [_, other] : pedals) EXPECT_EQ((*other)->IsPlaying(), sound && other == source);
        touch(name, false);
      }
    }
  }
}

TEST_F(ParkingMenuTest, ReversingIntoTheWaterSilencesTheCar) {
  world.LoadScene(SceneOfMode(2));
  RunFor(world, 3);
  Gmanager& manager = *Gmanager::gm;
  EXPECT_TRUE(IsShown(manager.D_image) && !IsShown(manager.R_image));
  // One call changes the gear from D to R, which starts the beep that must be silent at the end.
  manager.gear_value();
  EXPECT_TRUE(IsShown(manager.R_image) && !IsShown(manager.D_image));
  // The fall is called by name, in place of driving the car into the water. The beep may still
  // sound at that moment and has to stop by the time the failure screen is up.
  manager.Call("fall");
  ASSERT_TRUE(manager.reverse_beep->IsPlaying());
  RunFor(world, 2);
  EXPECT_TRUE(IsShown(manager.level_fail));
  EXPECT_FALSE(manager.reverse_beep->IsPlaying());
}

TEST_F(ParkingMenuTest, ALevelListAdvertisesTwoDifferentGames) {
  ADS& ads = *ADS::ads;
  // Opened twenty times because the picks may change. One pick stays below 2 and the other at 2 or
  // above, so the two can't be the same game.
  for (int opening = 0; opening < 20; ++opening) {
    ads.ad_icon_levels1();
    EXPECT_LT(ads.adcounter, 2);
    EXPECT_GE(ads.ad_counter_level, 2);
    EXPECT_TRUE(ads.main_ad_icon_levels[0][1]->Children().at(ads.ad_counter_level)->ActiveSelf());
  }
}

TEST(MailLink, EscapesWhatWouldEndAField) {
  // An & or = left as it is would be read as part of the link's own fields. The space becomes %20
  // and not a plus, and é is written as its two UTF-8 bytes, C3 and A9.
  EXPECT_EQ(FEED::MyEscapeURL("a b+c&d=é"), "a%20b%2Bc%26d%3D%C3%A9");
}

}  // namespace
}  // namespace kb::Parking
