// What the ads gate tells analytics, and the counts of advertisements that its milestones go by.
#pragma once

#include <string>

#include "core/analytics/tracker.h"
#include "engine/services/advertising.h"

namespace kb::ad_reports {

/// A plain event, dropped until the services are ready.
void Event(const std::string& name);
/// The events' names begin with `kind`.
void NotReady(const std::string& kind, AdAction action, const std::string& position);
void DisplayFailed(AdAction action, const std::string& position);
void InterstitialWatched(const std::string& position);
void RewardGranted(const std::string& position);
void PaidImpression(const AdImpression& impression);

}  // namespace kb::ad_reports
