// A rounded box of colour or a picture, which can be partly filled to make a bar or a dial.
#pragma once

#include <memory>
#include <optional>

#include "engine/ui/theme.h"
#include "engine/ui/widget.h"

namespace kb {

/// Where a partly filled image starts from.
enum class FillFrom { kLeft, kRight, kBottom, kTop, kClockwise, kAnticlockwise };

class Image : public Widget {
 public:
  Color color = kWhite;              ///< Multiplied with the texture.
  std::optional<Color> bottomColor;  ///< Makes a gradient, with `color` at the top.
  std::shared_ptr<Texture> texture;
  Vec2 uvMin{0};  ///< Texture coordinates of the bottom left corner.
  Vec2 uvMax{1};
  float cornerRadius = 0;
  float ringWidth = 0;  ///< Above 0, the middle is left empty.
  float softness = 0;   ///< Blurs the edge over this distance, for glows.
  float borderWidth = 0;
  Color borderColor = theme::kHairline;
  float shadow = 0;  ///< How far a drop shadow spreads.

  float fillAmount = 1;  ///< The part that is drawn, 0..1.
  FillFrom fillFrom = FillFrom::kLeft;
  float fillStart = 0;              ///< Where a turning fill begins: degrees clockwise from the top.
  std::optional<Color> trackColor;  ///< Shows where the image is not filled.

  void Paint(Painter& painter) const override;

 protected:
  /// Paints the image with other colours.
  void PaintBody(Painter& painter, Color top, Color bottom) const;
};

/// Skips an empty handle, and counts the skip.
void SetFill(const Ref<Image>& image, float amount);

}  // namespace kb
