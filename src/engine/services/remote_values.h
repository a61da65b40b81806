// Numbers that the publisher sets from afar.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/scene/wall_clock.h"
#include "engine/services/outside.h"

namespace kb {

struct FetchResult {
  enum class Status { kSuccess, kError, kThrottled, kPending, kCanceled };

  Status status = Status::kError;
  DateTime time;  ///< Of the fetch; for a throttled one, when the next is allowed.
};

class RemoteValues : public OutsideService {
 public:
  using Values = std::map<std::string, double>;

  /// Answers whether the service can be used on this device.
  virtual void CheckDependencies(std::function<void(bool available)> done) = 0;

  virtual void SetDefaults(Values values) = 0;
  /// Always asks the server. What it brings cannot be read until it has been activated.
  virtual void Fetch(std::function<void(FetchResult)> done) = 0;
  virtual void Activate(std::function<void()> done) = 0;
  /// The active value, else the default, else 0.
  virtual double Get(const std::string& key) const = 0;
};

}  // namespace kb
