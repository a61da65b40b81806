// The follow camera's rig, and the places on a car from which it can look.
#pragma once

#include "engine/scene/object.h"

namespace kb {

/// Free roam hangs the rig this many metres ahead of the anchor that it rides.
inline constexpr float kAnchorSetBack = 3;

void WireFollowCamera(Object& root);
/// Hidden points round a car, each with a tween that slides it past.
void WireCinematicPositions(Object& root);

}  // namespace kb
