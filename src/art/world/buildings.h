// Houses, offices and towers, made of few triangles that wear the facade sheet.
#pragma once

#include "art/world/facade_sheet.h"
#include "art/world/prop.h"
#include "engine/math/random.h"

namespace kb::outdoors {

inline constexpr float kStoreyRise = 3.2f;  ///< Metres.
inline constexpr float kGroundFloorRise = 4.4f;

/// Walls of `count` storeys round `foot`, without a roof. Returns the height of their top.
float AddStoreys(Prop& prop, Vec3 foot, Vec2 size, int count, Storeys style, Color color, Random& random);
/// Ground-floor walls round `foot`; the first `sides` of front, right, left and back.
void AddFrontage(Prop& prop, Vec3 foot, Vec2 size, Frontage style, int sides, Random& random);

/// A house over shops, centred on the origin. One on a corner has shops down its sides too.
Prop MakeTownHouse(Vec2 size, int storeys, bool onCorner, Random& random);
/// An office tower that steps back as it rises from its lobby.
Prop MakeTower(Vec2 size, int storeys, Random& random);

template <class T, size_t N>
const T& PickFrom(const T (&choices)[N], Random& random) {
  return choices[random.Int(0, N)];
}

}  // namespace kb::outdoors
