// The player's leave for what the platform guards, such as reading the device's storage. Each permission is
// named by the platform's identifier for it.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/outside.h"

namespace kb {

class Permissions : public OutsideService {
 public:
  /// Told which permission it answers for.
  using Answer = std::function<void(const std::string& permission)>;

  virtual bool IsGranted(std::string_view permission) const = 0;
  /// Asks the player for those that are not granted yet. Each permission is answered through one of the two.
  virtual void Request(std::vector<std::string> permissions, Answer granted, Answer denied) = 0;
};

}  // namespace kb
