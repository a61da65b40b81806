// A developer's keys for taking pictures: Space saves the view, and H hides or shows the mouse cursor.
// No scene of the shipped game carries it.
#pragma once

#include <filesystem>
#include <functional>

#include "engine/render/bitmap.h"
#include "engine/scene/component.h"

namespace kb::race {

class SaveRenderTexture : public Component {
 public:
  std::function<Bitmap()> toTexture2D;  ///< Draws the view. Whoever owns the renderer supplies it.
  std::filesystem::path file = "SavedScreen.png";

  void SaveTexture() const;

  void OnFrame() override;
};

}  // namespace kb::race
