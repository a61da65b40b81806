// A picture in memory, and its way to and from a PNG file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "engine/math/color.h"

namespace kb {

/// sRGB, with straight (not premultiplied) alpha.
struct Pixel {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;

  bool operator==(const Pixel&) const = default;
};

/// Clamps each channel to 0..1.
Pixel ToPixel(Color color);
Color ToColor(Pixel pixel);

/// Rows run from the top down.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;

  Bitmap() = default;
  Bitmap(int width, int height, Color fill = {0, 0, 0, 0});

  Pixel& At(int x, int y) { return pixels[y * width + x]; }
  Pixel At(int x, int y) const { return pixels[y * width + x]; }
  Color Get(int x, int y) const { return ToColor(At(x, y)); }
  void Set(int x, int y, Color color) { At(x, y) = ToPixel(color); }
};

/// False if the file could not be written.
[[nodiscard]] bool SavePng(const Bitmap& bitmap, const std::filesystem::path& path);
/// Empty if the file is missing or is not a PNG.
std::optional<Bitmap> LoadPng(const std::filesystem::path& path);

}  // namespace kb
