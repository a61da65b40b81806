// The open world's generated meshes and textures, made once in a run, and the materials that show them.
#pragma once

#include <array>
#include <memory>

#include "art/world/land.h"
#include "engine/physics/collider.h"
#include "engine/physics/geometry.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace kb {
class Object;
}

namespace kb::outdoors {

/// A prop's meshes, ready to be shown any number of times.
using Meshes = std::vector<std::pair<Coat, std::shared_ptr<Mesh>>>;
Meshes ToMeshes(std::map<Coat, MeshData> data);

std::shared_ptr<const CollisionMesh> ToCollisionMesh(MeshData deck);

/// The pictures on the finishes, for any place that is built of the world's props.
struct FinishArt {
  /// Safe to call from any thread.
  static const FinishArt& Get();

  std::array<std::shared_ptr<Texture>, kFinishCount> textures;  ///< Empty for a plain finish.
  std::shared_ptr<Texture> windowLights;
};

struct WorldArt {
  struct Turning {
    Zone zone;
    Rotor rotor;  ///< Its meshes have moved to `meshes`.
    Meshes meshes;
  };

  /// Safe to call from any thread.
  static const WorldArt& Get();

  std::unique_ptr<const Land> land;
  std::map<Zone, Meshes> standing;
  std::vector<Turning> turning;
  std::vector<Solid> solids;
  std::shared_ptr<const CollisionMesh> deck;
  std::shared_ptr<const HeightField> soil;
};

/// The running world's one material for that finish.
std::shared_ptr<Material> MaterialOf(Finish finish);

/// Gives `object` a renderer for each mesh. Glows go on a child tagged "no", which the rules hide by day.
void ShowMeshes(Object& object, const Meshes& meshes);
/// Makes a collider of that material for each.
void BuildSolids(const std::vector<Solid>& solids, const std::shared_ptr<PhysicsMaterial>& material);

}  // namespace kb::outdoors
