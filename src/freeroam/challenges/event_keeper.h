// Carried by the parent of all the world's challenges.
#pragma once

#include "engine/scene/component.h"

namespace kb {

class EventKeeper : public Component {
 public:
  int eventLevel = 0;  ///< A part of each challenge's resource paths and stored keys.
};

}  // namespace kb
