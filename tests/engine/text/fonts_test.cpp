/*
 * Checks the decoding of UTF-8 and how Fonts measures, wraps, shrinks and paints text, judging the
 * painting by the quads that land in an Overlay.
 */
#include "engine/text/fonts.h"

#include <gtest/gtest.h>

#include "engine/text/icons.h"
#include "engine/text/utf8.h"

namespace kb {
namespace {

TEST(Utf8, AMalformedSequenceCostsOneCharacterAndNotTheRest) {
  EXPECT_EQ(DecodeUtf8("a\xE8\xBD\xA6"), U"a\u8F66");
  // The "z" cuts a three-byte character short: its two bytes become one U+FFFD and the "z" is
  // kept.
  EXPECT_EQ(DecodeUtf8("a\xE8\xBDz"), U"a\uFFFDz");
  EXPECT_EQ(DecodeUtf8("a\xE8"), U"a\uFFFD");
}

TEST(Fonts, LatinChineseAndIconsAllHaveGlyphsAndAnUnknownOneIsCounted) {
  Fonts fonts;
  Overlay overlay;
  fonts.Paint(overlay, std::string("Go 漂移") + icons::kPlay, {}, {{0, 0}, {400, 40}}, kWhite);
  // Two letters, two Chinese characters and the icon; the space draws nothing.
  EXPECT_EQ(overlay.quads.size(), 5u);
  EXPECT_EQ(fonts.MissingGlyphs(), 0);
  fonts.Measure("\U00013000\U00013000", {});
  // The same unknown character twice counts once.
  EXPECT_EQ(fonts.MissingGlyphs(), 1);
}

TEST(Fonts, WrapsWithinAWidthAndKeepsFiguresEven) {
  Fonts fonts;
  // The Chinese text has no spaces, so it must break between characters.
  for (const char* text : {"park the car in the marked slot", "请把车停在标记的车位里面不要碰撞"}) {
    const Vec2 wrapped = fonts.Measure(text, {.wrap = true}, 120);
    EXPECT_LE(wrapped.x, 120) << text;
    EXPECT_GT(wrapped.y, 1.9f * fonts.Measure(text, {}).y) << text;
  }
  EXPECT_EQ(fonts.Measure("111", {.evenFigures = true}), fonts.Measure("808", {.evenFigures = true}));
}

TEST(Fonts, TextShrinksToStayInItsBox) {
  Fonts fonts;
  Overlay overlay;
  fonts.Paint(overlay, "A caption far too long", {.size = 40, .shrinkToFit = true}, {{0, 0}, {150, 50}},
              kWhite);
  ASSERT_FALSE(overlay.quads.empty());
  // The box ends at 150; the last glyph may pass it by 2.
  EXPECT_LE(overlay.quads.back().centre.x + overlay.quads.back().size.x / 2, 152);
}

}  // namespace
}  // namespace kb
