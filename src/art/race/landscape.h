// The road, the land and the skyline of a race map, made from its plan. Lengths are metres.
#pragma once

#include <vector>

#include "art/race/map_plan.h"

namespace kb::race {

/// A segment is made in stretches of this length, so that those out of sight are not drawn.
inline constexpr float kStretchLength = 50;
inline constexpr float kSeaLevel = -0.9f;
inline constexpr float kSkylineRadius = 400;

/// Starts at z = 0.
struct Stretch {
  MeshData ground;   ///< Coloured by its vertices.
  Dressing nearby;   ///< Close enough to the road for its shadows to show.
  MeshData distant;  ///< The solid parts of the rest.
};

/// The surface of one stretch, mapped for MakeLaneAsphalt, and the lines painted on it.
MeshData MakeRoadSurface();
MeshData MakeRoadMarkings(Color edgeLine);
/// The water beside and under one stretch, paler in the shallows.
MeshData MakeSea(Color color);

std::vector<Stretch> MakeSegment(const MapPlan& map, int segmentIndex);

/// Ranges on the horizon, in a half ring ahead of the origin. They fade into the haze towards their feet.
MeshData MakeSkyline(const SkylinePlan& plan);

}  // namespace kb::race
