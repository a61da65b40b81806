// The flat picture drawn over the 3D view: a list of quads in window pixels, with y pointing up from the
// bottom left corner. It is plain data, so the interface can be painted and tested without a GPU.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/math.h"

namespace kb {

class Texture;

/// Keeps a pie slice of a quad, for dials and timers.
struct RadialFill {
  float start = 0;    ///< Degrees clockwise from the quad's top.
  float sweep = 360;  ///< Degrees kept from there on; negative goes anticlockwise.
};

/// A box, a picture or a glyph. Lengths are in window pixels.
struct OverlayQuad {
  Vec2 centre{0};
  Vec2 size{0};
  float rotation = 0;  ///< Degrees anticlockwise about the centre.

  Color top{1, 1, 1, 1};  ///< Graded into `bottom`, and multiplied with the texture.
  Color bottom{1, 1, 1, 1};
  std::shared_ptr<Texture> texture;  ///< Empty for a plain colour.
  Vec2 uvMin{0};                     ///< Of the top left corner, as a texture's top row is v = 0.
  Vec2 uvMax{1};

  float cornerRadius = 0;  ///< Half the shorter side or more makes a pill or a disc.
  float borderWidth = 0;   ///< Above 0, only an outline this wide is drawn, inside the edge.
  float softness = 0;      ///< The edge fades over this distance to either side: shadows and glows.
  RadialFill fill;
  std::optional<Rect> clip;  ///< Nothing is drawn outside it. It does not turn with the quad.
};

struct Overlay {
  std::vector<OverlayQuad> quads;  ///< Back to front.
};

}  // namespace kb
