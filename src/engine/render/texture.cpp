#include "engine/render/texture.h"

#include <utility>

#include "engine/render/still.h"

namespace kb {

Texture::Texture(Bitmap pixels, Sampling sampling) : pixels(std::move(pixels)), sampling(sampling) {}

std::shared_ptr<Texture> Texture::RenderTarget(int width, int height) {
  return std::make_shared<Texture>(Bitmap(width, height), Sampling{.repeat = false, .mipmaps = false});
}

std::shared_ptr<Texture> Texture::OfStill(int width, int height, std::function<Still()> pose) {
  std::shared_ptr<Texture> texture = RenderTarget(width, height);
  texture->pose = std::move(pose);
  return texture;
}

std::function<Still()> Texture::TakePose() { return std::exchange(pose, nullptr); }

void Texture::SetPixels(Bitmap newPixels) { EditPixels() = std::move(newPixels); }

Bitmap& Texture::EditPixels() {
  ++revision;
  return pixels;
}

}  // namespace kb
