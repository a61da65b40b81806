// The pieces of a smashed prop, which fly apart when they appear.
#pragma once

#include "engine/scene/component.h"

namespace kb {

/// Every rigid body below its object is a piece.
class Debris : public Component {
 public:
  void OnFirstFrame() override;
};

}  // namespace kb
