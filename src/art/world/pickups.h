// The looks of what a car can collect, smash or set off.
#pragma once

#include "art/world/prop.h"

namespace kb::outdoors {

// These hover round the origin, to be turned about the upright.
Prop MakeCashBundle();
Prop MakeDiamond();
Prop MakeTreasureMap();
/// A two-sided board that shows a cell of the picture sheet.
Prop MakeToken(Rect sign, Color edge);

/// A ring of light of radius 1 that stands on the origin and fades upwards.
MeshData MakeLightRing(float height);
/// Arrows on the ground along +z, centred on the origin.
Prop MakeBoostPad(Vec2 size);
/// A cube of side 1 that stands on the origin.
Prop MakeExplosive();

/// Something to drive through, and the pieces that it falls into.
struct Breakable {
  struct Shard {
    Prop look;  ///< Centred on the origin.
    Vec3 centre;
    Vec3 size;
  };

  Prop whole;  ///< Stands on the origin.
  Vec3 size;
  std::vector<Shard> shards;
};

Breakable MakeCrate();
Breakable MakeBarrel();
Breakable MakeTrafficCone();

}  // namespace kb::outdoors
