// The rules of challenges and speed cameras, in the real scene.

#include <gtest/gtest.h>

#include "app/game.h"
#include "content/challenges/challenge_list.h"
#include "content/world/world_art.h"
#include "core/loading/scene_loader_manager.h"
#include "core/the_manager.h"
#include "engine/assets/assets.h"
#include "engine/render/mesh_renderer.h"
#include "engine/storage/prefs.h"
#include "engine/ui/label.h"
#include "freeroam/challenges/markers.h"
#include "freeroam/challenges/timer_object.h"
#include "freeroam/hud_scripts.h"
#include "freeroam/menu_game_play.h"
#include "support/frames.h"
#include "vehicle/controller/car_controller.h"

namespace kb {
namespace {

// Launches the whole game without sound and enters free roam, so the tests act on the real rules
// object. They mostly call its methods directly instead of driving there, then let time pass for
// countdowns and labels. At the end of each test no physics step may have been skipped and no
// resource may be missing.
class ChallengeTest : public testing::Test {
 protected:
  ChallengeTest() {
    game.Launch();
    RunFor(world, 3);
    Visit();
  }
  ~ChallengeTest() override { EXPECT_EQ(world.SkippedSteps() + world.resources.MissingCount(), 0); }

  // Opening the scene again makes it read the stored values afresh, so a test that changes them
  // must call this before relying on them.
  void Visit() {
    SceneLoaderManager::Open("Freeroam");
    RunFor(world, 2);
  }
  static Menu_GamePlay& Rules() { return Menu_GamePlay::Instance(); }
  // Gives null when the point is not in the scene, as after a won time trial. Accept and
  // PassCamera dereference the result, so they need a point that is still there.
  static Object* Point(std::string_view name) { return TheManager::currentEventParent->Find(name); }
  static int Stored(const std::string& key) { return Service<Prefs>().GetInt(key); }

  void Accept(std::string_view name) {
    Rules().EnterEvent(*Point(name)->Get<EventProperties>());
    Rules().StartEvent();
  }
  void Run(std::string_view name) {
    Accept(name);
    // The countdown is over between 4.3 and 4.7 seconds after the start, as the restart test
    // shows. A failed ASSERT here leaves Run but not the test that called it.
    RunFor(world, 4.7f);
    ASSERT_EQ(Rules().runPhase, RunPhase::kRunning);
  }
  void RunOutOfTime() {
    Rules().timerClass->time = 0;
    RunFrames(world, 2);
  }
  // Sets the score of a slide that is still going on. Nothing is banked until FinishedScore is
  // called or the event is decided.
  static void Slide(float metres) {
    Rules().scoreType = ScoreState::ScoreType::drift;
    Rules().scoreToShow = metres;
  }
  static void PassCamera(std::string_view name, float speed) {
    // No frame runs between the two calls, so the car cannot replace this speed with its real one
    // before the camera reads it.
    TheManager::vexa_controller->speed = speed;
    Rules().EnterSpeedCamera(*Point(name));
  }

