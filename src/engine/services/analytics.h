// Where reports of what players do are sent.
#pragma once

#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "engine/services/outside.h"

namespace kb {

struct AnalyticsParameter {
  std::string name;
  std::variant<std::string, double> value;
};

class Analytics : public OutsideService {
 public:
  /// Answers whether the service can be used on this device.
  virtual void CheckDependencies(std::function<void(bool available)> done) = 0;

  virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters = {}) = 0;
  virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
  virtual void SetUserId(const std::string& id) = 0;
};

}  // namespace kb
