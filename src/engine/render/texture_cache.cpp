/*
 * Keeps a GL texture for each Texture that is bound and refreshes it when the source's revision
 * differs. Bind selects the unit, binds the copy and only then calls Upload, which writes to
 * whatever GL has bound there. Entries are keyed by weak pointers, so they keep no texture alive;
 * Sweep and Clear drop them.
 */
#include "engine/render/texture_cache.h"

namespace kb {
namespace {

void Upload(const Texture& texture) {
  const Bitmap blank = texture.IsRenderTarget() ? Bitmap(texture.Size().x, texture.Size().y) : Bitmap();
  const Bitmap& bitmap = texture.IsRenderTarget() ? blank : texture.Pixels();
  const Sampling sampling = texture.GetSampling();
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bitmap.width, bitmap.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               bitmap.pixels.data());
  if (sampling.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);

  const GLint wrap = sampling.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                  sampling.mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
}

}  // namespace

GLuint TextureCache::Bind(const std::shared_ptr<const Texture>& texture, int unit) {
  if (!texture) return Bind(white, unit);
  Copy& copy = copies[texture];
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, copy.name);
  if (copy.revision != texture->Revision()) {
    Upload(*texture);
    copy.revision = texture->Revision();
  }
  return copy.name;
}

void TextureCache::Clear() {
  // A live render target stays: Upload gives one only a blank image, so whatever was drawn into
  // its copy could not be had back.
  std::erase_if(copies, [](const auto& entry) {
    const std::shared_ptr<const Texture> texture = entry.first.lock();
    return !texture || !texture->IsRenderTarget();
  });
}

void TextureCache::Sweep() {
  std::erase_if(copies, [](const auto& entry) { return entry.first.expired(); });
}

}  // namespace kb
