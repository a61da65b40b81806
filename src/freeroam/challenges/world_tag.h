// A caption on the screen that keeps to a place in the world, so that it is sharp at any distance.
#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace kb {

class Label;
class Widget;

/// On the object whose place it marks. It fades out with distance, behind a nearer caption, and while the
/// world stands still. Each layout of the screen keeps it whole within the screen's margin and clear of the
/// controls, pinned to the edge while its place is beyond it.
class WorldTag : public Component {
 public:
  Ref<Widget> tag;                     ///< Floating, and anchored to the middle of the screen.
  Ref<Label> distanceLabel;            ///< Optional.
  float nearest = 12, farthest = 320;  ///< Metres from the camera between which it is seen.

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnAfterFrame() override;

 private:
  /// Moves the laid-out caption to the nearest clear place, and gives way there to a nearer one.
  void KeepClear();
  /// Whether a nearer caption takes some of this place, or of the room around it that one coming back
  /// needs.
  bool Covered(const Rect& place) const;

  static inline std::vector<Ref<WorldTag>> inUse;

  float depth = 0;      ///< The lesser prevails. One that counts down the way to a goal has 0.
  float seen = 0;       ///< What its distance and its place leave of its opacity.
  Rect room;            ///< What it takes of the screen. Empty while it is out of sight or gives way.
  float clearance = 0;  ///< Falls to 0 while it gives way, and rises to 1 after.
  double judgedAt = 0;  ///< The real time up to which `clearance` has moved.
};

}  // namespace kb
