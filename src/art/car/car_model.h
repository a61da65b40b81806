// A whole car but for its wheels, from its shape numbers: one mesh for each material, and the places where
// things are fitted. The origin is on the ground under the middle of the car, which faces +z.
#pragma once

#include <array>
#include <vector>

#include "art/car/car_shape.h"
#include "engine/render/mesh_data.h"

namespace kb {

/// A part that a car does not have is an empty mesh.
struct CarModel {
  // Painted: white, with texture coordinates for a vinyl.
  MeshData body;
  MeshData hood;
  MeshData roof;
  MeshData spoiler;
  MeshData roofScoop;

  MeshData windscreen;
  MeshData windows;  ///< At the sides and the back.

  // White, so that a material gives each its lens colour and its glow.
  MeshData headLamps;
  MeshData brakeLamps;  ///< Also the tail lamps.
  MeshData reverseLamps;
  MeshData leftIndicators;
  MeshData rightIndicators;

  // These carry their colours in their vertices.
  MeshData trim;  ///< Matt: grilles, seals, door lines, plates, the underside.
  MeshData chrome;
  MeshData interior;

  /// White, round the centre of a left-hand wheel. It steers with the wheel but does not spin.
  MeshData caliper;
  std::array<Vec3, 4> wheelCentres{};  ///< Front left, front right, rear left, rear right, at rest.
  float wheelRadius = 0;
  float wheelScale = 1;  ///< Of a wheel's anchor: makes the rims, tyres and caliper fit this car.

  /// The middle of each right-hand lamp; the left one mirrors it.
  struct Lamps {
    Vec3 head, brake, reverse, frontIndicator, rearIndicator;
  } lamps;
  std::vector<Vec3> exhausts;  ///< The mouth of every pipe. They point backwards.
  Vec3 driverEye;
  Vec3 hoodEye;                  ///< Just outside the windscreen, looking over the hood.
  Bounds collider;               ///< From the sills to the roof, without mirrors and spoiler.
  std::vector<Vec2> endOutline;  ///< (x, z) round the right half of the nose and the tail, seen from above.
};

CarModel MakeCarModel(const CarShape& car);

/// The same car in under a thousand triangles, wheels included, for traffic and parked cars.
struct SimpleCarModel {
  MeshData paint;    ///< White.
  MeshData details;  ///< Glass, trim and wheels, in vertex colours.
  MeshData lamps;    ///< In vertex colours.
};

SimpleCarModel MakeSimpleCarModel(const CarShape& car);

}  // namespace kb
