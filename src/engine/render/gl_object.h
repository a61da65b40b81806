// Owners of OpenGL names. Private to the renderer's passes.
#pragma once

#include <GLES3/gl3.h>

namespace kb {

// Owns one GL name for its whole life, so a context must be current both when it is made and when
// it is destroyed. Copies are forbidden because two owners would delete the same name twice.
template <auto Generate, auto Delete>
class GlObject {
 public:
  GlObject() { Generate(1, &name); }
  ~GlObject() { Delete(1, &name); }
  GlObject(const GlObject&) = delete;
  GlObject& operator=(const GlObject&) = delete;

  // Lets an owner be passed straight to GL functions; ownership stays here.
  operator GLuint() const { return name; }

 private:
  GLuint name = 0;
};

using GlBuffer = GlObject<glGenBuffers, glDeleteBuffers>;
using GlFramebuffer = GlObject<glGenFramebuffers, glDeleteFramebuffers>;
using GlTexture = GlObject<glGenTextures, glDeleteTextures>;
using GlVertexArray = GlObject<glGenVertexArrays, glDeleteVertexArrays>;

inline void SetEnabled(GLenum capability, bool enabled) {
  enabled ? glEnable(capability) : glDisable(capability);
}

}  // namespace kb
