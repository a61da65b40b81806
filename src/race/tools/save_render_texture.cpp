/*
 * Polls the keyboard every frame and acts on a press at once, logging a picture that could not be
 * written.
 */
#include "race/tools/save_render_texture.h"

#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/services/device.h"

namespace kb::race {

void SaveRenderTexture::SaveTexture() const {
  // With no toTexture2D bound, nothing is drawn, written or logged.
  if (toTexture2D && !SavePng(toTexture2D(), file)) log::Warn("Could not write {}", file.string());
}

void SaveRenderTexture::OnFrame() {
  const Input& input = Service<Input>();
  if (input.KeyPressed("Space")) SaveTexture();
  if (input.KeyPressed("H")) Service<Device>().cursorVisible ^= true;
}

}  // namespace kb::race
