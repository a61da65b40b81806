// The right half of a car's shell below its windows: a flank that runs from nose to tail, and a deck on it.
#pragma once

#include "art/car/car_shape.h"
#include "art/car/skin.h"

namespace kb {

struct BodyHalf {
  MeshData nose;
  MeshData flank;  ///< With the wheel arches cut out.
  MeshData tail;
  MeshData deck;
  MeshData hood;
  MeshData lips;       ///< Round the arches.
  MeshData skirt;      ///< The dark band along the bottom edge.
  MeshData underside;  ///< The floor and the lining of the arches.
  MeshData bed;
  MeshData shade;              ///< Hidden inside the body.
  std::vector<Vec3> deckEdge;  ///< From nose to tail.
  float hoodHalfWidth = 0;
  float hoodRearZ = 0;
};

BodyHalf MakeBodyHalf(const CarShape& car, CarDetail detail);

/// Seen from above, round the right half of the nose and then of the tail, at the bumpers' face.
std::vector<Vec2> EndOutline(const CarShape& car);

/// How far the middle of each wheel stands out from the middle of the car.
float WheelX(const CarShape& car);

/// The height of the body's upper surface.
float DeckHeight(const CarShape& car, float x, float z);

}  // namespace kb
