// A town house over a shop. Its front is the plane z = 0, facing -z and centred on x = 0.
#pragma once

#include "engine/math/random.h"
#include "engine/render/mesh_data.h"

namespace kb {

struct BuildingStyle {
  static constexpr float kBayWidth = 2.4f;  ///< Metres of front for each window.

  int bays = 3;
  int upperFloors = 2;
  Color wall;
  Color accent;  ///< Awning, shop sign and shutters.
  bool pitchedRoof = false;
  bool detailed = true;  ///< Sills, shutters and awnings, which are wasted in the distance.

  float Width() const { return bays * kBayWidth + 0.8f; }
};

struct BuildingModel {
  MeshData masonry;  ///< Coloured by its vertices.
  MeshData glazing;  ///< Mapped onto the facade sheet.
};

BuildingModel MakeBuilding(const BuildingStyle& style, Random& random);

}  // namespace kb
