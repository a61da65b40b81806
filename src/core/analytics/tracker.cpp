/*
 * The static Tracker calls turn a record's enumerators into text through the tables below and pass
 * the result to one TrackerController, which hands it to the Analytics service. The controller
 * registers itself when it is created and asks for a dependency check on its first frame. Until
 * that check succeeds it drops records and user properties, while milestones go out regardless.
 * When no controller can be found, the Tracker calls do nothing.
 */
#include "core/analytics/tracker.h"

#include "engine/log/log.h"
#include "engine/scene/world.h"
#include "engine/services/analytics.h"
#include "engine/services/device.h"
#include "engine/ui/handlers.h"

namespace kb {
namespace {

// LogEvent compares texts with this by content, so a free text that happens to read "NONE", such
// as a level, is left out too.
constexpr const char* kAbsent = "NONE";

// In the order of their enumerations.
constexpr const char* kAdActions[] = {kAbsent, "_ads_reward", "_force_ads"};
constexpr const char* kAdResults[] = {kAbsent, "_fail", "_succeed"};
constexpr const char* kLevelActions[] = {kAbsent, "_start", "_finish", "_gameover"};
constexpr const char* kAnswers[] = {kAbsent, "_yes", "_no"};
constexpr const char* kUserProperties[] = {"unlock_level", "time_play"};
// A new milestone needs its text at the same position here as in ML_EVENT_TYPE: rewardads_1 has
// the value 7 and so takes entry 7.
constexpr const char* kMilestones[] = {"zq7_force_ad_success_8_s1",
                                       "zq7_force_ad_success_8",
                                       "fullads_3",
                                       "fullads_5",
                                       "fullads_7",
                                       "fullads_9",
                                       "fullads_11",
                                       "rewardads_1",
                                       "rewardads_3",
                                       "fullads_4_d0",
                                       "fullads_5_d0",
                                       "fullads_6_d0",
                                       "rewardads_1_d0",
                                       "rewardads_2_d0"};

// The enumerator's number is the index, so LevelAction::_finish, which is 2, gives "_finish". The
// index is not compared with the table's size, so each enumerator must have an entry.
template <class Enumeration>
std::string NameOf(Enumeration value, std::span<const char* const> names) {
  return names[static_cast<size_t>(value)];
}

const TrackerController* Controller() { return Wired(Ref(TrackerController::Instance())); }

}  // namespace

// A controller found in the scene is remembered. While none is found, each call searches again.
TrackerController* TrackerController::Instance() {
  if (!_instance) _instance = World::Current().FindComponent<TrackerController>();
  return _instance.Get();
}

// Instance() may already have registered this very controller, hence the comparison with `this`. A
// second controller destroys its owner and returns early, so it neither replaces the first nor
// sets the user id.
void TrackerController::OnCreate() {
  if (_instance && _instance != this) return Owner().Destroy();
  _instance = this;
  Outside<Analytics>().SetUserId(Service<Device>().uniqueId);
  Owner().KeepAcrossScenes();
}

void TrackerController::OnFirstFrame() {
  Outside<Analytics>().CheckDependencies(Calling(Ref(this), &TrackerController::OnDependenciesChecked));
}

// A failed check leaves the flag false, so records stay dropped.
void TrackerController::OnDependenciesChecked(bool available) {
  if (!available) return log::Error("Analytics is unavailable on this device; events are dropped");
  analyticsIsReady = true;
}

void TrackerController::LogEvent(const std::string& name, const Members& members) const {
  if (!analyticsIsReady) return;
  std::vector<AnalyticsParameter> parameters;
  for (const auto& [member, text] : members) {
    // A level record with _start, no use_help and level "3" sends two parameters. The event itself
    // is sent even if nothing is left to go with it.
    if (!text.empty() && text != kAbsent) parameters.push_back({member, text});
  }
  Outside<Analytics>().LogEvent(name, parameters);
}

// Only the property's name comes from a table; its value is passed on as it stands, even when
// empty.
void TrackerController::SetUserProperties(const USER_PROPERTIES& property) const {
  if (analyticsIsReady)
    Outside<Analytics>().SetUserProperty(NameOf(property.user_properties, kUserProperties), property.value);
}

void TrackerController::LogEventML(const std::string& name) const { Outside<Analytics>().LogEvent(name); }

void Tracker::LogEvent(const Feature_AD_STATUS& record) {
  if (const auto* controller = Controller()) {
    controller->LogEvent("ad_status", {{"action_name", NameOf(record.action_name, kAdActions)},
                                       {"status_Ad_position", record.status_Ad_position},
                                       {"status_result", NameOf(record.status_result, kAdResults)},
                                       {"status_internet", NameOf(record.status_internet, kAnswers)}});
  }
}

void Tracker::LogEvent(const Feature_LEVEL_STATUS& record) {
  if (const auto* controller = Controller()) {
    controller->LogEvent("level_status", {{"action_name", NameOf(record.action_name, kLevelActions)},
                                          {"use_help", NameOf(record.use_help, kAnswers)},
                                          {"level", record.level}});
  }
}

void Tracker::SetUserProperties(const USER_PROPERTIES& property) {
  if (const auto* controller = Controller()) controller->SetUserProperties(property);
}

void Tracker::LogEventML(ML_EVENT_TYPE milestone) {
  if (const auto* controller = Controller()) controller->LogEventML(NameOf(milestone, kMilestones));
}

}  // namespace kb
