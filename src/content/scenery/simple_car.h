// Cars for traffic and car parks: under a thousand triangles each, and three draw calls for all of one id,
// whatever their colours. An id is one of the twelve, or "van", "taxi", "lorry" or "bus".
#pragma once

#include <string_view>

#include "engine/math/color.h"
#include "engine/render/bounds.h"
#include "engine/scene/object.h"

namespace kb {

/// Gives `parent` the children "Paint" (coloured by its renderer's tint), "Details" and "Lamps". The car
/// stands on the parent's origin and faces +z.
void ShowSimpleCar(Object& parent, std::string_view id, Color paint);

/// The box round it, in metres, for its collider.
Bounds SimpleCarBounds(std::string_view id);

}  // namespace kb
