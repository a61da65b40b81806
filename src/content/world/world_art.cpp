/*
 * Generates the world's geometry and textures once and turns them into materials, renderers and
 * colliders. WorldArt::Get builds geometry on the calling thread while another thread fills
 * FinishArt, which splits its painting into two jobs. Both results live in function-local statics
 * and are read-only afterwards. Materials, by contrast, belong to the running World and are made
 * on demand from the shared textures.
 */
#include "content/world/world_art.h"

#include <future>

#include "art/textures.h"
#include "art/world/area.h"
#include "art/world/facade_sheet.h"
#include "art/world/ground_textures.h"
#include "art/world/picture_sheet.h"
#include "content/vehicle/vehicle_resources.h"
#include "engine/assets/assets.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"

namespace kb::outdoors {
namespace {

// Copies the heights row by row: with 4 samples a side, i = 6 would be column 2 of row 1.
std::shared_ptr<HeightField> SoilOf(const Land& land) {
  auto field =
      std::make_shared<HeightField>(HeightField{Land::kSamples, Land::kSamples, Vec2(Land::kSpacing), {}});
  for (int i = 0; i < Land::kSamples * Land::kSamples; ++i)
    field->heights.push_back(land.At({i % Land::kSamples, i / Land::kSamples}).height);
  return field;
}

void MakeGeometry(WorldArt& art) {
  const AssetValue file = AssetValue::Load("world/land.json");
  // The land comes first, because both the soil and the scenery are derived from it.
  art.land = std::make_unique<Land>(file);
  art.soil = SoilOf(*art.land);

  Scenery scenery = MakeScenery(file, *art.land);
  for (auto& [batch, mesh] : scenery.batches)
    art.standing[batch.zone].emplace_back(batch.coat, std::make_shared<Mesh>(std::move(mesh)));
  for (auto& [zone, rotor] : scenery.rotors) {
    // The meshes must leave the rotor before the rotor itself is moved into the list on the next
    // line.
    Meshes meshes = ToMeshes(std::move(rotor.meshes));
    art.turning.push_back({zone, std::move(rotor), std::move(meshes)});
  }
  art.solids = std::move(scenery.solids);
  art.deck = ToCollisionMesh(std::move(scenery.deck));
}

FinishArt MakeFinishArt() {
  FinishArt art;
  // Each finish has its own slot and no two jobs write the same one, so the threads need no lock.
  const auto paint = [&art](Finish finish, Bitmap picture) {
    art.textures[static_cast<int>(finish)] = std::make_shared<Texture>(std::move(picture));
  };
  std::future<void> jobs[] = {
      std::async(std::launch::async,
                 [&] {
                   FacadeSheets sheets = MakeFacadeSheets();
                   paint(Finish::kFacade, std::move(sheets.day));
                   art.windowLights = std::make_shared<Texture>(std::move(sheets.lights));
                 }),
      std::async(std::launch::async, [&] {
        paint(Finish::kAsphalt, MakeRoadTexture());
        paint(Finish::kConcrete, MakeConcreteTexture());
        paint(Finish::kPaving, MakePavement());
        paint(Finish::kSoil, MakeSoilTexture());
        paint(Finish::kCrops, MakeCropTexture());
        paint(Finish::kSea, MakeSeaTexture());
        paint(Finish::kGlow, MakeGlowTexture());
        paint(Finish::kPictured, MakePictureSheet());
        // Signs share the picture sheet's texture, so this must follow the painting of kPictured
        // in the same job.
        art.textures[static_cast<int>(Finish::kSign)] = art.textures[static_cast<int>(Finish::kPictured)];
      })};
  // Waits for both jobs and passes on any exception. The futures are declared after the art they
  // write to, so even then they finish before it is destroyed.
  for (std::future<void>& job : jobs) job.get();
  return art;
}

WorldArt MakeWorldArt() {
  // The result is dropped: the call only fills the static, so that painting overlaps with the
  // geometry.
  std::future<void> painting = std::async(std::launch::async, [] { FinishArt::Get(); });
  WorldArt art;
  MakeGeometry(art);
  painting.get();
  return art;
}

// A finish that nobody painted, such as kGloss, gets a null texture here.
std::shared_ptr<Material> MakeMaterial(Finish finish) {
  auto material = std::make_shared<Material>();
  material->texture = FinishArt::Get().textures[static_cast<int>(finish)];
  material->decal = finish == Finish::kRoadPaint || finish == Finish::kCrops;
  material->unlit = finish == Finish::kSign || finish == Finish::kGlow;
  if (finish == Finish::kSea) material->gloss = 0.6f;
  if (finish == Finish::kGloss) material->gloss = 0.7f;
  if (finish == Finish::kGlow) {
    material->blend = Blend::kAdditive;
    material->doubleSided = true;
  }
  return material;
}

}  // namespace

Meshes ToMeshes(std::map<Coat, MeshData> data) {
  Meshes meshes;
  for (auto& [coat, mesh] : data) meshes.emplace_back(coat, std::make_shared<Mesh>(std::move(mesh)));
  return meshes;
}

// Keeps only the positions, one for each vertex in the same order, so the indices still point at
// the right corners.
std::shared_ptr<const CollisionMesh> ToCollisionMesh(MeshData deck) {
  auto mesh = std::make_shared<CollisionMesh>(CollisionMesh{.indices = std::move(deck.indices)});
  for (const Vertex& vertex : deck.vertices) mesh->positions.push_back(vertex.position);
  return mesh;
}

const FinishArt& FinishArt::Get() {
  // The language runs this initialiser once. Threads that arrive meanwhile wait for it, and if it
  // throws, the next call tries again.
  static const FinishArt art = MakeFinishArt();
  return art;
}

const WorldArt& WorldArt::Get() {
  static const WorldArt art = MakeWorldArt();
  return art;
}

// The finish's number is the key, so repeated calls share one material and a change to it shows on
// everything that uses it.
std::shared_ptr<Material> MaterialOf(Finish finish) {
  return World::Current().resources.LoadOrMake<Material>(
      fmt::format("Materials/World/{}", static_cast<int>(finish)), [finish] { return MakeMaterial(finish); });
}

void ShowMeshes(Object& object, const Meshes& meshes) {
  Object* lights = nullptr;
  for (const auto& [coat, mesh] : meshes) {
    const bool isGlow = coat.finish == Finish::kGlow;
    // The child is made at the first glow and shared by the rest; an object without glows gets
    // none.
    if (isGlow && !lights) {
      lights = &object.AddChild("NightLights");
      lights->tag = "no";
    }
    auto& renderer = (isGlow ? *lights : object).Add<MeshRenderer>(mesh, MaterialOf(coat.finish));
    renderer.castsShadows = CastsShadows(coat.finish);
    renderer.drawDistance = DrawDistance(coat.reach);
  }
}

void BuildSolids(const std::vector<Solid>& solids, const std::shared_ptr<PhysicsMaterial>& material) {
  Object& parent = NewObject("Solids");
  for (const Solid& solid : solids) {
    Object& object = parent.AddChild("Solid").SetPose(solid.centre, FromEuler({0, solid.yaw, 0}));
    object.Add<BoxCollider>(solid.size).material = material;
  }
}

}  // namespace kb::outdoors
