/*
 * Assembles the open world's scene from the shared WorldArt. BuildOpenWorld makes the colliders,
 * then the visible zones and their motion, then the sky and traffic, and hands the result to
 * BuildAttractions last. PrepareOpenWorld can generate the art beforehand, so that the builder
 * finds it ready.
 */
#include "content/world/world_builder.h"

#include "content/vehicle/vehicle_resources.h"
#include "content/world/attractions.h"
#include "content/world/traffic_builder.h"
#include "content/world/world_art.h"
#include "engine/physics/collider.h"
#include "engine/scene/world.h"
#include "freeroam/scenery/day_cycle.h"
#include "freeroam/scenery/idle_motion.h"
#include "vehicle/wheel/terrain_surface.h"

namespace kb {
namespace {

using namespace outdoors;

// At this rate the sea moves by one whole tile in about 83 seconds on one axis and 50 on the
// other.
constexpr Vec2 kSeaDrift{0.012f, 0.02f};  // Tiles a second.

Sky& BuildSky() {
  Object& object = NewObject("Sky");
  auto& sky = object.Add<Sky>();
  sky.hour = 10.5f;
  sky.noonHeading = 255;  // Over the sea, so that it lights the seafront's houses at the start.
  sky.cloudCover = 0.4f;
  sky.fogStart = 30;
  sky.fogEnd = sky.vistaDistance = 3600;
  object.Add<DayCycle>().sky = sky;
  return sky;
}

// Gives each cell four weights that add up to 1. Sand 0.5 and dirt 0.2 at 100 m inland become {0,
// 0.3, 0.2, 0.5}; at 40 m the sand stays in the first slot: {0.5, 0.3, 0.2, 0}.
void WeighLayers(TerrainSurface30& surface, const Land& land) {
  constexpr int kCells = 320;
  constexpr float kDunesFrom = 60;  // Metres inland.
  surface.size = Vec2(2 * Land::kHalfSize);
  surface.columns = surface.rows = kCells;
  surface.weights.reserve(kCells * kCells * TerrainSurface30::kLayers);
  for (int i = 0; i < kCells * kCells; ++i) {
    // The half puts the sample at the cell's centre, and subtracting kHalfSize moves the grid so
    // that the world's origin lies in its middle.
    const Land::Sample ground =
        land.Between((Vec2(i % kCells, i / kCells) + 0.5f) * surface.size / float{kCells} - Land::kHalfSize);
    const auto [sand, dirt] = ground.cover;
    const float dune = ground.inland > kDunesFrom ? sand : 0;
    surface.weights.insert(surface.weights.end(), {sand - dune, 1 - sand - dirt, dirt, dune});
  }
}

void BuildColliders(const WorldArt& art) {
  const std::shared_ptr<PhysicsMaterial> asphalt = GroundMaterial(Ground::kAsphalt);
  NewObject("Roads").Add<MeshCollider>(art.deck).material = asphalt;
  // The land is centred on the origin but its height samples count from a corner, so the object
  // stands at that corner.
  Object& terrain = NewObject("Terrain").SetPosition(Raised(Vec2(-Land::kHalfSize)));
  terrain.Add<HeightFieldCollider>(art.soil).material = GroundMaterial(Ground::kTerrain);
  WeighLayers(terrain.Add<TerrainSurface30>(), *art.land);
  BuildSolids(art.solids, WallMaterial());
}

// The map has an entry only for zones with standing meshes. Rotors go under the skyline whatever
// their zone, so hiding a zone leaves them turning.
std::map<Zone, Object*> BuildZones(const WorldArt& art) {
  std::map<Zone, Object*> zones;
  Object& skyline = NewObject("Skyline");
  for (const auto& [zone, meshes] : art.standing) {
    zones[zone] = &NewObject(kZoneNames[static_cast<int>(zone)]);
    // What is seen from afar stays when its area is hidden, which then leaves no hole in the view.
    Meshes near, far;
    for (const auto& mesh : meshes) (mesh.first.reach < Reach::kLong ? near : far).push_back(mesh);
    ShowMeshes(*zones[zone], near);
    ShowMeshes(skyline, far);
  }
  auto& motion = NewObject("IdleMotion").Add<IdleMotion>();
  // The sea's material is shared, so this one entry moves every surface that uses it.
  motion.flows.push_back({MaterialOf(Finish::kSea), kSeaDrift});
  for (const auto& [zone, rotor, meshes] : art.turning) {
    // The hub holds the place and heading, and its child does the spinning, so the turn about the
    // child's forward axis leaves the heading alone.
    Object& turning =
        skyline.AddChild("Hub").SetPose(rotor.hub, FromEuler({0, rotor.yaw, 0})).AddChild("Rotor");
    ShowMeshes(turning, meshes);
    motion.spins.push_back({turning, kForward, rotor.speed});
  }
  return zones;
}

}  // namespace

void DefineWorldResources(Resources& resources) {
  DefineAttractions(resources);
  resources.DefineTemplate("Misc/TrafficSpawner", BuildTrafficSpawner);
  resources.Define<Texture>("Misc/MainBuildingAtlasDay",
                            [] { return FinishArt::Get().textures[static_cast<int>(Finish::kFacade)]; });
  resources.Define<Texture>("Misc/MainBuildingAtlasNight", [] { return FinishArt::Get().windowLights; });
}

void PrepareOpenWorld() { WorldArt::Get(); }

OpenWorld BuildOpenWorld() {
  const WorldArt& art = WorldArt::Get();
  BuildColliders(art);
  std::map<Zone, Object*> zones = BuildZones(art);
  // Indexing the map with a zone that had no meshes adds a null pointer for it. The initialisers
  // run in the order written, so the sky is built before the traffic manager.
  OpenWorld world{.sky = BuildSky(),
                  .cityParent = zones[Zone::kCity],
                  .offroadParent = zones[Zone::kCountryside],
                  .airportParent = zones[Zone::kAirport],
                  .portParent = zones[Zone::kPort],
                  .cityAirportConnection = zones[Zone::kCityAirportRoad],
                  .cityOffroadConnection = zones[Zone::kCityCountrysideRoad],
                  .airportOffroadConnection = zones[Zone::kAirportCountrysideRoad],
                  .portCityConnection = zones[Zone::kPortCityRoad],
                  .cityDetailsParent = zones[Zone::kCityDetails],
                  .trafficManager = BuildTrafficManager(),
                  .mainBuildingMaterial = MaterialOf(Finish::kFacade)};
  // Runs last because it takes the world with its parents filled in; fields not listed above, such
  // as `start`, are still empty at this point.
  BuildAttractions(world);
  return world;
}

}  // namespace kb
