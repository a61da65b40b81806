// The system's short messages, which lie over everything and leave by themselves.
#pragma once

#include <string_view>

#include "engine/services/outside.h"

namespace kb {

class Toasts : public OutsideService {
 public:
  /// Replaces the one on show.
  virtual void Show(std::string_view message) = 0;
};

}  // namespace kb
