// A caption on the screen that keeps to a place in the world, so that it is sharp at any distance.
#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace kb {

class Label;
class Widget;

/// On the object whose place it marks. It fades out with distance, behind a nearer caption, and while the
/// world stands still.
class WorldTag : public Component {
 public:
  Ref<Widget> tag;                     ///< Floating, and anchored to the middle of the screen.
  Ref<Label> distanceLabel;            ///< Optional.
  float nearest = 12, farthest = 320;  ///< Metres from the camera between which it is seen.

  void OnEnable() override;
  void OnDisable() override;
  void OnAfterFrame() override;

 private:
  bool Covered() const;

  static inline std::vector<Ref<WorldTag>> inUse;

  float depth = 0;      ///< The lesser prevails. One that counts down the way to a goal has 0.
  Rect room;            ///< What it takes of the screen. Empty while it is out of sight or gives way.
  float clearance = 0;  ///< Falls to 0 while it gives way, and rises to 1 after.
};

}  // namespace kb
