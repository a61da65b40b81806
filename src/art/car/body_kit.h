// The wings and hood scoops that the garage bolts on. One design is shaped to suit any car, and goes over
// whatever that car left the factory with.
#pragma once

#include "art/car/car_shape.h"
#include "engine/render/mesh_data.h"

namespace kb {

/// In the car's own space.
struct BodyKitPart {
  MeshData painted;  ///< White, with texture coordinates for a vinyl.
  MeshData trim;     ///< In vertex colours.
};

struct WingDesign {
  float spread = 1;  ///< Its span over that of the car's own spoiler.
  float chord = 0, legs = 0;
  Degrees tilt = 0;
};

/// A scoop of no width is left out.
struct HoodDesign {
  Vec2 middle{0}, sides{0};  ///< The width and height of the scoop in the middle, and of the pair beside it.
};

BodyKitPart MakeWing(const CarShape& car, const WingDesign& design);
BodyKitPart MakeHoodScoops(const CarShape& car, const HoodDesign& design);

}  // namespace kb
