/*
 * Builds two landmarks straight into the current scene, outside the merged scenery. The mound is
 * computed as a height map, turned into a mesh and then given a collider made from that same mesh,
 * so the wheels meet the shape that is seen. The turbine is only for show and has no collider; its
 * rotor is a separate child so that it can turn while the tower stands.
 */
#include "content/track/landmarks.h"

#include "art/shapes.h"
#include "art/track/track_plan.h"
#include "content/scenery/model.h"
#include "content/vehicle/vehicle_resources.h"
#include "content/world/world_art.h"
#include "core/scripts/mesh_from_height_map.h"
#include "core/scripts/small_scripts.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"

namespace kb::track {
namespace {

/// A bell with a ragged foot, which is level all round its edge.
Bitmap MoundHeights() {
  constexpr int kRadius = 13;  // m
  Bitmap heights(2 * kRadius + 1, 2 * kRadius + 1);
  for (int y = 0; y < heights.height; ++y) {
    for (int x = 0; x < heights.width; ++x) {
      const Vec2 offset(x - kRadius, y - kRadius);
      // The foot swings between 0.88 and 1 times the radius, 11.44 to 13 m, in three lobes. It
      // never passes the border of the map, so the height there is zero.
      const float foot = kRadius * (0.94f + 0.06f * std::sin(3 * std::atan2(offset.y, offset.x)));
      heights.Set(x, y, {0.5f + 0.5f * std::cos(kPi * Clamp01(glm::length(offset) / foot)), 0, 0, 1});
    }
  }
  return heights;
}

}  // namespace

void BuildMound() {
  constexpr float kSunk = 0.05f;  // m, which hides the level edge under the meadow.
  // The terrain is laid out round its object's position and then moved by it, so the object stands halfway.
  Object& mound = NewObject("Mound").SetPosition(outdoors::Raised(kMound / 2.0f, -kSunk));
  // A copy of the shared soil, so that the new colour and tiling stay with the mound.
  auto turf = std::make_shared<Material>(*outdoors::MaterialOf(outdoors::Finish::kSoil));
  turf->color = Color::Hex(0x86B04C);
  turf->tiling = {3, 3};
  auto& renderer = mound.Add<MeshRenderer>(nullptr, turf);
  renderer.castsShadows = false;
  renderer.drawDistance = 400;

  // The map and height must be set before BuildTerrain, which has to run before the collider reads
  // the mesh.
  auto& terrain = mound.Add<MeshFromHeightMap>();
  terrain.HeightMap = std::make_shared<Texture>(MoundHeights());
  terrain.MaxHeight = 2.4f;
  terrain.BuildTerrain();
  mound.Add<MeshCollider>(outdoors::ToCollisionMesh(renderer.mesh->Data())).material =
      GroundMaterial(Ground::kGrass);
}

void BuildTurbine() {
  constexpr float kHeight = 48, kBlade = 21;  // m
  const Material paint = Glossy(Color::Hex(0xF2F5F8), 0.3f);
  MeshData tower = shape::Lathe({{1.7f, 0}, {0.8f, kHeight}}, 10);
  tower.Append(shape::BevelledBox({6, 2.4f, 2.4f}, 0.5f), shape::Place({-0.8f, kHeight, 0}));
  MeshData blades;
  blades.Append(shape::Lathe({{1.1f, -1}, {1, 0.6f}, {0, 2}}, 8), shape::Place(Vec3(0), {0, 0, -90}));
  // Scaling x by 0.3 flattens the round blade.
  for (const float angle : {0.f, 120.f, 240.f})
    blades.Append(shape::Lathe({{0.4f, 0}, {1.2f, kBlade / 5}, {0.15f, kBlade}}, 6),
                  shape::Place(Vec3(0), {angle, 0, 0}, {0.3f, 1, 1}));

  const auto show = [&paint](Object& object, MeshData mesh) {
    Model model;
    model.Add("Shell", std::move(mesh), paint, Shadow::kNone);
    model.ShowOn(object);
  };
  Object& turbine = NewObject("Turbine").SetPosition(outdoors::Raised(kTurbine)).SetEuler({0, 105, 0});
  show(turbine, std::move(tower));
  Object& rotor = turbine.AddChild("Rotor").SetLocalPosition({3.1f, kHeight, 0});
  show(rotor, std::move(blades));
  rotor.Add<BasicTurner>().speed = 1.2f;
}

}  // namespace kb::track
