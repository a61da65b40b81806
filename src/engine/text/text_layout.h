// Sets text in lines. Lengths are in ems, so a layout holds at any size. Private to Fonts.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/text/typefaces.h"

namespace kb {

struct Letter {
  char32_t character = 0;
  Glyph glyph;
  float width = 0;  ///< The glyph is centred in it.
};

struct TextLine {
  std::span<const Letter> letters;
  float width = 0;
};

struct TextLayout {
  std::vector<TextLine> lines;  ///< At least one, even for no text.
  Vec2 size{0};
  bool splitsAWord = false;  ///< A word was too long for a line of its own.
};

std::vector<Letter> ChooseLetters(std::string_view text, const TextStyle& style, Typefaces& typefaces);

/// The layout points into `letters`.
TextLayout BreakLines(std::span<const Letter> letters, const TextStyle& style, float maxWidth);

}  // namespace kb
