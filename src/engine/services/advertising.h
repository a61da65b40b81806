// An advertising network: full-screen interstitials, rewarded videos and a banner.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/signal.h"
#include "engine/services/outside.h"

namespace kb {

enum class AdFormat { kInterstitial, kRewarded, kBanner };

enum class AdEvent { kLoaded, kLoadFailed, kDisplayed, kDisplayFailed, kRewardReceived, kHidden };

/// An advertisement that was seen and paid for.
struct AdImpression {
  std::string unit;
  std::string format;
  std::string network;
  double revenue = 0;  ///< US dollars.
};

class Advertising : public OutsideService {
 public:
  Signal<AdFormat, AdEvent> happened;
  Signal<const AdImpression&> revenuePaid;

  virtual void Initialize(const std::string& key, std::function<void()> done) = 0;
  virtual bool IsInitialized() const = 0;

  /// Answered by kLoaded or kLoadFailed. A banner is made at the bottom centre of the screen.
  virtual void Load(AdFormat format, const std::string& unit) = 0;
  virtual bool IsReady(AdFormat format) const = 0;
  /// A full-screen format is answered by kDisplayFailed, or by kDisplayed and later kHidden. A banner
  /// appears once it has loaded.
  virtual void Show(AdFormat format) = 0;
  virtual void HideBanner() = 0;
};

}  // namespace kb
