// Generated pictures for the race's maps. All of them tile.
#pragma once

#include "engine/render/bitmap.h"

namespace kb::race {

inline constexpr float kTowerBay = 3.2f;     ///< Metres from one window to the next, across and up.
inline constexpr int kTowerSheetCells = 16;  ///< Windows along each side of the sheet.

/// Walls and dark glass; or, with `lit`, just the light in some of the same windows.
Bitmap MakeTowerWindows(bool lit);
/// One lane across, darker where the wheels run, with its grain drawn out along the road.
Bitmap MakeLaneAsphalt();

}  // namespace kb::race
