// Where the assembly fits parts to a car's template.
#pragma once

#include <array>

#include "engine/scene/object.h"

namespace kb {

class PartKeeperSimple : public Component {
 public:
  Ref<Object> partsParentPosition;            ///< The parent of the body parts.
  std::array<Ref<Object>, 4> wheelPositions;  ///< Front left, front right, rear left, rear right.
};

}  // namespace kb
