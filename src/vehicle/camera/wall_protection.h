// Pulls the camera in towards the rig's pivot while something stands between them.
#pragma once

#include <optional>
#include <string>

#include "engine/scene/object.h"

namespace kb {

class Vexa_Camera30;

/// Add it to the rig's root, after the follow camera.
class Vexa_ProtectCameraFromWallClip30 : public Component {
 public:
  Seconds clipMoveTime = 0;  ///< To come closer.
  Seconds returnTime = 0;    ///< To move back out.
  float sphereCastRadius = 0.1f;
  float closestDistance = 0;           ///< m from the pivot.
  std::string dontClipTag = "Player";  ///< A body with this tag never blocks the view.
  bool protecting = false;

  void OnFirstFrame() override;
  void OnAfterFrame() override;

 private:
  /// How far behind the pivot the nearest obstacle is.
  std::optional<float> Probe() const;

  Ref<Vexa_Camera30> VexaCam;
  float m_OriginalDist = 0, m_CurrentDist = 0, m_MoveVelocity = 0;
};

}  // namespace kb
