// The ads gate, its reports and the coin fly-in, in the whole game with its stand-ins.
#include <gtest/gtest.h>

#include <fstream>

#include "app/game.h"
#include "core/ads/ads_manager.h"
#include "core/audio/audio_control.h"
#include "core/menu/menu_control.h"
#include "core/record/data_manager.h"
#include "core/rewards/daily_reward.h"
#include "core/rewards/diamond_effect.h"
#include "core/startup/remote_config_control.h"
#include "engine/audio/audio.h"
#include "engine/services/advertising.h"
#include "engine/services/analytics.h"
#include "engine/services/links.h"
#include "engine/services/permissions.h"
#include "engine/storage/prefs.h"
#include "engine/storage/temp_folder.h"
#include "engine/ui/interface.h"
#include "engine/ui/kit.h"
#include "platform/stand_ins/conditions.h"
#include "support/frames.h"

namespace kb {
namespace {

class Services : public TempFolder {
 protected:
  Services() {
    Conditions().ads = AdSupply::kAuto;
    game.Launch();
    RunFor(world, 3);
  }

  /// How many lines of the analytics file hold that text.
  int Reported(std::string_view text) const {
    std::ifstream file(folder / "analytics.jsonl");
    int count = 0;
    // A line counts once however often it holds the text. The text may match anywhere, so event
    // names are given with their quotes: "rewardads_1" then does not match "rewardads_1_d0".
    for (std::string line; std::getline(file, line);) count += line.find(text) != std::string::npos;
    return count;
  }

