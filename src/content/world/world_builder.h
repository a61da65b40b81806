// Builds everything that stands in the open world: ground, roads, the four areas, the sky and the tagged
// trigger volumes. The free-roam scenes add the car, the rules and the screens. docs/world.md has the map.
#pragma once

#include <memory>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/sky.h"
#include "engine/scene/object.h"

namespace kb {

class Resources;

/// The parts of the world that the rules switch or read.
struct OpenWorld {
  Ref<Object> start;  ///< On the road, facing a long clear street.
  Ref<Sky> sky;       ///< Its hour runs by itself.

  // What is seen from nearby of each area and of the roads between them. Colliders, the ground and the
  // skyline stand outside these parents.
  Ref<Object> cityParent, offroadParent, airportParent, portParent;
  Ref<Object> cityAirportConnection, cityOffroadConnection, airportOffroadConnection, portCityConnection;
  Ref<Object> cityDetailsParent;

  Ref<Object> detailAreasParent;
  std::vector<Ref<Object>> detailAreas;  ///< Trigger volumes; the first child of each is its detail.
  Ref<Object> trafficManager;            ///< Holds the lanes that "Misc/TrafficSpawner" fills with cars.

  /// Its texture is "Misc/MainBuildingAtlasDay". "Misc/MainBuildingAtlasNight" is the light that the same
  /// sheet gives off at night, for its emission texture. Other lights are shown objects tagged "no".
  std::shared_ptr<Material> mainBuildingMaterial;
};

/// Defines "CashParents/0", "Misc/TrafficSpawner", both building atlases and the props' debris.
void DefineWorldResources(Resources& resources);
/// Generates the world's art, once in a run. It touches no object, so it suits a scene's `prepare`.
void PrepareOpenWorld();
/// Call it from a scene's builder.
OpenWorld BuildOpenWorld();

}  // namespace kb
