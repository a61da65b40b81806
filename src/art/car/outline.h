// Flat convex outlines, listed either way round: the shapes of lamps, grilles and seams.
#pragma once

#include <vector>

#include "engine/math/math.h"

namespace kb::outline {

using Points = std::vector<Vec2>;

Points Rectangle(Vec2 corner, Vec2 opposite);
Points Circle(Vec2 centre, float radius, int sides = 14);

bool IsConvex(const Points& points);
Rect Extent(const Points& points);
/// With every edge moved outwards by `margin`, or inwards by a negative one.
Points Grown(const Points& points, float margin);
/// With every corner replaced by a curve that begins at most `reach` from it.
Points Rounded(const Points& points, float reach);

}  // namespace kb::outline
