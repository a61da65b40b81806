/*
 * Registers the test track and builds it in two stages. The prepare step makes the meshes, solids,
 * circuit and navigation mesh and leaves them in preparedArt; the build step takes them from there
 * and creates the objects, so prepare must have finished first. The ground goes in before the
 * cars, and the interface comes last because it looks at the cars already present.
 */
#include "content/track/track_scene.h"

#include <future>

#include "art/track/track_model.h"
#include "art/track/track_plan.h"
#include "content/track/computer_cars.h"
#include "content/track/demo_cars.h"
#include "content/track/interface/track_interface.h"
#include "content/track/landmarks.h"
#include "content/track/starting_smoke.h"
#include "content/track/trailer.h"
#include "content/vehicle/vehicle_resources.h"
#include "content/world/world_art.h"
#include "core/the_manager.h"
#include "engine/render/sky.h"
#include "engine/scene/world.h"
#include "freeroam/game_play_manager.h"

namespace kb {
namespace {

using namespace outdoors;

struct TrackArt {
  Meshes level, standing;
  std::vector<Solid> solids;
  std::shared_ptr<const CollisionMesh> deck;
  track::Circuit circuit;
  std::shared_ptr<const NavMesh> navMesh;
};

TrackArt MakeTrackArt() {
  // Fetches the finishes on a second thread while the geometry is made here. The get() below waits
  // for it and passes on any exception.
  std::future<void> painting = std::async(std::launch::async, [] { FinishArt::Get(); });
  Scenery scenery;
  track::AddGround(scenery);
  track::AddStructures(scenery);
  const auto circuit = track::Circuit::Load();
  track::AddCircuit(scenery, circuit);
  track::AddSurroundings(scenery, circuit.line);
  TrackArt art{{},
               {},
               scenery.solids,
               ToCollisionMesh(std::move(scenery.deck)),
               circuit,
               track::BakeNavMesh(scenery.solids)};
  for (auto& [batch, mesh] : scenery.batches) {
    // Countryside counts as standing even where its finish casts no shadow. The standing meshes go
    // to the unmirrored layer, the level ones to the ground.
    const bool stands = CastsShadows(batch.coat.finish) || batch.zone == Zone::kCountryside;
    (stands ? art.standing : art.level).emplace_back(batch.coat, std::make_shared<Mesh>(std::move(mesh)));
  }
  painting.get();
  return art;
}

/// Made ahead of the scene, which takes it: the open world has no room for it afterwards.
TrackArt preparedArt;

void AddSlab(std::string name, const Rect& rect, float top, Ground ground) {
  constexpr float kThickness = 4;  // m
  // The box is placed by its centre, so it sinks by half its thickness: a top at -0.01 m puts the
  // centre at -2.01 m.
  Object& slab = NewObject(std::move(name)).SetPosition(Raised(rect.Centre(), top - kThickness / 2));
  slab.Add<BoxCollider>(Raised(rect.Size(), kThickness)).material = GroundMaterial(ground);
}

void BuildGrounds(const TrackArt& art) {
  constexpr Rect kGrass{{-1000, -800}, {1000, 2300}};
  // Asphalt lies at 0, sand at -0.01 and grass at -0.02 m.
  constexpr float kLayer = 0.01f;  // m between slabs that overlap, so that a wheel finds the upper one.
  AddSlab("Grass", kGrass, -2 * kLayer, Ground::kGrass);
  AddSlab("Sand", track::kSand, -kLayer, Ground::kSand);
  for (const Rect& paved : track::kPaved) AddSlab("Asphalt", paved, 0, Ground::kAsphalt);

  NewObject("Ramps").Add<MeshCollider>(art.deck).material = GroundMaterial(Ground::kAsphalt);
  BuildSolids(art.solids, GroundMaterial(Ground::kAsphalt));
  ShowMeshes(NewObject("Ground"), art.level);
  Object& props = NewObject("Props");
  props.layer = track::kUnmirroredLayer;
  ShowMeshes(props, art.standing);
  for (Object* nightLights : World::Current().FindTagged("no")) nightLights->SetActive(false);

  auto& sky = NewObject("Sky").Add<Sky>();
  sky.hour = 15;
  sky.noonHeading = 190;
  sky.fogStart = 40;
  sky.fogEnd = sky.vistaDistance = 3600;
}

void BuildTestTrack() {
  constexpr float kDropHeight = 0.3f;  // m
  // Empties preparedArt, so what the scene does not keep is freed when this function ends. Another
  // build needs another prepare.
  const TrackArt art = std::exchange(preparedArt, {});
  BuildGrounds(art);
  track::BuildMound();
  track::BuildTurbine();
  Object& start = NewObject("Start").SetPosition(kUp * kDropHeight);
  start.Add<ArenaManager>().carPosition = start;
  track::ParkDemoCars();
  track::BuildTrailer();
  track::BuildComputerCars(art.circuit, art.navMesh);
  track::BuildInterface();
}

}  // namespace

outdoors::Meshes TestTrackMeshes() {
  TrackArt art = MakeTrackArt();
  art.level.insert(art.level.end(), art.standing.begin(), art.standing.end());
  return std::move(art.level);
}

void RegisterTestTrack(World& world) {
  track::DefineDemoCars(world.resources);
  track::DefineStartingSmoke(world.resources);
  world.AddScene(
      {.name = "TestTrack", .build = BuildTestTrack, .prepare = [] { preparedArt = MakeTrackArt(); }});
}

}  // namespace kb
