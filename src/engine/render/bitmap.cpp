/*
 * Converts colours between floats and bytes, and moves bitmaps to and from PNG files through stb.
 * Both directions use four channels a pixel, so the pixel array can be handed over as plain bytes.
 */
#include "engine/render/bitmap.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <memory>

namespace kb {
namespace {

constexpr int kChannels = sizeof(Pixel);

// The cast truncates, so adding 0.5 rounds to the nearest: 0.5 becomes 127.5 + 0.5 = 128.
// Negatives and NaN fail the test and give 0.
std::uint8_t ToByte(float channel) {
  // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and run for every pixel.
  return channel > 0 ? static_cast<std::uint8_t>(std::min(channel, 1.0f) * 255 + 0.5f) : 0;
}

}  // namespace

Pixel ToPixel(Color color) { return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)}; }

Color ToColor(Pixel pixel) {
  return {pixel.r / 255.0f, pixel.g / 255.0f, pixel.b / 255.0f, pixel.a / 255.0f};
}

// Widening before the multiplication keeps a large area from overflowing int.
Bitmap::Bitmap(int width, int height, Color fill)
    : width(width), height(height), pixels(static_cast<size_t>(width) * height, ToPixel(fill)) {}

bool SavePng(const Bitmap& bitmap, const std::filesystem::path& path) {
  return !bitmap.pixels.empty() && stbi_write_png(path.c_str(), bitmap.width, bitmap.height, kChannels,
                                                  bitmap.pixels.data(), bitmap.width * kChannels) != 0;
}

std::optional<Bitmap> LoadPng(const std::filesystem::path& path) {
  int width = 0, height = 0;
  // Asking for four channels makes stb fill in opaque alpha where the file has none. The pointer
  // frees the buffer on either return.
  const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> bytes{
      stbi_load(path.c_str(), &width, &height, nullptr, kChannels), stbi_image_free};
  if (!bytes) return std::nullopt;
  Bitmap bitmap(width, height);
  std::copy_n(bytes.get(), bitmap.pixels.size() * kChannels,
              reinterpret_cast<stbi_uc*>(bitmap.pixels.data()));
  return bitmap;
}

}  // namespace kb
