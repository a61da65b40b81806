// Analytics that a test can read back: each event as "name key=value ...".
#pragma once

#include <fmt/format.h>

#include "engine/scene/world.h"
#include "engine/services/analytics.h"

namespace kb {

// Keeps events and user properties in one list, in the order they arrive; user ids are dropped.
class RecordedAnalytics : public Analytics {
 public:
  // The world takes ownership, so the reference must not outlive it. The cast relies on Outside
  // returning the object just added.
  static RecordedAnalytics& AddTo(World& world) {
    world.Add<Provided<Analytics>>(std::make_unique<RecordedAnalytics>());
    return static_cast<RecordedAnalytics&>(Outside<Analytics>());
  }

  std::vector<std::string> events;

  void CheckDependencies(std::function<void(bool)> done) override { done(true); }
  // Numbers get two decimals: an event "race" with score 12.5 and mode "free" becomes "race
  // score=12.50 mode=free".
  void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override {
    std::string& line = events.emplace_back(name);
    for (const auto& [key, value] : parameters) {
      const double* number = std::get_if<double>(&value);
      line +=
          fmt::format(" {}={}", key, number ? fmt::format("{:.2f}", *number) : std::get<std::string>(value));
    }
  }
  void SetUserProperty(const std::string& name, const std::string& value) override {
    events.push_back(name + "=" + value);
  }
  void SetUserId(const std::string& /*id*/) override {}
};

}  // namespace kb
