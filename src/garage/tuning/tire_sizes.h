// Tyre sizes by level, from the one with the smallest rim to the one with the largest.
#pragma once

#include <algorithm>
#include <array>
#include <string_view>

namespace kb::tuning {

inline constexpr std::array<std::string_view, 7> kTireSizes{"070", "060", "050", "040", "030", "020", "010"};
/// Stands in for any level or id that is not listed.
inline constexpr int kMiddleSize = 3;

constexpr std::string_view getTireSizeID(int rimSizeLevel) {
  return kTireSizes[rimSizeLevel >= 0 && rimSizeLevel < std::ssize(kTireSizes) ? rimSizeLevel : kMiddleSize];
}

constexpr int getRimSizeLevel(std::string_view tireSizeID) {
  const auto found = std::ranges::find(kTireSizes, tireSizeID);
  return found == kTireSizes.end() ? kMiddleSize : static_cast<int>(found - kTireSizes.begin());
}

}  // namespace kb::tuning