  Game game{{.dataFolder = folder, .utcAtLaunch = ParseDate("2030-01-15 12:00:00"), .audio = false}};
  World& world = game.GetWorld();
  int runs = 0;
  const AdsManager::Action count = [this] { ++runs; };
};

TEST_F(Services, AnInterstitialsContinuationRunsOnceWhateverHappensAtAnyTimeScale) {
  struct Case {
    AdSupply supply;
    bool fails;
    int enabled;
    bool atOnce;
  };
  // An ad that is shown, or that fails on the way, answers later. With no ad to be had, or with
  // ads switched off by the remote setting, the continuation must run before ShowAdUnit returns.
  const Case cases[] = {{AdSupply::kAuto, false, 1, false},
                        {AdSupply::kAuto, true, 1, false},
                        {AdSupply::kNone, false, 1, true},
                        {AdSupply::kAuto, false, 0, true}};
  Service<Audio>().masterVolume = 0.4f;
  for (const float scale : {1.f, 0.f, 0.2f}) {
    for (const Case& row : cases) {
      SCOPED_TRACE(fmt::format("scale {}, row {}", scale, &row - cases));
      world.time.scale = scale;
      Conditions().ads = row.supply;
      Conditions().adsFail = row.fails;
      RemoteConfigControl::instance->fullads_enable = row.enabled;
      runs = 0;
      AdsManager::instance->ShowAdUnit(count, "test");
      EXPECT_EQ(runs, row.atOnce);
      RunFor(world, 1);
      EXPECT_EQ(runs, 1);
      // The long wait would bring out a continuation that ran a second time. The scale and the
      // volume must then be back at the test's own values, a scale of 0 included.
      RunFor(world, 21);
      EXPECT_EQ(runs, 1);
      EXPECT_EQ(world.time.scale, scale);
      EXPECT_EQ(Service<Audio>().masterVolume, 0.4f);
    }
  }
  // Four rows at three scales make twelve requests. The first row succeeds three times, the second
  // and third fail three times each, and the switched-off fourth adds to neither count.
  EXPECT_EQ(Reported(R"("status_result":"_succeed"})"), 3);
  EXPECT_EQ(Reported(R"("status_result":"_fail","status_internet":"_yes")"), 6);
  EXPECT_EQ(Reported(R"("fullads_3")"), 1);
}

TEST_F(Services, AnAdvertisementHoldsTheGameStillAndASecondRequestLosesNoContinuation) {
  AdsManager::instance->ShowAdUnit(count, "first");
  const double before = world.time.delta;
  RunFor(world, 0.6f);
  EXPECT_GT(before, 0);
  EXPECT_EQ(world.time.delta, 0);
  RunFor(world, 0.14f);  // The card has gone, and the first continuation is still waiting.
  // If only one continuation were kept, this request would replace the first and runs would end at
  // 1.
  AdsManager::instance->ShowAdUnit(count, "second", true);
  RunFor(world, 2);
  EXPECT_EQ(runs, 2);
}

TEST_F(Services, RewardsPayAtTimeScaleZeroHoldInterstitialsBackAndAddUpTheirRevenue) {
  world.time.scale = 0;
  // Each video earns less than the threshold. The event must be missing before each of the three
  // videos and present once after the last, so the sums are carried over, and the cache is back at
  // 0 once it is sent.
  RemoteConfigControl::instance->taichi_threshold = 0.05f;
  for (int video = 1; video <= 3; ++video) {
    EXPECT_EQ(Reported("ad_revenue_with_threshold"), 0);
    AdsManager::instance->ShowRewardVideo(count, "test");
    RunFor(world, 4);
    EXPECT_EQ(runs, video);
  }
  EXPECT_EQ(Reported("ad_revenue_with_threshold"), 1);
  EXPECT_EQ(Service<Prefs>().GetFloat("TaichiTroasCache"), 0);
  EXPECT_EQ(Reported(R"("RewardedVideoAdRewardedEvent")"), 6);
  for (const char* event :
       {"rewardads_1", "rewardads_1_d0", "rewardads_2_d0", "rewardads_3", "session1_rewardads_3"})
    EXPECT_EQ(Reported(fmt::format("\"{}\"", event)), 1) << event;

  // So soon after a reward no interstitial is shown, and the continuation runs inside the call,
  // taking runs from 3 to 4.
  AdsManager::instance->ShowAdUnit(count, "test");
  EXPECT_EQ(runs, 4);
  // The pause comes first because the count is read from the stored text and not from memory.
  game.Pause();
  EXPECT_NE(Service<Prefs>().GetString("DATABASE").find(R"("countRewardAds":3)"), std::string::npos);
}

// Two flights of ten coins are in the air together. Shares are whole numbers: 255 pays ten times
// 25, which is 250, and 1000 pays ten times 100, so the total is 1250.
TEST_F(Services, OverlappingFlightsEachPayTheirOwnShareOnce) {
  DiamondEffect::Instance().coinLanded.Connect(count);
  const size_t objects = world.ObjectCount();
  DiamondEffect::Instance().Startfreecoin(255);
  RunFor(world, 1);
  DiamondEffect::Instance().Startfreecoin(1000);
  RunFor(world, 1);
  // The pause pays what is still in flight. The coins that land after it still report their
  // landing, which makes 20, but must not pay again.
  game.Pause();
  EXPECT_EQ(Data_Manager::Instance->Coin(), 1250);
  game.Resume();
  RunFor(world, 1);
  EXPECT_EQ(Data_Manager::Instance->Coin(), 1250);
  EXPECT_EQ(runs, 20);
  EXPECT_EQ(world.ObjectCount(), objects);
}

TEST_F(Services, RewardCoinsBurstFromWhatWasClaimed) {
  Ref<Widget> card;
  kit::Screen("Cards", {kit::Box(kWhite).Size(100, 100).At(anchor::kBottomLeft).Bind(card)}).Build();
  Interface& ui = Service<Interface>();
  // The card's bounds are read just below, so it has to be laid out first.
  ui.LayOut();
  const std::pair<const Widget*, Vec2> cases[] = {{card.Get(), card->Bounds().Centre()},
                                                  {nullptr, kReferenceScreen / 2.f}};
  for (const auto& [from, burst] : cases) {
    DiamondEffect::Instance().Startfreecoin(1000, from);
    RunFor(world, 0.25f);  // Some coins are out, and none has left yet.
    ui.LayOut();
    int shown = 0;
    // The newest flight is the last one. Coins that are not yet out are inactive and are passed
    // over, and the count below keeps the loop from passing with no coin seen.
    for (const Ref<Widget>& coin : world.Active<CoinFlight>().back()->star) {
      if (!coin->Owner().Active()) continue;
      ++shown;
      EXPECT_LT(glm::distance(coin->Bounds().Centre(), burst), 140) << (from ? "card" : "screen");
    }
    EXPECT_GE(shown, 3);
    RunFor(world, 2);
  }
}

TEST_F(Services, TheMenuRestartsTheMusicAndEndsTheEngineLoop) {
  Audio_Control& audio = *Audio_Control::Instance;
  // The music is stopped and muted first, so the checks below can pass only if opening the menu
  // starts it and sets its volume.
  audio.audio_BG->Stop();
  audio.audio_BG->volume = 0;
  audio.PlaySoundRun();
  ASSERT_TRUE(audio.audio_Run->IsPlaying());
  world.LoadScene("Menu");
  world.Settle();
  EXPECT_TRUE(audio.audio_BG->IsPlaying());
  EXPECT_EQ(audio.audio_BG->volume, 0.5f);
  EXPECT_FALSE(audio.audio_Run->IsPlaying());

  Data_Manager::Instance->data.sound = false;
  audio.PlaySoundWin();
  EXPECT_FALSE(audio.audiowin->IsPlaying());
}

TEST_F(Services, OnlySafeLinksOpenPermissionIsAskedAndTheAnalyticsFileRotates) {
  const auto onShow = [](const char* text) {
    return std::ranges::count(Service<Interface>().VisibleTexts(), text);
  };
  Outside<Links>().OpenUrl("https://example.org/");
  EXPECT_FALSE(onShow("The link could not be opened"));
  Outside<Links>().OpenUrl("file:///etc/passwd");
  EXPECT_TRUE(onShow("The link could not be opened"));

  // Each request is asked in turn, and each answer names its permission.
  const std::string storage = "android.permission.READ_EXTERNAL_STORAGE",
                    camera = "android.permission.CAMERA";
  std::vector<std::string> answers;
  const auto request = [&](const std::string& permission) {
    Outside<Permissions>().Request(
        {permission}, [&](const std::string& one) { answers.push_back("granted " + one); },
        [&](const std::string& one) { answers.push_back("denied " + one); });
  };
  // Both requests are made before any answer, so the second question has to wait until the first
  // has been answered.
  request(storage);
  request(camera);
  EXPECT_TRUE(onShow("Allow this game to read the device's storage?"));
  Service<Interface>().FindControl("PermissionAllow").control->onClick();
  EXPECT_TRUE(onShow("Allow this game the permission android.permission.CAMERA?"));
  Service<Interface>().FindControl("PermissionDeny").control->onClick();
  // Storage is already granted by now, so this third request is answered without a question.
  request(storage);
  RunFor(world, 0.1f);
  EXPECT_EQ(answers,
            (std::vector<std::string>{"granted " + storage, "denied " + camera, "granted " + storage}));
  EXPECT_TRUE(Outside<Permissions>().IsGranted(storage));
  EXPECT_FALSE(Outside<Permissions>().IsGranted(camera));
  EXPECT_EQ(Service<Prefs>().GetInt("Device_Granted_" + storage), 1);
  EXPECT_FALSE(Service<Prefs>().HasKey("Device_StoragePermission")) << "grants are kept by name";

  // Each event is a line of over 400,000 characters. Only one is left in the current file, so the
  // file is changed before it holds two of them.
  for (int i = 0; i < 3; ++i) Outside<Analytics>().LogEvent("large", {{"text", std::string(400'000, 'x')}});
  EXPECT_EQ(Reported("large"), 1);
}

// A grant kept before each permission was remembered by its name still holds, for the storage alone.
TEST_F(Services, AStorageGrantKeptTheEarlierWayIsNotAskedForAgain) {
  const std::string storage = "android.permission.READ_EXTERNAL_STORAGE";
  Service<Prefs>().SetInt("Device_StoragePermission", 1);
  std::vector<std::string> answers;
  Outside<Permissions>().Request(
      {storage}, [&](const std::string& one) { answers.push_back("granted " + one); },
      [&](const std::string& one) { answers.push_back("denied " + one); });
  // No question is on show, yet the answer still comes through the callback below.
  EXPECT_FALSE(Service<Interface>().FindControl("PermissionAllow").control);
  RunFor(world, 0.1f);
  EXPECT_EQ(answers, std::vector<std::string>{"granted " + storage});
  EXPECT_TRUE(Outside<Permissions>().IsGranted(storage));
  EXPECT_FALSE(Outside<Permissions>().IsGranted("android.permission.CAMERA"));
}

TEST_F(Services, AnOwnedCarIsNeverChargedForAgain) {
  Data_Manager::Instance->Coin() = 10'000;
  Menu_Control& menu = Menu_Control::Instance();
  menu.NextCar();
  menu.BTN_BuyCar();
  // The balance after the first purchase is the measure for the rest. That it is below 10,000
  // shows that the car did cost something, without which the last check would prove nothing.
  const int left = Data_Manager::Instance->Coin();
  EXPECT_LT(left, 10'000);
  menu.BTN_BuyCar();
  menu.GetID(1);
  menu.BTN_UnlockCarCoin();
  EXPECT_EQ(Data_Manager::Instance->Coin(), left);
}

TEST_F(Services, AFailedLoadIsTriedAgainAfterALongerWaitEachTime) {
  Conditions().ads = AdSupply::kNone;
  std::vector<long> failures;
  const double start = world.time.now;
  // Notes the time of each failed load in whole seconds since the start.
  Outside<Advertising>().happened.Connect([&](AdFormat format, AdEvent event) {
    if (format == AdFormat::kRewarded && event == AdEvent::kLoadFailed)
      failures.push_back(std::lround(world.time.now - start));
  });
  Outside<Advertising>().Load(AdFormat::kRewarded, "unit");
  RunFor(world, 15);
  Conditions().ads = AdSupply::kAuto;
  // The waits after the failures at 0, 2, 6 and 14 are 2, 4, 8 and 16 seconds, so the retry at 30
  // finds an ad. The new load fails at 31 and is tried again at 33, after 2 seconds and not 32.
  RunFor(world, 16);
  Conditions().ads = AdSupply::kNone;
  Outside<Advertising>().Load(AdFormat::kRewarded, "unit");
  RunFor(world, 3);
  EXPECT_EQ(failures, (std::vector<long>{0, 2, 6, 14, 31, 33})) << "a success starts the waits afresh";
}

TEST(Waits, RetriesBackOffAndTheDailyRewardIsDueAtMidnight) {
  // The wait doubles with each failure, 2, 4, 8, 16, 32, and stays at 64 from the sixth on.
  EXPECT_EQ(AdRetryDelay(1), 2);
  EXPECT_EQ(AdRetryDelay(5), 32);
  EXPECT_EQ(AdRetryDelay(40), 64);
  // Half a minute before midnight the time due is one second past it, and the date runs over into
  // the new year.
  EXPECT_EQ(FormatDate(NextDailyReward(*ParseDate("2030-12-31 23:59:30"))), "2031-01-01 00:00:01");
  EXPECT_EQ(FormatDate(NextDailyReward(*ParseDate("2030-01-15 00:05:00"))), "2030-01-16 00:00:00");
}

}  // namespace
}  // namespace kb
