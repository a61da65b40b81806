/*
 * Holds a colour and a depth texture of one size, with two framebuffers that share the colour.
 * Bind draws with depth, BindToReadDepth draws while a shader samples the depth, and BindPicture
 * offers the colour for sampling.
 */
#include "engine/render/canvas.h"

namespace kb {
namespace {

void Allocate(GLuint texture, GLenum format, glm::ivec2 size, GLint filter) {
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, texture);
  // This storage is immutable, so another size needs new textures.
  glTexStorage2D(GL_TEXTURE_2D, 1, format, size.x, size.y);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glBindTexture(GL_TEXTURE_2D, 0);
}

}  // namespace

Canvas::Canvas(glm::ivec2 size) : size(size) {
  Allocate(color, GL_RGBA8, size, GL_LINEAR);
  // Blending depths across an edge would give one that belongs to neither surface.
  Allocate(depth, GL_DEPTH_COMPONENT24, size, GL_NEAREST);
  for (const GLuint target : {GLuint{colorOnly}, GLuint{framebuffer}}) {
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
  }
  // The loop leaves `framebuffer` bound, so only that one gets the depth; swapping its order would
  // break this.
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth, 0);
}

void Canvas::Bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glViewport(0, 0, size.x, size.y);
}

void Canvas::BindToReadDepth(int unit) const {
  // OpenGL leaves sampling a texture undefined while it is attached to the framebuffer being drawn
  // to. The viewport is not set here.
  glBindFramebuffer(GL_FRAMEBUFFER, colorOnly);
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, depth);
}

void Canvas::BindPicture() const {
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, color);
}

}  // namespace kb
