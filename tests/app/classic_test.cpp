// What the classic map adds to the rules of free roam, in the real scene.

#include <set>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/storage/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/interface.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "freeroam/challenges/markers.h"
#include "freeroam/challenges/records.h"
#include "freeroam/classic/menu_controller.h"
#include "freeroam/game_play_manager.h"
#include "freeroam/menu_game_play.h"
#include "freeroam_fixture.h"
#include "platform/stand_ins/conditions.h"
#include "vehicle/camera/follow_camera.h"

namespace kb {
namespace {

// Runs the classic scene, whose rules come from MenuController. The map ID becomes part of the
// keys of the stored records, such as Map010BestScore. The destructor runs while the world still
// exists and checks that the other free roam rules object was not in the scene.
class ClassicTest : public FreeroamFixture<MenuController> {
 protected:
  ClassicTest() : FreeroamFixture("FreeroamClassic") { TheManager::currentMapID = "010"; }
  ~ClassicTest() override { EXPECT_EQ(world.FindComponent<Menu_GamePlay>(), nullptr); }

  static Prefs& Store() { return Service<Prefs>(); }
  /// Throws the car at the houses on the seafront.
  void HitAWall(float speed) {
    // A yaw of 90 degrees turns the car to face along +x, the same way as the velocity, so it
    // meets the wall nose first.
    Rules().PlaceCar({-533, 0.7f, -135}, FromEuler({0, 90, 0}));
    Car().rigid->velocity = speed * kRight;
    RunFor(world, 1);
  }
};

TEST_F(ClassicTest, BankingScoresTheDrivePaysStoredCashAndRefillsTheBooster) {
  TakeTheCarInHand();
  // The tank is 30 short, exactly what the drift gives back, so it ends full.
  Car().NoS = TheManager::maxNosTank - 30;
  Drift(100);
  RunFor(world, 2.2f);
  EXPECT_EQ(Rules().totalDriftScore, 1000);
  EXPECT_EQ(Rules().extraNosLabel->text, "+30");
  EXPECT_EQ(Car().NoS, TheManager::maxNosTank);
  Jump(30);
  RunFor(world, 1.2f);
  EXPECT_EQ(Rules().totalJumpScore, 30);
  // A drift of 100 m pays 80 and a jump of 30 pays 90. The other drift payouts in these tests, 40
  // for 60 m and 25 for 45 m, fit the same pattern of the length less 20.
  EXPECT_NEAR(Store().GetInt("Cash"), 80 + 90, 1);
}

TEST_F(ClassicTest, AKnockLosesTheDriftAndItsBonus) {
  // The state of a running drift is written directly, so the knock has both a score and a bonus to
  // take away.
  Rules().driftActivated = true;
  Rules().scoreToShow = 40;
  Rules().scoreType = ScoreState::ScoreType::drift;
  Rules().cashBonusActive = true;
  HitAWall(15);
  EXPECT_EQ(Rules().scoreTypeLabel->text, "LOST!");
  RunFor(world, 4);
  EXPECT_FALSE(Rules().collidedDrifting);
  EXPECT_EQ(Rules().totalDriftScore, 0);
  EXPECT_EQ(Rules().Cash(), 0);
}

TEST_F(ClassicTest, ASlideThatOutlastsAKnockCountsOnlyFromTheEndOfThePenalty) {
  TakeTheCarInHand();
  Drift(30);
  Rules().CollidedCar();
  // The 35 m take 1.4 seconds. The penalty covers the first second, or 25 m, which leaves 10 m to
  // count, and the 30 m from before the knock are gone.
  Drift(35);  // 25 m a second.
  EXPECT_NEAR(Rules().scoreToShow, 10, 1);
}

TEST_F(ClassicTest, HardHitsWreckTheCarUntilItIsRepairedAndLandingsDoNot) {
  // A drop from 15 m is a hard landing, yet it must leave the durability whole.
  Rules().PlaceCar({-538, 15, -205}, FromEuler(Vec3{0}));
  RunFor(world, 3);
  EXPECT_EQ(Rules().remainingDurability, TheManager::durability);
  HitAWall(25);
  EXPECT_LT(Rules().remainingDurability, TheManager::durability);
  EXPECT_FALSE(Rules().crashedCar);
  // One hit at 25 wears the car without wrecking it, and four in all are enough. The wreck sets
  // three things together, and the repair has to clear all three.
  for (int i = 0; i < 3; ++i) HitAWall(25);
  EXPECT_TRUE(Rules().crashedCar && Rules().crashFinishedSmoke && Rules().crashedWarningParent->Active());

  Touch("repairTrigger");
  EXPECT_FALSE(Rules().crashedCar || Rules().crashFinishedSmoke || Rules().crashedWarningParent->Active());
  EXPECT_EQ(Rules().remainingDurability, TheManager::durability);
}

TEST_F(ClassicTest, ADriveIsStoredOnceAndKeepsABetterBestScore) {
  Store().SetInt("Map010BestScore", 500);
  TakeTheCarInHand();
  Drift(45);
  Rules().EndDriveButton();
  RunFor(world, 6);
  // This second drift comes after the drive was stored, so leaving must not store it again.
  // Otherwise the car's best would be 500 instead of 450, the total 0.095 km instead of 0.045, and
  // the cash more than 25.
  Drift(50);
  Rules().BackToGarageButton();
  EXPECT_EQ(Store().GetInt("Map010BestScore"), 500);
  // The car had no record, so 450 becomes its best, while the map keeps its better 500.
  EXPECT_EQ(Store().GetInt("Car010BestScore"), 450);
  EXPECT_NEAR(Store().GetFloat("Map010TotalDrift"), 0.045, 1e-4);
  EXPECT_NEAR(Rules().Cash(), 25, 1);
}

TEST_F(ClassicTest, LeavingInTheMiddleOfADriftPaysItsBonus) {
  TakeTheCarInHand();
  Drift(60);
  Rules().PauseGame();
  Rules().BackToGarageButton();
  RunFor(world, 3);
  EXPECT_EQ(world.SceneName(), "MainGarage");
  // The cash is read from the store because the rules object left with its scene.
  EXPECT_NEAR(Store().GetInt("Cash"), 40, 1);
}

TEST_F(ClassicTest, AnotherViewEndsTheCinematicOneEvenInTheMiddleOfACut) {
  Rules().UseCinematicCamera();
  RunFor(world, 9.5f);
  Rules().UseInsideCamera();
  const Object* seat = TheManager::vexa_camera->Owner().Parent();
  // Eleven seconds are long enough for a cut that was still pending to move the camera, which must
  // stay on its seat.
  RunFor(world, 11);
  EXPECT_EQ(TheManager::vexa_camera->Owner().Parent(), seat);
  EXPECT_TRUE(seat->Active());
}

TEST_F(ClassicTest, TheOtherViewsDoNotMoveTheCameraButtonOnInItsCycle) {
  Rules().UseInsideCamera();
  Rules().ChangeCamera();
  // The button steps through a cycle of its own: it gives the hood view now and the chase view on
  // the next press, although the inside and cinematic views were chosen directly before each.
  EXPECT_EQ(Rules().currentCameraMode, ViewState::CameraView::Hood);
  Rules().UseCinematicCamera();
  Rules().ChangeCamera();
  EXPECT_EQ(Rules().currentCameraMode, ViewState::CameraView::TPS);
}

TEST_F(ClassicTest, TheMapOpensOnTheCarAndKeepsATappedPinsCardOnTheScreen) {
  Rules().OpenMap();
  RunFrames(world, 2);
  Service<Interface>().LayOut();
  const Rect view = Rules().mapPanel->Bounds();
  EXPECT_NEAR(Rules().carCursor->Bounds().Centre().y, view.Centre().y, 1);

  const auto pins = Rules().mapParent->GetAllInChildren<ChallengeMapInfoButton>();
  // Without a pin the loop would pass without checking anything.
  ASSERT_FALSE(pins.empty());
  for (const ChallengeMapInfoButton* pin : pins) {
    // The panel is scrolled far along before each tap, so the card has to be brought back into
    // view each time. The layout must run again before its bounds can be read.
    Rules().mapPanel->ScrollTo(1000);
    pin->Owner().Get<Control>()->onClick();
    Service<Interface>().LayOut();
    EXPECT_LT(TheManager::mapChallengeInfoParent->Children().front()->Get<Widget>()->Bounds().max.y,
              view.max.y);
  }
}

TEST_F(ClassicTest, TheArrowToASpeedCameraGoesWhenTheCameraIsCaptured) {
  Object& camera = *world.FindTagged("speedCamera").at(0);
  Rules().InstantiateNavArrow(camera, Car().Owner());
  // The reference turns empty when the arrow is destroyed, so it can be tested safely afterwards.
  const Ref<Object> arrow = Rules().navArrow;
  Car().speed = 300;
  Rules().EnterSpeedCamera(camera);
  RunFrames(world, 3);
  EXPECT_FALSE(arrow);
}

// The island's challenges are of level 0, and lowering one of its cameras is priced as at level 1. A
// capture that finds a higher league earned raises the price to that league's level, up to the tenth.
TEST_F(ClassicTest, ACameraPassedTooSlowlyShowsBothSpeedsAndThePriceOfLoweringIt) {
  ASSERT_EQ(Rules().eventLevel, 0);
  Rules().UseMile();
  const std::vector<Object*> cameras = world.FindTagged("speedCamera");
  Object& camera = *cameras.at(0);
  camera.Get<SpeedCameraKeeper>()->requiredSpeed = 120;
  Car().speed = 100;
  Rules().EnterSpeedCamera(camera);
  EXPECT_TRUE(Rules().tooSlowParent->Active());
  // The required 120 km/h is 74.6 mph, shown as 75, and the car's 100 km/h is 62.1 mph, shown as
  // 62.
  EXPECT_EQ(Rules().tooSlowRequiredSpeedLabel->text, "75");
  EXPECT_EQ(Rules().tooSlowCapturedSpeedLabel->text, "62");
  EXPECT_EQ(Rules().lowerSpeedDiamondLabel->text, "1");
  Rules().UseKM();

  // The league check compares the league earned with the player's own record of it, which only a named
  // player keeps apart.
  const std::string player = std::exchange(TheManager::currentPlayerName, "Racer");
  const std::pair<int, const char*> leagues[] = {{2, "2"}, {12, "10"}};
  for (size_t i = 0; i < std::size(leagues); ++i) {
    const auto [earned, price] = leagues[i];
    Service<Prefs>().SetInt("CurrentEventLevel", earned);
    Car().speed = 300;
    // Each league uses a camera of its own for the capture, so the first one stays uncaptured and
    // can still be passed too slowly. This needs at least three cameras in the scene.
    Rules().EnterSpeedCamera(*cameras.at(i + 1));
    Rules().DisableCapturedSpeed();
    EXPECT_EQ(Rules().eventLevel, earned);
    Car().speed = 100;
    Rules().EnterSpeedCamera(camera);
    EXPECT_EQ(Rules().lowerSpeedDiamondLabel->text, price) << earned;
  }
  // The name is static and would otherwise stay set after the test.
  TheManager::currentPlayerName = player;
}

TEST_F(ClassicTest, AboveTheFirstLevelAVideoWaivesOneStakeEveryHalfHour) {
  // Opens the stake panel and tells whether the video is offered. On the way it checks that the
  // tip agrees with the button.
  const auto offered = [] {
    Rules().ActivateAcceptBetParent();
    const bool shown = Rules().rewardedVideoButtonBet->Owner().Active();
    EXPECT_EQ(Rules().acceptBetTipLabel->text,
              shown ? "WATCH A VIDEO TO ACCEPT WITH ZERO CASH!" : "BIGGER RISKS MEANS BIGGER REWARDS!");
    return shown;
  };
  Conditions().ads = AdSupply::kAuto;
  Touch("event");
  const int stake = Rules().eventProperties.loseCash;
  ASSERT_GT(stake, 0);
  // The player holds exactly one stake, so the balance tells the two starts apart: it is untouched
  // after the waived one and 0 after the paid one.
  Rules().AddCash(stake);
  EXPECT_FALSE(offered());
  Rules().eventLevel = 1;
  EXPECT_TRUE(offered());
  EXPECT_EQ(Rules().rewardedVideoBetLabel->text, "ONCE PER GAME DAY OFFER");

  Rules().WatchStakeVideo();
  RunFor(world, 4);
  Rules().StartEvent();
  EXPECT_EQ(Rules().Cash(), stake);
  Rules().CancelEvent();
  EXPECT_FALSE(offered());
  Rules().StartEvent();
  EXPECT_EQ(Rules().Cash(), 0);

  // The wait outlasts the visit.
  Visit();
  // The reopened scene has its own level again, so it must be raised once more before the offer
  // can appear.
  Rules().eventLevel = 1;
  // 1790 seconds fall just short of the half hour, and the next 10 complete the 1800.
  Time().now += 1790;
  EXPECT_FALSE(offered());
  Time().now += 10;
  EXPECT_TRUE(offered());
}

TEST_F(ClassicTest, TheEngineEchoesBetweenTheTowersAndTheContainersAndNowhereElse) {
  const auto sources = Car().Owner().GetAllInChildren<AudioSource>();
  EXPECT_TRUE(
      std::ranges::any_of(sources, [](auto* sound) { return sound->IsPlaying() && sound->positional; }));

  // The second number of each stop is the world's z. The pairs straddle the edges of the echo: at
  // x = -270 it is heard at z = -80 and 80 but not at -120 or 120.
  const std::pair<Vec2, bool> stops[] = {{{-270, -120}, false}, {{-270, -80}, true},  {{-270, 80}, true},
                                         {{-270, 120}, false},  {{-225, -530}, true}, {{-225, -490}, false}};
  for (const auto& [place, echoes] : stops) {
    Rules().PlaceCar({place.x, 0.7f, place.y}, FromEuler(Vec3{0}));
    RunFrames(world, 5);
    // What counts is the place of the listener, not of the car, so a few frames pass first to let
    // it follow.
    const Vec3 ears = world.Active<AudioListener>().back()->Owner().Position();
    const bool heard = std::ranges::any_of(world.Active<AudioReverbZone>(), [ears](auto* zone) {
      return glm::distance(zone->Owner().Position(), ears) < zone->minDistance;
    });
    EXPECT_EQ(heard, echoes) << place.x << ", " << place.y;
  }
}

TEST_F(ClassicTest, AStakeUnderAHundredCountsDownToNothing) {
  Rules().eventProperties.loseCash = 50;
  Rules().ActivateAcceptBetParent();
  Rules().WaiveStake();
  RunFrames(world, 50);
  // The count falls by a hundredth of the stake each frame, here 0.5: 25 is left after 50 frames
  // and nothing after 100. In whole numbers 50 / 100 would be 0 and the label would not move.
  EXPECT_EQ(Rules().acceptLoseCashLabel->text, "25");
  RunFrames(world, 52);
  EXPECT_EQ(Rules().acceptLoseCashLabel->text, "0");
}

TEST_F(ClassicTest, ACarFloatsThroughABubbleAndFallsAgain) {
  Rules().PlaceCar({599, 15, -345}, FromEuler({0, 180, 0}));
  Car().rigid->velocity = -20.f * kForward;
  // At 20 m a second the car travels about 12 m in this time, which brings it into the bubble,
  // where gravity is off.
  RunFor(world, 0.6f);
  EXPECT_FALSE(Car().rigid->useGravity);
  RunFor(world, 4);
  EXPECT_TRUE(Car().rigid->useGravity);
  EXPECT_LT(Car().Owner().Position().y, 2);
}

TEST_F(ClassicTest, OnATourOfTheIslandEveryAreaGoesButNeverTheOneOrTheRoadThatTheCarIsOn) {
  const WorldAreas& w = *Rules().gpm;
  // Each stop names the part of the island that the car is over there and that must therefore be
  // shown.
  const std::pair<Vec2, Ref<Object>> stops[] = {
      {{-360, -180}, w.cityParent},
      {{-360, -400}, w.portCityConnection},
      {{-360, -490}, w.portParent},
      {{100, -490}, w.portParent},
      {{-90, -490}, w.portParent},
      {{-90, -400}, w.portCityConnection},
      {{-90, -180}, w.cityParent},
      {{100, -180}, w.cityAirportConnection},
      {{600, -180}, w.airportParent},
      {{220, 40}, w.airportParent},
      {{325, 265}, w.airportOffroadConnection},
      {{160, 545}, w.offroadParent},
      {{-235, 425}, w.offroadParent},
      {{-390, 470}, w.cityOffroadConnection},
      {{-540, 250}, w.cityOffroadConnection},
      {{-540, 90}, w.cityParent},
      {{-90, 90}, w.cityParent},
      {{-90, 235}, w.cityOffroadConnection},
      {{150, 330}, w.offroadParent},
      {{325, 265}, w.airportOffroadConnection},
      {{220, -180}, w.airportParent},
      {{100, -180}, w.cityAirportConnection},
      {{-360, -180}, w.cityParent},
  };
  std::vector route(std::begin(stops), std::end(stops));
  // The route is driven again backwards, so each border is crossed in both directions.
  route.insert(route.end(), std::rbegin(stops), std::rend(stops));

  std::set<std::string> hidden;
  Vec2 place = route.front().first;
  for (const auto& [stop, part] : route) {
    // Each leg is covered in five equal jumps, with two frames after each for the areas to switch.
    // The start is copied because place changes inside the loop.
    for (const Vec2 from = place; const float share : {0.2f, 0.4f, 0.6f, 0.8f, 1.f}) {
      place = glm::mix(from, stop, share);
      Rules().PlaceCar({place.x, 150, place.y}, FromEuler(Vec3{0}));
      RunFrames(world, 2);
    }
    EXPECT_TRUE(part->Active()) << part->name << " at " << stop.x << ", " << stop.y;
    for (const Ref<Object>& area : {w.cityParent, w.portParent, w.airportParent, w.offroadParent}) {
      if (!area->Active()) hidden.insert(area->name);
    }
  }
  // All four areas must have been hidden at some stop, or the test would also pass if nothing were
  // ever switched off.
  EXPECT_EQ(hidden.size(), 4);
}

}  // namespace
}  // namespace kb
