// The numbers that make one car's body its own, as kept in assets/cars/. Lengths are metres; the origin is
// on the ground under the middle of the car, which faces +z.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/math.h"

namespace kb {

class AssetValue;

struct CarShape {
  struct Wheels {
    float radius = 0;
    float width = 0;
    float frontZ = 0;
    float rearZ = 0;
    int spokes = 0;
    std::string rim = "010";
    std::string tyre = "030";
  };
  /// The glasshouse, from its footprint on the body up to its roof.
  struct Cabin {
    float frontZ = 0;
    float rearZ = 0;
    float width = 0;
    float roofFrontZ = 0;
    float roofRearZ = 0;
    float roofWidth = 0;
    float roofHeight = 0;
  };
  /// A convex outline of (x, y) points on the car's right half; the left mirrors it.
  using Outline = std::vector<Vec2>;

  Color paint{1, 1, 1, 1};  ///< The stock colour.
  float length = 0;
  float width = 0;
  float sillHeight = 0;
  std::vector<Vec2> profile;  ///< (z, height) along the middle of boot and bonnet, from tail to nose.
  Wheels wheels;
  Cabin cabin;
  float spoilerHeight = 0;  ///< Above the boot; 0 is no spoiler.
  float stripeWidth = 0;    ///< Of each of two stripes over the top; 0 is none.
  Outline headLamp;
  Outline tailLamp;
  Outline grille;
  Outline intake;
};

/// A bad value throws an AssetError that names the file and the field.
CarShape ReadCarShape(const AssetValue& file);
/// Reads assets/cars/<id>.json.
CarShape LoadCarShape(std::string_view id);

}  // namespace kb
