// The one gate through which every mode shows advertisements. An interstitial never blocks: its
// continuation always runs, once. A rewarded video's continuation runs only if the reward was granted.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "engine/services/advertising.h"

namespace kb {

/// The wait before loading again after this many failures in a row: 2, 4, 8 ... 64 seconds.
Seconds AdRetryDelay(int failures);

/// A continuation may run after its scene has ended, so make it with `Calling`.
class AdsManager : public Component {
 public:
  using Action = std::function<void()>;

  static inline Ref<AdsManager> instance;

  // The game's account with the network.
  std::string MediationSdkKey;
  std::string interstitialUnit, rewardedUnit, bannerUnit;

  bool doneAdsInterval = true;  ///< Enough time has passed for another interstitial.
  bool isBannerShowing = false;
  bool isAdsShowing = false;

  /// Runs `actionDone` after an interstitial, or at once if none is due or ready. `position` only labels
  /// analytics.
  void ShowAdUnit(Action actionDone, const std::string& position, bool ignore_ads_interval = false);
  void ShowAdUnit_StartAds(Action actionDone, const std::string& position);
  void ShowRewardVideo(Action actionDone, std::string position);
  void ShowMessage(std::string_view text);

  /// Holds interstitials back for the remote interval.
  void SetAdsInterval();
  /// The same, if an advertisement has been shown since the last call.
  void CheckResetAdsInterval();
  bool CheckInternet() const;

  void ShowBanner();
  void HideBanner();
  void ToggleBannerVisibility();

  void OnCreate() override;
  void OnFirstFrame() override;

 private:
  void OnInitialized();
  void OnInterstitialEvent(AdEvent event);
  void OnRewardedEvent(AdEvent event);
  void OnBannerEvent(AdEvent event);

  void LoadFullAds();
  void LoadInterstitial();
  void LoadRewardedAd();
  void DelayInitBanner();
  void ActionFullAds();
  void ActionFullAdsFail();
  Routine WaitAdsInterval();
  Routine GrantReward();

  void Mute();
  void Unmute();

  Action actionFullAds, actionRewarded;
  std::string forceAdsPosition, rewardAdsPosition;
  int interstitialRetryAttempt = 0, rewardedRetryAttempt = 0, bannerRetryAttempt = 0;
  std::optional<float> volumeBeforeAd;  ///< Set while an advertisement keeps the game quiet.
};

}  // namespace kb
