// Pictures for smoke, skid marks and lamp beams. All are white or grey, to be tinted.
#pragma once

#include "engine/render/bitmap.h"

namespace kb {

/// A lumpy cloud, lighter on one side.
Bitmap MakeSmokePuff();
/// The print of a tread, from one edge of the tyre to the other.
Bitmap MakeTreadMark();
/// A round pool of light.
Bitmap MakeLightPool();

}  // namespace kb
