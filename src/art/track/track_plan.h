// Where things are on the test track, in metres. A Vec2 is (x, z). The ground is level at y = 0, the car
// starts at the origin, and every lane runs towards +z.
#pragma once

#include "engine/math/math.h"

namespace kb::track {

/// It ends at the wall's face.
inline constexpr Rect kStraight{{-10, -40}, {10, 1500}};

/// The skid pad's rings are painted in the middle of this square.
inline constexpr Rect kSkidPad{{-190, -40}, {-10, 140}};

/// The lane that goes up the slope, over a level top and down again.
inline constexpr Rect kSlopeLane{{10, -40}, {50, 170}};
inline constexpr Vec2 kSlopeFoot{32, 40};
inline constexpr Degrees kSlopeAngle = 10;
inline constexpr float kSlopeRun = 30, kSlopeTop = 20, kSlopeWidth = 14;

/// The run-up, the ramp and the landing.
inline constexpr Rect kJumpLane{{-46, 140}, {-22, 600}};
inline constexpr Vec2 kRampFoot{-34, 340};
inline constexpr float kRampLength = 13;
/// Joins the landing to the straight.
inline constexpr Rect kJumpExit{{-22, 570}, {-10, 600}};

inline constexpr Rect kSand{{18, 190}, {90, 340}};
/// At the far end of the grass beyond the sand.
inline constexpr Vec2 kMound{72, 570};

/// Outside the barrier.
inline constexpr Vec2 kTurbine{104, 270};

/// The grass on which the circuit lies, and the road to it from the skid pad.
inline constexpr Rect kField{{-326, 146}, {-56, 480}};
inline constexpr Rect kCircuitRoad{{-130, 140}, {-114, 192}};

/// Among its containers a patrol car chases whoever drives in.
inline constexpr Rect kYard{{-320, -40}, {-196, 130}};
inline constexpr Rect kYardGate{{-196, 36}, {-190, 64}};
inline constexpr Vec2 kPatrolPost{-300, 50};

/// The coupling of the parked trailer, which faces +z.
inline constexpr Vec2 kTrailerBay{20, 14};

inline constexpr Rect kPaved[]{kStraight, kSkidPad,     kSlopeLane, kJumpLane,
                               kJumpExit, kCircuitRoad, kYard,      kYardGate};

/// Barriers within the boundary: between the field and the jump, and round the yard from gate post to gate
/// post.
inline constexpr Vec2 kFieldFence[]{{-56, 146}, {-56, 480}};
inline constexpr Vec2 kYardFenceSouth[]{{-195, 36}, {-195, -46}};
inline constexpr Vec2 kYardFenceNorth[]{{-326, 131}, {-195, 131}, {-195, 64}};

/// The corners of the barrier that keeps the car in, clockwise from the wall's right end to its left.
inline constexpr Vec2 kBoundary[]{{16, 1500},  {16, 660},   {96, 620},  {96, 180},  {56, 170},  {56, -46},
                                  {-326, -46}, {-326, 480}, {-56, 480}, {-56, 620}, {-16, 660}, {-16, 1500}};

}  // namespace kb::track
