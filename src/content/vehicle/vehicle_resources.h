// What all cars share: the vehicle settings, the ground table, and the templates of their effects.
#pragma once

#include <memory>

#include "engine/physics/collider.h"

namespace kb {

class Resources;

/// The rows of the ground table, and then the terrain. A car is off the road on the terrain, whose grip comes
/// from the TerrainSurface30 that covers the place.
enum class Ground { kAsphalt, kGrass, kSand, kDirt, kTerrain };

/// The material that tells a tyre what a collider is.
std::shared_ptr<PhysicsMaterial> GroundMaterial(Ground ground);

/// Walls, posts and whatever else stands in a car's way: smooth, so that a car glances off. A tyre on top of
/// one grips as on asphalt, the first row of the ground table.
std::shared_ptr<PhysicsMaterial> WallMaterial();

/// Also defines "Misc/SkidMat", "Misc/OffroadSound", "Misc/VexaWheelSandDefault" and "Misc/RimSparks".
void DefineVehicleResources(Resources& resources);

}  // namespace kb
