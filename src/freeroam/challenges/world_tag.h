// A caption on the screen that keeps to a place in the world, so that it is sharp at any distance.
#pragma once

#include "engine/scene/object.h"

namespace kb {

class Label;
class Widget;

/// On the object whose place it marks. It fades out with distance, and while the world stands still.
class WorldTag : public Component {
 public:
  Ref<Widget> tag;                     ///< Floating, and anchored to the middle of the screen.
  Ref<Label> distanceLabel;            ///< Optional.
  float nearest = 12, farthest = 320;  ///< Metres from the camera between which it is seen.

  void OnAfterFrame() override;
};

}  // namespace kb
