// The painted shell of a car below its windows, and the cabin that stands on it. Both are made as their
// right half only.
#pragma once

#include "art/car/car_shape.h"
#include "engine/render/mesh_data.h"

namespace kb {

struct BodyHalf {
  MeshData shell;  ///< With the wheel arches cut out.
  MeshData lips;   ///< The flares round the arches.
  MeshData wells;  ///< The dark lining inside them.
};

struct CabinHalf {
  MeshData pillars;
  MeshData roof;
  MeshData glass;
  MeshData seals;
};

BodyHalf MakeBodyHalf(const CarShape& car);
CabinHalf MakeCabinHalf(const CarShape& car);

/// The height of the body's upper surface.
float DeckHeight(const CarShape& car, float x, float z);
/// The radius of a wheel arch, round the wheel's centre.
float ArchRadius(const CarShape& car);

}  // namespace kb
