// The right half of a car's glasshouse. One skin is dealt out among the parts, so that they meet without a
// step.
#pragma once

#include "art/car/car_body.h"

namespace kb {

struct CabinHalf {
  MeshData pillars;
  MeshData roof;
  MeshData windscreen;
  MeshData windows;
  MeshData seals;  ///< And the black posts between the side windows.
  MeshData floor;  ///< Covers the deck inside the cabin.
  Vec3 mirrorFoot;
};

CabinHalf MakeCabinHalf(const CarShape& car, const BodyHalf& body, CarDetail detail);

float RoofHeight(const CarShape& car, float x, float z);

}  // namespace kb
