// The workshop's furniture. Each piece has its back to a wall at z = 0, faces -z and is coloured by its
// vertices.
#pragma once

#include <optional>
#include <string_view>

#include "engine/render/mesh_data.h"

namespace kb::workshop {

/// The height at which the two-post lift holds a car, and how far from the wall.
inline constexpr Vec3 kOnTheLift{0, 1.55f, -1.7f};
/// The hub of the wheel that the balancer spins, whose axle runs along x.
inline constexpr Vec3 kOnTheBalancer{0.52f, 0.64f, -0.42f};
/// The hub of the wheel that turns on the display stand.
inline constexpr Vec3 kOnTheStand{0, 1.1f, -0.5f};

/// By the name that assets/garage/workshop.json uses; empty for an unknown one.
std::optional<MeshData> MakeProp(std::string_view name, Color colour);

/// Five blades round the origin, which turn about z.
MeshData MakeFanBlades();
/// A polished wheel on show, its hub at the origin and its axle along x, in vertex colours.
MeshData MakeShowWheel();

}  // namespace kb::workshop
