// A driver in overalls and a helmet, in parts that each turn about their own origin. Limbs hang straight
// down.
#pragma once

#include "engine/render/mesh_data.h"

namespace kb::figure {

inline constexpr float kHipHeight = 0.84f;  ///< m above the ground.
// From the torso's origin, which is between the hips; on the right-hand side.
inline constexpr Vec3 kHip{0.095f, 0, 0}, kShoulder{0.225f, 0.47f, 0}, kNeck{0, 0.55f, 0},
    kEyes{0, 0.74f, 0.14f};
// From the top of the limb.
inline constexpr Vec3 kElbow{0, -0.27f, 0}, kKnee{0, -0.4f, 0};

MeshData Torso();
MeshData Head();
MeshData UpperArm();
MeshData Forearm();
MeshData Thigh();
MeshData Shin();

}  // namespace kb::figure
