// The GPU's copies of textures. Private to the renderer's passes.
#pragma once

#include <GLES3/gl3.h>

#include <cstdint>
#include <map>
#include <memory>

#include "engine/render/gl_object.h"
#include "engine/render/texture.h"

namespace kb {

class TextureCache {
 public:
  /// Binds a texture to a unit, uploading it if it is new or has changed, and returns its GL name. An empty
  /// pointer gives plain white. Shaders read the sRGB values as they are stored.
  GLuint Bind(const std::shared_ptr<const Texture>& texture, int unit = 0);
  /// Frees the copies of textures that no longer exist.
  void Sweep();
  /// Frees every copy that can be uploaded again.
  void Clear();

 private:
  struct Copy {
    GlTexture name;
    std::uint64_t revision = 0;
  };

  std::shared_ptr<const Texture> white = std::make_shared<Texture>(Bitmap(1, 1, {1, 1, 1, 1}));
  std::map<std::weak_ptr<const Texture>, Copy, std::owner_less<>> copies;
};

}  // namespace kb
