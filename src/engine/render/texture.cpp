/*
 * Keeps a picture's pixels, or just a size for one drawn on the GPU, with a revision number that
 * tells users when the pixels may have changed.
 */
#include "engine/render/texture.h"

#include <utility>

#include "engine/render/still.h"

namespace kb {

Texture::Texture(Bitmap pixels, Sampling sampling) : pixels(std::move(pixels)), sampling(sampling) {}

std::shared_ptr<Texture> Texture::RenderTarget(int width, int height) {
  // The empty bitmap is what marks a render target.
  auto texture = std::make_shared<Texture>(Bitmap(), Sampling{.repeat = false, .mipmaps = false});
  texture->targetSize = {width, height};
  return texture;
}

std::shared_ptr<Texture> Texture::OfStill(int width, int height, std::function<Still()> pose) {
  std::shared_ptr<Texture> texture = RenderTarget(width, height);
  texture->pose = std::move(pose);
  return texture;
}

std::function<Still()> Texture::TakePose() { return std::exchange(pose, nullptr); }

Bitmap& Texture::EditPixels() {
  // Counted before the caller writes, so call this again for each round of changes instead of
  // keeping the reference.
  ++revision;
  return pixels;
}

}  // namespace kb
