// The rules of free roam, in the real scene.

#include <gtest/gtest.h>

#include "core/loading/scene_loader_manager.h"
#include "engine/audio/audio.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/sky.h"
#include "engine/storage/prefs.h"
#include "engine/ui/interface.h"
#include "engine/ui/label.h"
#include "freeroam/game_play_manager.h"
#include "freeroam/menu_game_play.h"
#include "freeroam/world/car_collision.h"
#include "freeroam_fixture.h"
#include "vehicle/camera/follow_camera.h"
#include "vehicle/controller/car_controller.h"
#include "vehicle/controls/touch_controls.h"

namespace kb {
namespace {

class FreeroamTest : public FreeroamFixture<Menu_GamePlay> {
 protected:
  FreeroamTest() : FreeroamFixture("Freeroam") {}
};

TEST(Ranks, HaveGapsInWhichTheLastTextStays) {
  // A null rank stands for a gap, where the label would keep its last text.
  const auto text = [](const Rank* rank) { return rank ? rank->text : "(stays)"; };
  // The values sit on and beside the edges. At 20 a jump still has the lower rank and a drift is
  // in its gap, while 20.1 moves both on to a new one.
  const std::tuple<float, std::string_view, std::string_view> cases[] = {
      {4, "跳跃", "漂移"},
      {5, "跳跃", "(stays)"},
      {10, "(stays)", "(stays)"},
      {20, "跳得好！", "(stays)"},
      {20.1f, "跳得真棒！", "好漂移！"},
      {1001, "你在飞！", "我勒个去！！！"},
  };
  for (const auto& [metres, jump, drift] : cases) {
    EXPECT_EQ(text(JumpRank(metres)), jump) << metres;
    EXPECT_EQ(text(DriftRank(metres)), drift) << metres;
  }
  EXPECT_EQ(DriftBonus(0, 20), 0);
}

TEST_F(FreeroamTest, TheWheelIsGrabbedWithinItsRimAndNotAtItsCorners) {
  Rules().ActivateSteeringController();
  RunFrames(world, 2);
  const SteeringWheel& wheel = *world.FindComponent<SteeringWheel>();
  const Rect area = Service<Interface>().AreaOf(*wheel.Owner().Get<Widget>());
  ASSERT_FALSE(area.Empty());
  const float radius = area.Size().x / 2;
  // Measured from the centre, the second touch lies at 0.85 of the radius and is held. The last
  // two lie at 1.27, outside the rim though still within the widget's square, so a test against
  // the rectangle alone would wrongly take them.
  const std::pair<Vec2, bool> touches[] = {{{0, 0.9f * radius}, true},
                                           {{-0.6f * radius, 0.6f * radius}, true},  // Between the spokes.
                                           {{0.9f * radius, 0.9f * radius}, false},
                                           {{-0.9f * radius, -0.9f * radius}, false}};
  for (const auto& [offset, held] : touches) {
    Service<Input>().TouchDown(0, area.Centre() + offset);
    world.Frame();
    EXPECT_EQ(wheel.isPressed(), held) << offset.x << ", " << offset.y;
    Service<Input>().TouchUp(0, area.Centre() + offset);
    RunFrames(world, 2);
  }
}

TEST_F(FreeroamTest, ADriftSurvivesAShortBreakAndPaysForWhatLiesBeyondTwentyMetres) {
  TakeTheCarInHand();
  Drift(30);
  // Half a second is too short to end the drift, so the label must show both stretches added up.
  RunFor(world, 0.5f);
  Drift(30);
  EXPECT_EQ(Rules().scoreLabel->text, "60 m");
  // This longer wait lets the drift end and pay. Of 60 m the first 20 earn nothing and the other
  // 40 bring one each, which with sampling losses gives 39 to 40. The stored distance still counts
  // all 60 m.
  RunFor(world, 2.2f);
  EXPECT_NEAR(Rules().Cash(), 39.5, 0.5);
  EXPECT_NEAR(Rules().driftKM, 0.06, 1e-4);
  EXPECT_FALSE(Rules().scorePopupParent->Owner().Active());
  EXPECT_FALSE(Rules().cashBonusParent->Active());
}

TEST_F(FreeroamTest, AJumpRightAfterAnotherDoesNotCostTheFirstItsBonus) {
  TakeTheCarInHand();
  Jump(14);
  Jump(12);
  RunFor(world, 1.1f);
  // Each metre jumped pays 3, so 14 m and 12 m make 78. Had the second jump replaced the first
  // one's bonus, only 36 would be there.
  EXPECT_EQ(Rules().Cash(), 3 * (14 + 12));
}

TEST_F(FreeroamTest, BeingPutElsewhereIsNotScored) {
  TakeTheCarInHand();
  Drift(10);
  // The car moves hundreds of metres here in one go. The score must stay at the 10 m before plus
  // the 5 m after.
  Rules().PlaceCar({612, 1, 0}, FromEuler(Vec3{0}));
  Drift(5);
  EXPECT_NEAR(Rules().scoreToShow, 15, 0.1);
}

TEST_F(FreeroamTest, DoubleDriftLastsTenSeconds) {
  TakeTheCarInHand();
  // The event's type, its checkpoint mode and the running phase are set by hand, in place of
  // starting an event, before `DoubleDrift` is called.
  Rules().eventProperties.eventType = "DriftExtreme";
  Rules().eventProperties.driftCheckpointMode = true;
  Rules().runPhase = RunPhase::kRunning;
  Rules().DoubleDrift();
  Drift(8);
  EXPECT_NEAR(Rules().scoreToShow, 16, 0.1);
  // The wait outlasts both the doubling and the first drift. The next 8 m therefore start from
  // zero and count as 8, where the earlier ones counted as 16.
  RunFor(world, 10);
  Drift(8);
  EXPECT_NEAR(Rules().scoreToShow, 8, 0.1);
}

TEST_F(FreeroamTest, AResetScoresNoJumpAndIsRefusedInMidAir) {
  const float ground = Car().Owner().Position().y;
  Rules().ResetCarButton();
  RunFor(world, 0.2f);
  // The second call comes while the car is still in the air from the first. If it were obeyed, the
  // car would be lifted again, well above the 2.8 m expected.
  Rules().ResetCarButton();
  EXPECT_NEAR(Car().Owner().Position().y, ground + 2.8, 0.3);
  RunFor(world, 3);
  EXPECT_EQ(Rules().jumpKM, 0);
  EXPECT_FALSE(Rules().resetingCar);
}

TEST_F(FreeroamTest, DiamondsAndMapsAreTakenForGoodButCashComesBack) {
  const auto counts = [&] {
    return std::array{world.FindTagged("cash").size(), world.FindTagged("diamond").size(),
                      world.FindTagged("item").size()};
  };
  const auto [cash, diamonds, maps] = counts();
  for (const char* tag : {"cash", "diamond", "item"}) Touch(tag);
  EXPECT_EQ(Rules().Cash(), 200);
  EXPECT_EQ(Service<Prefs>().GetInt("Diamond"), 1);
  // Opening the scene again shows what was stored: the cash is back in full number, while one
  // diamond and one map fewer are found.
  Visit();
  EXPECT_EQ(counts(), (std::array{cash, diamonds - 1, maps - 1}));
}

TEST_F(FreeroamTest, VolumesActOnTheCarAndLeaveNothingBehind) {
  const Degrees view = TheManager::vexa_camera->TPSMinimumFOV;
  Touch("speedBoost");
  EXPECT_EQ(TheManager::vexa_camera->TPSMinimumFOV, view + 7);
  // The boost is still on when this volume is touched. The blast must end it, restore the camera's
  // field of view saved at the top and remove the booster component.
  Touch("tnt");
  EXPECT_GT(glm::length(Car().rigid->velocity), 5);
  EXPECT_EQ(TheManager::vexa_camera->TPSMinimumFOV, view);
  EXPECT_FALSE(world.FindComponent<SpeedBooster>());

  for (const char* tag : {"destructibleProp", "tireTrigger", "repairTrigger", "doubleTrigger", "bigTnt"}) {
    // The reference is taken before the touch, since afterwards the volume may be destroyed or
    // just inactive. The check below accepts either.
    const Ref<Object> volume = world.FindTagged(tag).at(0);
    Touch(tag);
    EXPECT_FALSE(volume && volume->Active()) << tag;
  }
  Touch("lockedMap");
  EXPECT_TRUE(Rules().lockedMapParent->Active());
  // The shop's panel must take the place of the one opened just before, so the order of these two
  // touches matters.
  Touch("ShopTrigger");
  EXPECT_TRUE(Rules().shopEnterParent->Active());
  EXPECT_FALSE(Rules().lockedMapParent->Active());
}

// A method named by a volume runs as the car crosses its edge, in the order of the crossings, and not again
// later.
TEST_F(FreeroamTest, AVolumeCallsItsNamedMethodsAtOnceAndInOrder) {
  using Crossing = void (CarCollision::*)(Collider&);
  // The last crossing decides: entering and leaving ends outside, leaving and entering ends
  // inside. The handlers are called directly with no frame between them, as when both crossings
  // fall into one step.
  const std::pair<std::vector<Crossing>, bool> cases[] = {
      {{&CarCollision::OnTriggerEnter}, true},
      {{&CarCollision::OnTriggerEnter, &CarCollision::OnTriggerExit}, false},
      {{&CarCollision::OnTriggerExit, &CarCollision::OnTriggerEnter}, true},
  };
  Collider& area = *world.FindTagged("interactiveTrigger").at(0)->Get<Collider>();
  for (const auto& [crossings, inside] : cases) {
    Rules().CashBonusAreaExit();
    for (const Crossing cross : crossings) (CarCollision::OfPlayer().*cross)(area);
    EXPECT_EQ(Rules().cashBonusActive, inside) << crossings.size();
    // Leaving by hand and then running a frame would expose a call that had been put off, because
    // it would switch the bonus on again.
    Rules().CashBonusAreaExit();
    world.Frame();
    EXPECT_FALSE(Rules().cashBonusActive) << crossings.size();
  }
}

TEST_F(FreeroamTest, ANewVisitStartsCleanAndAddsToTheStoredDistances) {
  // The second round does the real checking: the drift mode must be off again although the button
  // was pressed in the first, and the stored distance must grow from 2 to 4. The two calls of
  // `PauseGame` in a round may add its 2 km only once.
  for (int visit = 1; visit <= 2; ++visit) {
    EXPECT_FALSE(TheManager::driftExtremeMode);
    Rules().DriftGripButton();
    Rules().driftKM = 2;
    Rules().PauseGame();
    Rules().PauseGame();
    EXPECT_EQ(Service<Prefs>().GetFloat("010DriftKM"), 2 * visit);
    EXPECT_EQ(Service<Audio>().masterVolume, 1);
    Visit();
    EXPECT_EQ(Time().scale, 1);
  }
}

TEST_F(FreeroamTest, ThePausePanelsBackArrowNamesBothItsKeys) {
  Rules().PauseGame();
  RunFor(world, 0.5f);
  Interface& ui = Service<Interface>();
  const ControlInfo back = ui.FindControl("Back");
  ASSERT_EQ(back.reach, Reach::kReachable);
  EXPECT_NE(std::ranges::find(back.handlers, "GameUI_GamePlay.PlayGame"), back.handlers.end());
  // The outlines of the badges that hang from its lower edge: Escape's and P's.
  const float badgeHeight = 20 * ui.PixelsPerUnit();
  // Badges are told from other quads by their thin border and exact height. The centre is shifted
  // by 5 pixels before the test because they hang from the button's edge.
  EXPECT_EQ(std::ranges::count_if(ui.Paint().quads,
                                  [&](const OverlayQuad& quad) {
                                    return quad.borderWidth == 1 && quad.size.y == badgeHeight &&
                                           back.area.Contains(quad.centre + Vec2{0, 5});
                                  }),
            2);
}

TEST_F(FreeroamTest, TheCityLightsUpAtNight) {
  GamePlayManager& stage = *Rules().gpm;
  // Night comes first, so the pass at noon also proves that the lights and the glow are switched
  // back off.
  for (const bool night : {true, false}) {
    stage.todSky->hour = night ? 23 : 12;
    world.Frame();
    EXPECT_EQ(world.FindTagged("no").empty(), !night);
    EXPECT_EQ(stage.mainBuildingMaterial->emission, night ? kWhite : kBlack);
  }
}

}  // namespace
}  // namespace kb
