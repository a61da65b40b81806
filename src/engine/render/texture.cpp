#include "engine/render/texture.h"

#include <utility>

namespace kb {

Texture::Texture(Bitmap pixels, Sampling sampling) : pixels(std::move(pixels)), sampling(sampling) {}

std::shared_ptr<Texture> Texture::RenderTarget(int width, int height) {
  return std::make_shared<Texture>(Bitmap(width, height), Sampling{.repeat = false, .mipmaps = false});
}

void Texture::SetPixels(Bitmap newPixels) { EditPixels() = std::move(newPixels); }

Bitmap& Texture::EditPixels() {
  ++revision;
  return pixels;
}

}  // namespace kb
