// The workshop's furniture. Each piece has its back to a wall at z = 0, faces -z and is coloured by its
// vertices.
#pragma once

#include <optional>
#include <string_view>

#include "engine/render/mesh_data.h"

namespace kb::workshop {

/// The height at which the two-post lift holds a car, and how far from the wall.
inline constexpr Vec3 kOnTheLift{0, 1.55f, -1.7f};

/// By the name that assets/garage/workshop.json uses; empty for an unknown one.
std::optional<MeshData> MakeProp(std::string_view name, Color colour);

/// Five blades round the origin, which turn about z.
MeshData MakeFanBlades();

}  // namespace kb::workshop
