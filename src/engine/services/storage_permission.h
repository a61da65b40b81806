// The player's leave to read the device's storage.
#pragma once

#include <functional>

#include "engine/services/outside.h"

namespace kb {

class StoragePermission : public OutsideService {
 public:
  virtual bool IsGranted() const = 0;
  /// Asks the player, unless it is granted already.
  virtual void Request(std::function<void(bool granted)> done) = 0;
};

}  // namespace kb
