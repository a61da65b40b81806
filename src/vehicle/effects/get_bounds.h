// The box, in the world, round what an object and its descendants show.
#pragma once

#include <optional>

#include "engine/render/bounds.h"
#include "engine/scene/object.h"

namespace kb::Vexa_GetBounds30 {

/// Empty if there is no mesh.
std::optional<Bounds> GetBounds(Object& obj);
/// The same, along the axes of `frame`, which takes world points into them. Empty if there is no mesh.
Bounds BoundsIn(Object& obj, const Mat4& frame);
/// The origin if there is no mesh.
Vec3 GetBoundsCenter(Object& obj);

}  // namespace kb::Vexa_GetBounds30
