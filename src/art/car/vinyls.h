// The pictures that are laid over a car's paint by their alpha. A car wears one as seen from the side: its
// nose at the left edge, its sills along the bottom, and the middle of its hood and roof along the top.
#pragma once

#include <array>
#include <string_view>

#include "engine/render/bitmap.h"

namespace kb {

/// Plain ones are white and camouflage is grey, to take the player's colour; colourful ones bring their own.
enum class VinylKind { kPlain, kColorful, kCamouflage };
inline constexpr std::array<std::string_view, 3> kVinylKindNames{"Plain", "Colorful", "Camouflage"};
inline constexpr int kVinylsOfEachKind = 6;

/// `number` is below kVinylsOfEachKind; number 0 is blank.
Bitmap MakeVinyl(VinylKind kind, int number);

}  // namespace kb
