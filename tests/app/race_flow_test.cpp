/*
 * Plays the race through its panels: crash, revival, refusal, doubled coins, pause, countdown and
 * the way back to the menu. Taps wait until a button can be reached, and the timed runs between
 * them check what must not have happened yet. Several tests call the flow directly to bring
 * requests in at awkward moments, and then check that the run, the score and the wallet are what a
 * single orderly request would leave.
 */
#include "core/audio/audio_control.h"
#include "core/record/data_manager.h"
#include "engine/physics2d/physics_2d.h"
#include "race_fixture.h"

namespace kb::race {
namespace {

TEST_F(RaceTest, ARunFromTheFirstPassToTheMenu) {
  const int wallet = Data_Manager::Instance->Coin();
  EXPECT_FALSE(Audio_Control::Instance->audio_BG->IsPlaying());
  Press("Gas");
  ASSERT_TRUE(Until([this] { return Dodge(), Flow().currentScore >= 35; }, 60));
  Release();
  // With the tilt at zero the car holds its line and meets the obstacle that Crash puts straight
  // ahead.
  input.SetSensorTilt(0);

  Crash();
  const int score = Flow().currentScore;
  RunFor(world, 1);
  EXPECT_FALSE(Flow().isGameRunning);
  // One second after the crash only the revival is on offer. The later Tap on this button waits
  // until it appears.
  EXPECT_EQ(ui.FindControl("GamePlayFlow.BTN_nothank").reach, Reach::kHidden);
  Tap("GamePlayFlow.BTN_revival");
  ASSERT_TRUE(Until([] { return Flow().isGameRunning; }));
  EXPECT_EQ(Flow().currentScore, score);
  EXPECT_EQ(Car().Owner().Position().y, 0);
  // Until stops on the very frame in which the run resumes, so the speed has had no time to
  // change.
  EXPECT_EQ(Car().currentForwardSpeed, 120);

  Crash();
  // The doubled reward shows three coins for each point. The wallet takes only whole tens: a score
  // of 35 gives 105 on the screen and 100 in the wallet.
  const int coins = Flow().currentScore * 3;
  Tap("GamePlayFlow.BTN_nothank");
  Tap("CrashView.X2_Coin");
  ASSERT_TRUE(Until([&] { return Flow().crashView->txt_Score->text == std::to_string(coins); }));
  // The reward is already on its way, so none of these taps may restart, leave or pay a second
  // time.
  for (const char* ignored : {"RestartButtonClicked", "MenuButtonClicked", "X2_Coin"})
    Tap(std::string("CrashView.") + ignored);
  // The view is still open after 1.7 s, and the new run has begun 0.3 s later.
  RunFor(world, 1.7f);
  ASSERT_TRUE(Flow().crashView->Live());
  EXPECT_EQ(Flow().txt_coinBar->text, std::to_string(wallet + coins / 10 * 10));
  RunFor(world, 0.3f);
  EXPECT_TRUE(Flow().isGameRunning);
  EXPECT_EQ(Flow().currentScore, 0);
  EXPECT_LT(Car().currentPositionZ, 100);

  Tap("PlayView.PauseGame");
  ASSERT_TRUE(Until([] { return Flow().pauseView->Live(); }));
  EXPECT_FALSE(Service<Physics2D>().autoSimulation);
  Tap("PauseView.MenuButtonClicked");
  ASSERT_TRUE(Until([this] { return world.SceneName() == "Menu"; }));
  RunFor(world, 0.1f);
  EXPECT_EQ(Data_Manager::Instance->Coin(), wallet + coins / 10 * 10);
  EXPECT_TRUE(Audio_Control::Instance->audio_BG->IsPlaying());
  // The physics service outlives the race, so the pause that was left through the menu must not
  // keep it stopped.
  EXPECT_TRUE(Service<Physics2D>().autoSimulation);
  EXPECT_EQ(input.fullTilt, Input::kSharpTurnTilt);
  EXPECT_EQ(world.SkippedSteps(), 0);
}

TEST_F(RaceTest, AllStandsStillUntilTheCountdownEndsAndAPauseCancelsIt) {
  Conditions().ads = AdSupply::kNone;
  const Object& traffic = PlaceCar({20, 0, 300}).Owner();
  Tap("PlayView.PauseGame");
  Tap("PauseView.ContinueButtonClicked");
  const float carZ = Car().currentPositionZ, trafficZ = traffic.Position().z;
  RunFor(world, 1);
  Tap("PlayView.PauseGame");
  // Longer than what was left of the first countdown, which would have ended by now had the second
  // pause not cancelled it.
  RunFor(world, 3);
  EXPECT_FALSE(Flow().playView->textCountdown->Live());

  Tap("PauseView.ContinueButtonClicked");
  // Just short of the start: "GO" is showing and nothing has moved, and 0.2 s later both cars
  // have.
  RunFor(world, 1.66f);
  EXPECT_EQ(Flow().playView->textCountdown->text, "GO");
  EXPECT_EQ(Car().currentPositionZ, carZ);
  EXPECT_EQ(traffic.Position().z, trafficZ);
  RunFor(world, 0.2f);
  EXPECT_GT(Car().currentPositionZ, carZ);
  EXPECT_GT(traffic.Position().z, trafficZ);
}

TEST_F(RaceTest, LateRequestsDoNotUpsetACrashOrTheRunAfterIt) {
  Crash();
  Flow().playView->PauseGameAction();
  EXPECT_FALSE(Flow().pauseView->Live());

  // The video holds the game still, so this revival comes in the middle of the slide.
  Flow().BTN_revival();
  ASSERT_TRUE(Until([] { return !Crashed(); }));
  // Long enough for the rest of the interrupted slide to show, had the revival not stopped it.
  RunFor(world, 1);
  EXPECT_TRUE(Flow().isGameRunning);
  EXPECT_EQ(Car().Owner().Position().y, 0);

  // The first offer's countdown is still running, and must not hurry the second's.
  Crash();
  RunFor(world, 4.9f);
  EXPECT_EQ(Flow().txt_revival->text, "1");
  EXPECT_FALSE(Flow().btn_nothank->Active());

  // A restart between the video and its reward is paid, and is not restarted again.
  const int wallet = Data_Manager::Instance->Coin();
  Flow().currentScore = 10;
  Tap("GamePlayFlow.BTN_nothank");
  Tap("CrashView.X2_Coin");
  Flow().RestartGameFromCrash();
  // A marker for the new run: a second restart would set it back to 0. The 30 coins below come
  // from the score of 10 before it.
  Flow().currentScore = 5;
  RunFor(world, 8);
  EXPECT_EQ(Flow().currentScore, 5);
  EXPECT_EQ(Data_Manager::Instance->Coin(), wallet + 30);
}

TEST_F(RaceTest, ACrashClosesAPauseAndLetsGoOfTheControlsAndALateRewardUndoesADecline) {
  Press("Horn");
  ASSERT_TRUE(Car().sfxHorn->IsPlaying());
  // Shown directly, without a tap, so that the pause view is open at the moment of the crash.
  Flow().pauseView->Show();
  Crash();
  RunFor(world, 0.1f);
  EXPECT_FALSE(Flow().pauseView->Live());
  EXPECT_FALSE(Car().sfxHorn->IsPlaying());
  Release();

  Flow().BTN_revival();
  // The refusal arrives while the revival is still pending, and the reward that follows must win.
  Flow().BTN_nothank();
  RunFor(world, 4);
  EXPECT_FALSE(Flow().crashView->Live());
  EXPECT_TRUE(Flow().playView->Live());
  EXPECT_TRUE(Flow().isGameRunning);
}

TEST_F(RaceTest, AnUnknownCarLeadsBackToTheMenu) {
  const std::string chosen = std::exchange(GamePlayFlow::carName, "Player_Car_1");
  world.LoadScene("RacingGame");
  RunFor(world, 0.2f);
  // The name is static, so it is put back before the check and later tests get their usual car.
  GamePlayFlow::carName = chosen;
  EXPECT_EQ(world.SceneName(), "Menu");
}

}  // namespace
}  // namespace kb::race
