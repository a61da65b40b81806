/*
 * Turns text into lines in two steps. ChooseLetters decodes it and gives each character a glyph
 * and a width; BreakLines then cuts that row into spans, taking as many letters as fit each time.
 * No letter is copied in the second step, so one row can be broken again at another width.
 */
#include "engine/text/text_layout.h"

#include <algorithm>

#include "engine/text/utf8.h"

namespace kb {
namespace {

/// In ems. Text must fit a box made from its own measure, whatever was lost in rounding.
constexpr float kWidthTolerance = 0.002f;

bool IsDigit(char32_t character) { return character >= '0' && character <= '9'; }

bool IsChinese(char32_t character) {
  return (character >= 0x2E80 && character <= 0x9FFF) || (character >= 0xFF00 && character <= 0xFFEF);
}

bool CanBreakBetween(char32_t before, char32_t after) {
  constexpr std::u32string_view kNeverFirst = U" ,.!?:;)%，。、！？：；）》」』”…";
  // The space is listed so that a run of spaces stays on the line before, and the break comes only
  // ahead of the next visible letter.
  constexpr std::u32string_view kNeverLast = U"(（《「『“";
  if (kNeverFirst.find(after) != kNeverFirst.npos || kNeverLast.find(before) != kNeverLast.npos) return false;
  // "well-known" may break after its hyphen, but "-5" keeps its sign.
  return before == ' ' || (before == '-' && !IsDigit(after)) || IsChinese(before) || IsChinese(after);
}

struct LineEnd {
  std::size_t length;  // Letters on the line.
  bool wrapped = false;
  bool splitsAWord = false;
};

// With letters 0.5 wide, no spacing and a maxWidth of 2, "ab cd" reaches 2.5 at the 'd'. The last
// break was before the 'c', so the line takes three letters, and "cd" starts the next.
LineEnd FindLineEnd(std::span<const Letter> letters, const TextStyle& style, float maxWidth) {
  std::size_t lastBreak = 0;
  float pen = 0;
  for (std::size_t i = 0; i < letters.size(); ++i) {
    const Letter& letter = letters[i];
    if (letter.character == '\n') return {i};
    // The first letter is taken however wide it is, so BreakLines moves on at every wrap. A
    // maxWidth of 0 is a real limit here.
    if (style.wrap && i > 0) {
      if (CanBreakBetween(letters[i - 1].character, letter.character)) lastBreak = i;
      // Spaces may hang past the edge; BreakLines trims them from a wrapped line.
      if (letter.character != ' ' && pen + letter.width > maxWidth + kWidthTolerance) {
        return {.length = lastBreak > 0 ? lastBreak : i, .wrapped = true, .splitsAWord = lastBreak == 0};
      }
    }
    pen += letter.width + style.letterSpacing;
  }
  return {letters.size()};
}

std::span<const Letter> WithoutTrailingSpaces(std::span<const Letter> letters) {
  while (!letters.empty() && letters.back().character == ' ') letters = letters.first(letters.size() - 1);
  return letters;
}

float WidthOf(std::span<const Letter> letters, float letterSpacing) {
  float width = 0;
  for (const Letter& letter : letters) width += letter.width + letterSpacing;
  // Spacing lies between letters, so the last one's is taken off. An empty line would otherwise
  // come out negative.
  return letters.empty() ? 0 : width - letterSpacing;
}

}  // namespace

std::vector<Letter> ChooseLetters(std::string_view text, const TextStyle& style, Typefaces& typefaces) {
  std::vector<Letter> letters;
  letters.reserve(text.size());
  for (char32_t character : DecodeUtf8(text)) {
    if (character == '\t') character = ' ';
    // A line break is kept as a letter with no width, and the next test then skips the glyph
    // search for it.
    if (character == '\n') letters.push_back({.character = character, .glyph = {}});
    if (character < ' ') continue;

    const Glyph glyph = typefaces.Find(character, style.weight);
    const bool even = style.evenFigures && IsDigit(character);
    letters.push_back({character, glyph, even ? typefaces.Find('0', style.weight).advance : glyph.advance});
  }
  return letters;
}

TextLayout BreakLines(std::span<const Letter> letters, const TextStyle& style, float maxWidth) {
  TextLayout layout;
  while (true) {
    const LineEnd end = FindLineEnd(letters, style, maxWidth);
    const auto line =
        end.wrapped ? WithoutTrailingSpaces(letters.first(end.length)) : letters.first(end.length);
    const float width = WidthOf(line, style.letterSpacing);
    layout.lines.push_back({line, width});
    layout.size = {std::max(layout.size.x, width), layout.size.y + style.lineHeight};
    layout.splitsAWord |= end.splitsAWord;
    if (end.length == letters.size()) return layout;
    // A wrapped line resumes at the letter that did not fit, while '\n' is stepped over. "a\n"
    // therefore gives two lines, the second empty.
    letters = letters.subspan(end.wrapped ? end.length : end.length + 1);
  }
}

}  // namespace kb
