// How much the renderer spends on the picture, over and above what each camera asks for.
#pragma once

namespace kb {

struct Quality {
  static constexpr int kLow = 1, kMedium = 3, kHigh = 5;

  /// It lasts for the rest of the run.
  static inline int level = kMedium;

  static bool AllowsShadows() { return level > kLow; }
  static bool AddsOcclusion() { return level >= kHigh; }
};

}  // namespace kb
