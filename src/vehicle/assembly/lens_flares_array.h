// A car's groups of lamp glows, each shown or hidden as a whole.
#pragma once

#include "engine/scene/object.h"

namespace kb {

class LensFlaresArray : public Component {
 public:
  Ref<Object> brakelights, headlights, reverselights, indicators, backlights;
};

}  // namespace kb
