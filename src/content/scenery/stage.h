// What the menus' showrooms share: the turntable, the camera that frames it and the cars' reflections.
#pragma once

#include "engine/render/camera.h"
#include "engine/render/sky.h"
#include "engine/scene/object.h"

namespace kb {

/// A polished floor is slightly see-through, and what looks like its shine is a copy hanging under it.
inline constexpr Vec3 kUpsideDown{1, -1, 1};

struct Viewpoint {
  Vec3 focus;
  Vec3 fromFocus;
};

/// The light of a place where cars are shown. It casts no shadows, since a car there brings its own.
Sky& BuildStageSky(float hour, Degrees noonHeading);
/// An object that turns slowly, and follows a finger that drags over the view.
Object& BuildTurntable();
/// Gives a camera this view at 16:9, and a taller one on a squarer screen, so that its sides are never cut.
void KeepFraming(Camera& camera, Degrees fieldOfView);
/// It keeps its framing, and moves `aside` while `panel` is shown.
void BuildStageCamera(const Viewpoint& usual, const Viewpoint& aside, Ref<Object> panel);
/// Puts a display car on the stand, or hangs it under the floor as a reflection.
void PutOnStage(Object& car, Object& stand, bool reflection);

}  // namespace kb
