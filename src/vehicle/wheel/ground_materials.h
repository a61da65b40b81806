// What each kind of ground does to a tyre. A collider says what it is by carrying a row's material, or the
// terrain's, where a TerrainSurface30 then picks the row.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/physics/wheel_collider.h"
#include "vehicle/settings.h"

namespace kb {

/// The ground under one wheel.
struct Footing {
  enum class Kind { kUnknown, kMaterial, kTerrain };

  Kind kind = Kind::kUnknown;  ///< On unknown ground, and in the air, a tyre keeps its own stiffness.
  int row = 0;
  bool sand = false;
  bool offroad = false;
};

struct Vexa_GroundMaterials30 {
  struct GroundMaterialFrictions {
    std::shared_ptr<PhysicsMaterial> groundMaterial;
    float forwardStiffness = 1;
    float sidewaysStiffness = 1;
    float slip = 0.25f;           ///< Above it a drifting tyre smokes.
    float damp = 1;               ///< The wheel's damping rate.
    std::string groundParticles;  ///< The path of the smoke's template; empty for none.
    Vexa_Settings30::Clip groundSound;
  };

  static constexpr const char* kResourcePath = "VexaAssets1/Vexa_GroundMaterials";
  static constexpr int kSandRow = 2;

  /// The resource at kResourcePath.
  static Vexa_GroundMaterials30& Instance();

  std::vector<GroundMaterialFrictions> frictions{1};  ///< The first also serves for unknown ground.
  bool useTerrainSplatMapForGroundFrictions = false;
  std::shared_ptr<PhysicsMaterial> terrainPhysicMaterial;  ///< Whatever carries it is off the road.
  std::vector<int> terrainSplatMapIndex;                   ///< The row of each terrain layer.

  Footing FootingAt(const WheelHit& hit) const;
};

}  // namespace kb
