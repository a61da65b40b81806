// The wheels that the customizer offers.
#pragma once

#include "engine/scene/world.h"

namespace kb {

struct Vexa_ChangableWheels30 {
  struct ChangableWheels {
    std::string wheel;  ///< The path of a left-hand wheel's template.
  };

  static constexpr const char* kResourcePath = "VexaAssets1/Vexa_ChangableWheels";

  /// The resource at kResourcePath, or null.
  static Vexa_ChangableWheels30* Instance() {
    return World::Current().resources.Load<Vexa_ChangableWheels30>(kResourcePath).get();
  }

  std::vector<ChangableWheels> wheels;
};

}  // namespace kb
