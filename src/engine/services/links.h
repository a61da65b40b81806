// Web pages and mail, opened in the device's own programs. The player is told when that cannot be done.
#pragma once

#include <string>

#include "engine/services/outside.h"

namespace kb {

class Links : public OutsideService {
 public:
  /// Opens the address that has this name under "links" in assets/config.json.
  virtual void Open(const std::string& target) = 0;
  /// Only https and mailto addresses are opened.
  virtual void OpenUrl(const std::string& url) = 0;
};

}  // namespace kb
