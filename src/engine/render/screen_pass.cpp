/*
 * Draws one canvas over the whole bound framebuffer with a single triangle, using a variant of the
 * "screen" shader. Each effect goes through Begin, which sets the state and uniforms they share;
 * Streak and Blur then add their amount before the draw.
 */
#include "engine/render/screen_pass.h"

#include <fmt/format.h>

namespace kb {
namespace {

RenderStats CoverScreen() {
  glDrawArrays(GL_TRIANGLES, 0, 3);
  return {.drawCalls = 1, .triangles = 1};
}

}  // namespace

const GlProgram& ScreenPass::Begin(const char* effect, const Canvas& source, bool turnOver) {
  // The name serves as both key and define, so each effect is built once.
  if (!programs.contains(effect)) programs.try_emplace(effect, "screen", fmt::format("#define {}", effect));
  const GlProgram& program = programs.at(effect);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  source.BindPicture();
  program.Use();
  // One source pixel in texture coordinates: 1/800 for a width of 800.
  program.Set("uPixel", 1.0f / Vec2(source.Size()));
  program.Set("uUp", turnOver ? -1.0f : 1.0f);
  return program;
}

RenderStats ScreenPass::Smooth(const Canvas& source, bool turnOver) {
  Begin("SMOOTH", source, turnOver);
  return CoverScreen();
}

RenderStats ScreenPass::Streak(const Canvas& source, float amount) {
  Begin("STREAK", source).Set("uAmount", amount);
  return CoverScreen();
}

RenderStats ScreenPass::Blur(const Canvas& source, float radius) {
  Begin("BLUR", source).Set("uAmount", radius);
  return CoverScreen();
}

RenderStats ScreenPass::Stretch(const Canvas& source) {
  Begin("STRETCH", source);
  return CoverScreen();
}

}  // namespace kb
