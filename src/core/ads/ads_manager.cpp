/*
 * Loads and shows interstitials, rewarded videos and the banner, and runs the callers'
 * continuations afterwards. A continuation is stored before the network is asked to show anything;
 * the network's events then lead to it through a short delay. OnCreate exposes the names that
 * Invoke uses, OnFirstFrame starts the network, and OnInitialized connects the events and
 * schedules the first loads. The interval flag and the volume before the advertisement are shared
 * between interstitials and rewarded videos.
 */
#include "core/ads/ads_manager.h"

#include "core/ads/ad_reports.h"
#include "core/startup/remote_config_control.h"
#include "engine/audio/audio.h"
#include "engine/scene/object.h"
#include "engine/services/device.h"
#include "engine/services/toasts.h"
#include "engine/ui/handlers.h"

namespace kb {
namespace {

constexpr Seconds kLoadDelay = 1;
constexpr Seconds kBannerDelay = 2;
// These two count real time: pause menus show advertisements too.
constexpr Seconds kAfterInterstitial = 0.25f;
constexpr Seconds kAfterReward = 0.3f;

Advertising& Network() { return Outside<Advertising>(); }

}  // namespace

// One failure waits 2 seconds, three wait 8, six or more wait 64. The cap also keeps the shift
// from overflowing.
Seconds AdRetryDelay(int failures) { return static_cast<Seconds>(1 << std::min(6, failures)); }

void AdsManager::OnCreate() {
  Owner().KeepAcrossScenes();
  // A second manager removes itself before it exposes anything, so the first stays the only gate.
  if (instance) return Owner().Destroy();
  instance = this;
  // Invoke finds these by their text, so a name changed here must change in every Invoke as well.
  Expose("LoadFullAds", [this] { LoadFullAds(); });
  Expose("LoadInterstitial", [this] { LoadInterstitial(); });
  Expose("LoadRewardedAd", [this] { LoadRewardedAd(); });
  Expose("DelayInitBanner", [this] { DelayInitBanner(); });
  Expose("ActionFullAds", [this] { ActionFullAds(); });
  Expose("ActionFullAdsFail", [this] { ActionFullAdsFail(); });
}

void AdsManager::OnFirstFrame() {
  Network().Initialize(MediationSdkKey, Calling(Ref(this), &AdsManager::OnInitialized));
}

void AdsManager::OnInitialized() {
  // Connected before the first loads are scheduled, so that their results are heard.
  Network().happened.Connect(*this, [this](AdFormat format, AdEvent event) {
    switch (format) {
      case AdFormat::kInterstitial:
        return OnInterstitialEvent(event);
      case AdFormat::kRewarded:
        return OnRewardedEvent(event);
      case AdFormat::kBanner:
        return OnBannerEvent(event);
    }
  });
  Network().revenuePaid.Connect(*this, ad_reports::PaidImpression);
  Invoke("LoadFullAds", kLoadDelay);
  Invoke("LoadRewardedAd", kLoadDelay);
  Invoke("DelayInitBanner", kBannerDelay);
}

bool AdsManager::CheckInternet() const { return Service<Device>().networkReachable; }

void AdsManager::ShowMessage(std::string_view text) { Outside<Toasts>().Show(text); }

void AdsManager::Mute() {
  float& volume = Service<Audio>().masterVolume;
  // Only the first call remembers the volume. A second one before Unmute would otherwise store 0
  // and leave the game silent.
  if (!volumeBeforeAd) volumeBeforeAd = volume;
  volume = 0;
}

void AdsManager::Unmute() {
  // Back to the volume the player had set, not to full: an advertisement must not undo the settings.
  if (volumeBeforeAd) Service<Audio>().masterVolume = *volumeBeforeAd;
  // Emptied so that a repeated Unmute does nothing and the next Mute takes the volume of that
  // time.
  volumeBeforeAd.reset();
}

// Interstitials.

void AdsManager::ShowAdUnit(Action actionDone, const std::string& position, bool ignore_ads_interval) {
  // While one continuation is waiting for its advertisement, another must not take its place.
  if (actionFullAds) return actionDone();
  // Set only after the check above, so a refused request does not relabel the advertisement still
  // on screen.
  forceAdsPosition = position;
  // The remote switch wins over `ignore_ads_interval`: with fullads_enable at 0 no interstitial is
  // shown at all.
  if (RemoteConfigControl::instance->fullads_enable == 0 || (!doneAdsInterval && !ignore_ads_interval))
    return actionDone();
  if (!Network().IsReady(AdFormat::kInterstitial)) {
    actionDone();
    return ad_reports::NotReady("Interstitial", AdAction::_force_ads, position);
  }
  doneAdsInterval = false;
  // The continuation is in place before Show, so even an event that came at once would find it.
  actionFullAds = std::move(actionDone);
  isAdsShowing = true;
  Network().Show(AdFormat::kInterstitial);
}

// Skips only the interval; the remote switch, the waiting continuation and readiness still count.
void AdsManager::ShowAdUnit_StartAds(Action actionDone, const std::string& position) {
  ShowAdUnit(std::move(actionDone), position, true);
}

void AdsManager::LoadFullAds() {
  LoadInterstitial();
  if (CheckInternet() && Network().IsInitialized()) Network().Load(AdFormat::kInterstitial, interstitialUnit);
}

void AdsManager::LoadInterstitial() {
  if (CheckInternet() && Network().IsInitialized() && !Network().IsReady(AdFormat::kInterstitial))
    Network().Load(AdFormat::kInterstitial, interstitialUnit);
}

void AdsManager::OnInterstitialEvent(AdEvent event) {
  switch (event) {
    case AdEvent::kLoaded:
      interstitialRetryAttempt = 0;
      break;
    case AdEvent::kLoadFailed:
      // Raised before use, so the first failure waits 2 seconds; a successful load sets the count
      // back to 0.
      Invoke("LoadInterstitial", AdRetryDelay(++interstitialRetryAttempt));
      break;
    case AdEvent::kDisplayed:
      Mute();
      break;
    case AdEvent::kHidden:
    case AdEvent::kDisplayFailed:
      // Both endings let the player go on; they differ in what is reported. The sound returns at
      // once, without waiting for the delay.
      Invoke(event == AdEvent::kHidden ? "ActionFullAds" : "ActionFullAdsFail", kAfterInterstitial,
             Clock::kReal);
      Unmute();
      break;
    case AdEvent::kRewardReceived:
      break;
  }
}

void AdsManager::ActionFullAds() {
  if (!actionFullAds) return;
  // The member is emptied before the call, so the continuation runs once and may itself ask for
  // another advertisement without being taken for one that waits.
  std::exchange(actionFullAds, nullptr)();
  SetAdsInterval();
  Invoke("LoadInterstitial", kLoadDelay);
  ad_reports::InterstitialWatched(forceAdsPosition);
}

// A failed display also starts the interval if a continuation was waiting. The reload and the
// report happen in either case.
void AdsManager::ActionFullAdsFail() {
  if (actionFullAds) {
    std::exchange(actionFullAds, nullptr)();
    SetAdsInterval();
  }
  Invoke("LoadInterstitial", kLoadDelay);
  ad_reports::DisplayFailed(AdAction::_force_ads, forceAdsPosition);
}

void AdsManager::SetAdsInterval() {
  doneAdsInterval = false;
  StartRoutine(WaitAdsInterval());
}

void AdsManager::CheckResetAdsInterval() {
  // Reads and clears the flag in one step, so a second call does nothing until another
  // advertisement is shown.
  if (std::exchange(isAdsShowing, false)) SetAdsInterval();
}

// The wait runs on real time, so a paused game does not stretch it. The remote interval is read
// when the wait starts; a later change counts from the next one.
Routine AdsManager::WaitAdsInterval() {
  co_await Wait(static_cast<Seconds>(RemoteConfigControl::instance->ads_interval), Clock::kReal);
  doneAdsInterval = true;
}

// Rewarded videos.

void AdsManager::ShowRewardVideo(Action actionDone, std::string position) {
  rewardAdsPosition = std::move(position);
  // Without a video the continuation is dropped, not run, since no reward was earned.
  if (!Network().IsReady(AdFormat::kRewarded)) {
    ShowMessage("No internet connection!");
    return ad_reports::NotReady("RewardedVideoAd", AdAction::_ads_reward, rewardAdsPosition);
  }
  actionRewarded = std::move(actionDone);
  isAdsShowing = true;
  Network().Show(AdFormat::kRewarded);
}

void AdsManager::LoadRewardedAd() {
  if (Network().IsInitialized()) Network().Load(AdFormat::kRewarded, rewardedUnit);
}

void AdsManager::OnRewardedEvent(AdEvent event) {
  switch (event) {
    case AdEvent::kLoaded:
      rewardedRetryAttempt = 0;
      break;
    case AdEvent::kLoadFailed:
      Invoke("LoadRewardedAd", AdRetryDelay(++rewardedRetryAttempt));
      break;
    case AdEvent::kDisplayed:
      Mute();
      // The next video is requested while this one plays.
      Invoke("LoadRewardedAd", kLoadDelay);
      ad_reports::Event("RewardedVideoAdDisplayedEvent");
      break;
    // Closing the video does not touch the continuation; only kRewardReceived leads to it, so a
    // video closed without a reward grants nothing.
    case AdEvent::kHidden:
      Invoke("LoadRewardedAd", kLoadDelay);
      Unmute();
      ad_reports::Event("RewardedVideoAdDismissedEvent");
      break;
    case AdEvent::kDisplayFailed:
      Invoke("LoadRewardedAd", kLoadDelay);
      Unmute();
      ad_reports::DisplayFailed(AdAction::_ads_reward, rewardAdsPosition);
      ad_reports::Event("RewardedVideoAdShowFailedEvent");
      break;
    case AdEvent::kRewardReceived:
      StartRoutine(GrantReward());
      ad_reports::Event("RewardedVideoAdRewardedEvent");
      ad_reports::Event("RewardedVideoAdRewardedEvent_" + rewardAdsPosition);
      break;
  }
}

Routine AdsManager::GrantReward() {
  // Taken now: a video asked for during the wait has earned nothing yet.
  const Action action = std::exchange(actionRewarded, nullptr);
  // Copied before the wait, because another request may change the member meanwhile.
  const std::string position = rewardAdsPosition;
  co_await Wait(kAfterReward, Clock::kReal);
  // A continuation present now belongs to a newer video, whose silence must not be broken.
  if (!actionRewarded) Unmute();
  // A repeated reward event finds no action and ends here, so it is neither granted nor counted
  // twice.
  if (!action) co_return;
  action();
  SetAdsInterval();
  ad_reports::RewardGranted(position);
}

// The banner.

void AdsManager::DelayInitBanner() {
  // A failed load comes back here after its delay, so each retry both loads and shows the banner.
  Network().Load(AdFormat::kBanner, bannerUnit);
  ShowBanner();
}

void AdsManager::OnBannerEvent(AdEvent event) {
  if (event == AdEvent::kLoaded) {
    bannerRetryAttempt = 0;
    ad_reports::Event("BannerAdLoadedEvent");
  } else if (event == AdEvent::kLoadFailed) {
    Invoke("DelayInitBanner", AdRetryDelay(++bannerRetryAttempt));
    ad_reports::Event("BannerAdLoadFailedEvent");
  }
}

void AdsManager::ShowBanner() { Network().Show(AdFormat::kBanner); }

void AdsManager::HideBanner() { Network().HideBanner(); }

void AdsManager::ToggleBannerVisibility() {
  isBannerShowing ? HideBanner() : ShowBanner();
  isBannerShowing = !isBannerShowing;
}

}  // namespace kb
