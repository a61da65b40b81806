// Measures text and paints it into an overlay. Glyphs are rasterised at the size they are shown, so every
// length here is in window pixels.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine/render/overlay.h"

namespace kb {

enum class FontWeight { kRegular, kSemiBold, kBlack };
enum class TextAlign { kLeft, kCentre, kRight };
enum class VerticalAlign { kTop, kMiddle, kBottom };

struct TextStyle {
  float size = 18;  ///< Height of the em square, which an icon fills.
  FontWeight weight = FontWeight::kRegular;
  TextAlign align = TextAlign::kLeft;
  VerticalAlign verticalAlign = VerticalAlign::kMiddle;
  bool wrap = false;         ///< Breaks lines that are too wide. '\n' always breaks.
  bool shrinkToFit = false;  ///< Paints smaller where the text would leave its box.
  bool evenFigures = false;  ///< Digits of one width, so that a changing number stands still.
  float lineHeight = 1.25f;  ///< In ems.
  float letterSpacing = 0;   ///< In ems.
};

/// The game's typefaces. Text is UTF-8, and may mix Latin, Chinese and the glyphs of icons.h.
class Fonts {
 public:
  /// Throws std::runtime_error, naming the file, if a font cannot be read.
  Fonts();
  ~Fonts();

  /// The room the text takes at its full size. `maxWidth` counts only when the style wraps; 0 is no limit.
  Vec2 Measure(std::string_view text, const TextStyle& style, float maxWidth = 0);

  /// Appends a quad for each visible glyph, aligned in `box`. The quads stay valid for as long as they live.
  void Paint(Overlay& overlay, std::string_view text, const TextStyle& style, const Rect& box, Color color,
             const std::optional<Rect>& clip = {});

  /// How many different characters were asked for that no font has.
  int MissingGlyphs() const;

 private:
  struct State;
  std::unique_ptr<State> state;
};

}  // namespace kb
