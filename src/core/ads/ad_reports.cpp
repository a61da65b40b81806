/*
 * Turns the outcomes of advertisements into analytics events. Plain names go through Data_Manager,
 * structured results through Tracker, and revenue straight to Analytics. The counts behind the
 * milestones live in Database's record and are raised here in memory, without a save. Revenue sums
 * are kept in Prefs instead.
 */
#include "core/ads/ad_reports.h"

#include "core/analytics/database.h"
#include "core/record/data_manager.h"
#include "core/startup/remote_config_control.h"
#include "engine/services/analytics.h"
#include "engine/services/device.h"
#include "engine/storage/prefs.h"

namespace kb::ad_reports {
namespace {

using enum ML_EVENT_TYPE;

enum class When { kAlways, kFirstSession, kFirstDay };

// Fires when the count is exactly `count` and `when` holds at that moment.
struct Milestone {
  int count;
  When when;
  ML_EVENT_TYPE event;
};

// Rows are independent, so one count can send several events: the fifth interstitial on the first
// day sends both fullads_5_d0 and fullads_5.
constexpr Milestone kInterstitialMilestones[] = {
    {8, When::kFirstSession, zq7_force_ad_success_8_s1},
    {8, When::kAlways, zq7_force_ad_success_8},
    {4, When::kFirstDay, fullads_4_d0},
    {5, When::kFirstDay, fullads_5_d0},
    {6, When::kFirstDay, fullads_6_d0},
    {3, When::kAlways, fullads_3},
    {5, When::kAlways, fullads_5},
    {7, When::kAlways, fullads_7},
    {9, When::kAlways, fullads_9},
    {11, When::kAlways, fullads_11},
};

constexpr Milestone kRewardMilestones[] = {
    {3, When::kAlways, rewardads_3},
    {2, When::kFirstDay, rewardads_2_d0},
    {1, When::kAlways, rewardads_1},
    {1, When::kFirstDay, rewardads_1_d0},
};

constexpr int kRewardsReportedSingly = 10;

// The two limits come from different places: the session number from Data_Manager, the day from
// Database, where day 0 is the day of installation.
bool Holds(When when) {
  if (when == When::kFirstSession) return Data_Manager::Instance->data.session == 1;
  return when == When::kAlways || Database::instance->dayActive == 0;
}

// An exact match is enough because the callers raise their count by one each time, so no milestone
// is skipped and none repeats while the record lasts.
void ReportMilestones(std::span<const Milestone> milestones, int count) {
  for (const Milestone& milestone : milestones) {
    if (milestone.count == count && Holds(milestone.when)) Tracker::LogEventML(milestone.event);
  }
}

}  // namespace

void Event(const std::string& name) { Data_Manager::Instance->LogEventAnalytics(name); }

// For "Interstitial" while online this sends "InterstitialNotReady_InternetReady", then the
// structured status, then "InterstitialNotReady".
void NotReady(const std::string& kind, AdAction action, const std::string& position) {
  const bool online = Service<Device>().networkReachable;
  Event(kind + (online ? "NotReady_InternetReady" : "NotReady_InternetNotReady"));
  Tracker::LogEvent(Feature_AD_STATUS{action, position, AdResult::_fail, online ? YesNo::_yes : YesNo::_no});
  Event(kind + "NotReady");
}

void DisplayFailed(AdAction action, const std::string& position) {
  Tracker::LogEvent(Feature_AD_STATUS{action, position, AdResult::_fail, YesNo::_yes});
}

void InterstitialWatched(const std::string& position) {
  Tracker::LogEvent(Feature_AD_STATUS{AdAction::_force_ads, position, AdResult::_succeed});
  // Raised before the comparison, so the milestones count the advertisement just watched.
  ReportMilestones(kInterstitialMilestones, ++Database::instance->database.countFullAds);
}

void RewardGranted(const std::string& position) {
  Tracker::LogEvent(Feature_AD_STATUS{AdAction::_ads_reward, position, AdResult::_succeed});
  Database& books = *Database::instance;
  const int count = ++books.database.countRewardAds;
  // The count covers the player's whole record, not the day: a third reward that falls on day 2
  // sends "day2_rewardads_3". Day 0 has no event here, only its rows among the milestones.
  if (count <= kRewardsReportedSingly) {
    if (books.isFirstSession) Event(fmt::format("session1_rewardads_{}", count));
    if (books.dayActive == 1 || books.dayActive == 2)
      Event(fmt::format("day{}_rewardads_{}", books.dayActive, count));
  }
  ReportMilestones(kRewardMilestones, count);
  Event("RewardedVideoAdRewardedEvent");
}

void PaidImpression(const AdImpression& impression) {
  Prefs& prefs = Service<Prefs>();
  Analytics& analytics = Outside<Analytics>();
  const auto revenue = static_cast<float>(impression.revenue);
  prefs.SetFloat("Total_Revenue", prefs.GetFloat("Total_Revenue") + revenue);

  // Small payments gather until they reach the threshold. With a threshold of 0.01, a stored 0.008
  // and a new 0.004 send 0.012 and leave 0; below it, the sum is kept for the next impression.
  float unreported = prefs.GetFloat("TaichiTroasCache") + revenue;
  if (unreported >= RemoteConfigControl::instance->taichi_threshold) {
    analytics.LogEvent("ad_revenue_with_threshold", {{"currency", "usd"}, {"value", double{unreported}}});
    unreported = 0;
  }
  prefs.SetFloat("TaichiTroasCache", unreported);

  analytics.LogEvent("paid_ad_impression", {{"ad_unit", impression.unit},
                                            {"ad_format", impression.format},
                                            {"ad_network", impression.network},
                                            {"currency", "usd"},
                                            {"value", impression.revenue}});
}

}  // namespace kb::ad_reports