  // The world is a reference into the game, so the game has to be declared first.
  Game game{{.audio = false}};
  World& world = game.GetWorld();
};

TEST(ChallengeClock, RoundsToTheNearestHundredthAndCarriesIntoTheSecondsAndMinutes) {
  // The whole time is rounded before it is split: 59.996 becomes 60.00 and shows as 01:00:00, not
  // as 59 seconds and 100 hundredths. A time just below zero shows as zero.
  const std::pair<Seconds, const char*> cases[] = {
      {61.257f, "01:01:26"}, {12.344f, "00:12:34"}, {9.996f, "00:10:00"}, {59.996f, "01:00:00"},
      {90.5f, "01:30:50"},   {600, "10:00:00"},     {0.004f, "00:00:00"}, {-0.01f, "00:00:00"}};
  for (const auto& [time, text] : cases) EXPECT_EQ(ClockText(time), text) << time;
}

TEST(ChallengeFiles, PlaceTheirPointsApartAndNameTheirMistakes) {
  const auto& all = challenges::ChallengeList::Get().challenges;
  // An event with a required speed is placed at its first checkpoint, and any other at the start
  // of its route.
  const auto place = [](const challenges::Challenge& event) {
    return (event.requiredSpeed > 0 ? event.plan.checkpoints.front() : event.plan.SpotAt(0)).position;
  };
  for (const auto& one : all) {
    for (const auto& other : all) {
      if (&one == &other) continue;
      EXPECT_GE(glm::distance(place(one), place(other)), 100) << one.Name() << " " << other.Name();
    }
  }
  for (const char* text :
       {R"({"eventType": "Rally", "eventNo": "1", "route": [{"at": [0, 0]}, {"at": [0, 9]}]})",
        R"({"eventType": "Parkour", "eventNo": "1", "route": [{"at": [0, 0]}, {"at": [0, 9]}]})",
        R"({"eventType": "Parkour", "eventNo": "1", "route": [{"at": [0, 0]}, {"at": [0, 0]}]})"})
    EXPECT_THROW(challenges::ReadChallenge(AssetValue::Parse(text, "bad"), *outdoors::WorldArt::Get().land),
                 AssetError);
}

TEST_F(ChallengeTest, LapsGoRoundTheCheckpointsAndTheLastOfThemIsRed) {
  Run("TimeTrial2");
  const int count = static_cast<int>(Rules().checkpoints.size());
  // Two full laps. With five checkpoints, for example, the eighth pass has passed = 7 and expects
  // label 2 (7 % 5) and lap 1 (7 / 5). The marker is red when the remainder is 4.
  for (int passed = 0; passed < 2 * count; ++passed) {
    ASSERT_EQ(Rules().runPhase, RunPhase::kRunning);
    EXPECT_EQ(Rules().completedCheckpointLabel->text, std::to_string(passed % count));
    EXPECT_EQ(Rules().currentLapLabel->text, std::to_string(passed / count));
    EXPECT_EQ(Rules().cr->mainSprite->tint.r == 1, passed % count == count - 1);
    Rules().MoveCheckpointCollider();
  }
  // The player starts with nothing, so the stake of 200 takes the balance below zero until the
  // prize of 1500 brings it to 1300. The balance changes at once, while the label still shows -200
  // four seconds later and counts up after that.
  EXPECT_EQ(Rules().Cash(), 1500 - 200);

  RunFor(world, 4);
  EXPECT_EQ(Point("TimeTrial2"), nullptr);
  EXPECT_EQ(Rules().cashLabel->text, "-200");
  RunFor(world, 2.6f);
  EXPECT_EQ(Rules().cashLabel->text, "1,300");
  EXPECT_TRUE(Rules().continueButtonWidgetObject->Active());
}

TEST_F(ChallengeTest, NothingCountsBeforeGoOrAfterTheResult) {
  Accept("StreetShow1");
  // During the countdown, neither another event nor a camera may take the place of the accepted
  // one.
  Rules().EnterEvent(*Point("Parkour1")->Get<EventProperties>());
  PassCamera("SpeedCamera1", 200);
  RunFor(world, 2);
  Rules().StreetShowPointUp(1500);
  Rules().ExtraTimeSmash();
  RunFor(world, 2.7f);
  EXPECT_EQ(Rules().eventProperties.eventType, "StreetShow");
  // The tolerance covers the moment that has passed since go. Extra time granted during the
  // countdown would push the clock outside it.
  EXPECT_NEAR(Rules().timerClass->time, 45, 0.3);

  RunOutOfTime();
  Rules().StreetShowPointUp(1500);
  EXPECT_EQ(Rules().Cash(), -100);
  EXPECT_EQ(Stored("0StreetShow1"), 0);
}

TEST_F(ChallengeTest, ARestartHoldsTheCarForAWholeNewCountdown) {
  Accept("TimeTrial1");
  RunFor(world, 3);
  // The second start comes 3 seconds into the first countdown. When the car is checked 4.3 seconds
  // later, the first would have run out long ago, so it must not release the car.
  Rules().StartEvent();
  RunFor(world, 4.3f);
  EXPECT_FALSE(TheManager::vexa_controller->canControl);
  RunFor(world, 0.4f);
  EXPECT_TRUE(TheManager::vexa_controller->canControl);
}

TEST_F(ChallengeTest, SmashesCloseTogetherAreSummed) {
  Run("StreetShow1");
  Rules().StreetShowPointDown(300);
  EXPECT_EQ(Rules().smashPointLabel->text, "Smash:  -300");
  // The pause of 2.1 seconds closes the first sum, so the loss of 300 stays out of the next. The
  // two boxes are 1.5 seconds apart, near enough to be added up to 600.
  RunFor(world, 2.1f);
  for (int box = 0; box < 2; ++box) {
    Rules().StreetShowPointUp(300);
    RunFor(world, 1.5f);
  }
  EXPECT_EQ(Rules().smashPointLabel->text, "Smash:  +600");
  EXPECT_FLOAT_EQ(Rules().streetShowSlider->fillAmount, 0.2f);
}

TEST_F(ChallengeTest, ATimedDriftBanksTheLastSlideAndItsBoostEndsWithIt) {
  Run("DriftExtreme2");
  Slide(100);
  Rules().FinishedScore();
  EXPECT_EQ(Rules().driftExtremeCurrentPointsLabel->text, "1,000");
  Rules().DoubleDrift();
  // FinishedScore is not called for this slide, so running out of time has to bank it.
  Slide(50);
  RunOutOfTime();
  EXPECT_EQ(Stored("0DriftExtreme2"), 1);
  EXPECT_EQ(Rules().driftMultiplier, 1);
  RunFor(world, 11);
  EXPECT_FALSE(IsShown(Rules().doubleDriftButton));
  EXPECT_FALSE(Rules().eventFailedParent->Active());
  EXPECT_FALSE(TheManager::driftMode);
}

TEST_F(ChallengeTest, ACheckpointDriftIsJudgedAtItsLastCheckpoint) {
  // 100 m is enough and 99.9 m is not. The losing case goes first because a stored win would still
  // be on record when the other is checked.
  for (const auto& [metres, won] : {std::pair{99.9f, 0}, {100.f, 1}}) {
    Run("DriftExtreme1");
    Slide(metres);
    for (int checkpoint = 0; checkpoint < 4; ++checkpoint) Rules().MoveCheckpointCollider();
    EXPECT_EQ(Rules().runPhase, RunPhase::kDecided);
    EXPECT_EQ(Stored("0DriftExtreme1"), won);
    Rules().CancelEvent();
  }
}

TEST_F(ChallengeTest, TheSkipTakesADiamondAndNeedsOne) {
  Service<Prefs>().SetInt("Diamond", 1);
  Run("Parkour1");
  Rules().NextParkourCheckpoint();
  // The second call finds no diamond: the checkpoint stays at 1 and the count stops at 0 instead
  // of going negative.
  Rules().NextParkourCheckpoint();
  EXPECT_EQ(Rules().currentCheckpointNumber, 1);
  EXPECT_EQ(Stored("Diamond"), 0);
}

TEST_F(ChallengeTest, ACameraTripsAtItsLoweredSpeedAndAddsTheLeaguesBonus) {
  Service<Prefs>().SetInt("CurrentEventLevel", 3);
  Service<Prefs>().SetInt("3SpeedCamera2LowerSpeed", 2);
  Visit();
  Rules().UseMile();
  Rules().EventInfo(*Point("SpeedCamera2"));
  // The lowered limit is 90 km/h, and 90 x 0.621 = 55.9 is shown as 56.
  EXPECT_EQ(Rules().fastEventPurposeLabel->text, "56 MPH");
  RunFor(world, 4.1f);
  EXPECT_FALSE(Rules().fastEventInfoParent->Active());

  PassCamera("SpeedCamera2", 89.9f);
  EXPECT_EQ(Rules().Cash(), 0);
  PassCamera("SpeedCamera2", 90);
  EXPECT_EQ(Rules().Cash(), 2 * 250 + 400);
  EXPECT_GE(Stored("LevelPoint"), 80);
  Rules().UseKM();
}

}  // namespace
}  // namespace kb
