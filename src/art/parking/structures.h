// The parts of a parking level whose size is the level's own: ramps, roof decks and the ground.
#pragma once

#include <vector>

#include "engine/render/bitmap.h"
#include "engine/render/mesh_data.h"

namespace kb::parking_art {

struct RaisedRoad {
  MeshData top;    ///< Mapped for MakeAsphalt.
  MeshData sides;  ///< Down to the ground, and coloured by their vertices.

  void Append(const RaisedRoad& other, const Mat4& transform = Mat4(1));
};

/// A line across a road, from its left edge to its right.
struct Crossbar {
  Vec3 left, right;
};

/// A solid embankment under a road that runs forward through these lines.
RaisedRoad MakeRamp(const std::vector<Crossbar>& road);
/// A car park of open storeys round the origin, whose roof is `size.y` up.
RaisedRoad MakeRoofDeck(Vec3 size);

/// Nearly white and softly mottled. It tiles, and a tint makes it grass, sand, snow or water.
Bitmap MakeMottle();

}  // namespace kb::parking_art
