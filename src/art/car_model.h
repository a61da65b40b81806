// A whole car from its shape numbers, as one mesh for each material.
#pragma once

#include <array>

#include "art/car_shape.h"
#include "engine/render/mesh_data.h"

namespace kb {

/// A right-hand wheel round the origin, its axle along x.
struct WheelModel {
  MeshData tyre;
  MeshData rim;      ///< With the brake disc behind it.
  MeshData caliper;  ///< Steers with the wheel but does not spin.
};

/// The painted parts are white and take their material's colour; the others carry vertex colours.
struct CarModel {
  MeshData body;
  MeshData roof;
  MeshData spoiler;
  MeshData stripes;
  MeshData glass;
  MeshData trim;  ///< Matt: grille, seals, door lines, plates, underside.
  MeshData chrome;
  MeshData headLamps;
  MeshData tailLamps;
  WheelModel wheel;
  std::array<Vec3, 4> wheelCentres{};  ///< Front left, front right, rear left, rear right.
};

CarModel MakeCarModel(const CarShape& car);
WheelModel MakeWheelModel(const CarShape::Wheels& wheels);

}  // namespace kb
