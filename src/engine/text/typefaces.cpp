/*
 * Opens five fonts through FreeType and answers for them as one. Find picks the font and shape for
 * a character and caches the result per weight, with measures in ems. Rasterise later draws that
 * shape at a pixel size. It sets the size on the shared face and draws into the face's only glyph
 * slot, so the pixels are copied out before returning.
 */
#include "engine/text/typefaces.h"

#include <fmt/format.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_OUTLINE_H

#include <cmath>
#include <stdexcept>

#include "engine/log/log.h"

namespace kb {
namespace {

FT_Pos ToSixtyFourths(float pixels) { return std::lround(pixels * 64); }

bool IsPrivateUse(char32_t character) { return character >= 0xE000 && character <= 0xF8FF; }

}  // namespace

// Closing the library also closes its faces. The library is declared before them in the class, so
// they are destroyed first and none is closed twice.
void Typefaces::Close::operator()(FT_Library library) const { FT_Done_FreeType(library); }
void Typefaces::Close::operator()(FT_Face face) const { FT_Done_Face(face); }

Typefaces::Typefaces() {
  FT_Library started = nullptr;
  if (FT_Init_FreeType(&started) != 0) throw std::runtime_error("Cannot start FreeType");
  library.reset(started);

  // The order must match Face, whose values index this array.
  constexpr std::array<const char*, kFaceCount> kPaths = {KERBSIDE_FONT_REGULAR, KERBSIDE_FONT_SEMIBOLD,
                                                          KERBSIDE_FONT_BLACK, KERBSIDE_FONT_CHINESE,
                                                          KERBSIDE_FONT_ICONS};
  for (int face = 0; face < kFaceCount; ++face) {
    FT_Face opened = nullptr;
    if (FT_New_Face(library.get(), kPaths[face], 0, &opened) != 0) {
      throw std::runtime_error(fmt::format("Cannot read the font {}", kPaths[face]));
    }
    faces[face].reset(opened);
  }
}

Glyph Typefaces::Find(char32_t character, FontWeight weight) {
  const auto latin = static_cast<Face>(weight);
  const auto [entry, isNew] = foundByWeight[latin].try_emplace(character);
  if (isNew) entry->second = Search(character, latin);
  // A character that no font has is cached too, as the box, so it is searched for at most once per
  // weight.
  return entry->second;
}

Glyph Typefaces::Search(char32_t character, Face latin) {
  // Inter keeps letters of its own in the private range, which must not stand in for icons.
  const std::vector<Face> candidates =
      IsPrivateUse(character) ? std::vector{kIcons} : std::vector{latin, kChinese};
  for (const Face face : candidates) {
    // Index 0 means that the font lacks the character, so the loop goes on to the next one.
    if (const unsigned index = FT_Get_Char_Index(faces[face].get(), character)) return Describe(face, index);
  }
  if (missing.insert(character).second) {
    log::Warn("No font has the character U+{:04X}", static_cast<unsigned>(character));
  }
  return Describe(latin, 0);
}

Glyph Typefaces::Describe(Face face, unsigned index) const {
  FT_Fixed advance = 0;
  // Unscaled advances are in font units: 1024 in a font of 2048 units per em is 0.5 em.
  FT_Get_Advance(faces[face].get(), index, FT_LOAD_NO_SCALE, &advance);
  // An icon's rise is (0.727 - 1) / 2, about -0.136 em. A square one em high standing on that
  // origin has its middle at 0.364 em, half the height of a capital.
  return {.face = face,
          .index = index,
          .advance = static_cast<float>(advance) / faces[face]->units_per_EM,
          .rise = face == kIcons ? (kCapitalHeight - 1) / 2 : 0};
}

GlyphPicture Typefaces::Rasterise(const Glyph& glyph, float pixelSize, float shift) {
  FT_Face face = faces[glyph.face].get();
  // Light hinting sharpens the horizontal strokes of letters and leaves widths alone. It would bend icons.
  const FT_Int32 hinting = glyph.face <= kBlack ? FT_LOAD_TARGET_LIGHT : FT_LOAD_NO_HINTING;
  // A width of 0 copies the height, and a resolution of 0 means 72 dpi, where a point is a pixel.
  if (FT_Set_Char_Size(face, 0, ToSixtyFourths(pixelSize), 0, 0) != 0) return {};
  if (FT_Load_Glyph(face, glyph.index, hinting | FT_LOAD_NO_BITMAP) != 0) return {};
  // The shift comes after hinting and before drawing, so it changes the coverage of the edges:
  // 0.25 pixel is 16 units.
  FT_Outline_Translate(&face->glyph->outline, ToSixtyFourths(shift), 0);
  if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) return {};

  const FT_Bitmap& coverage = face->glyph->bitmap;
  GlyphPicture picture{Bitmap(coverage.width, coverage.rows),
                       {face->glyph->bitmap_left, face->glyph->bitmap_top}};
  for (int y = 0; y < picture.pixels.height; ++y) {
    for (int x = 0; x < picture.pixels.width; ++x) {
      // Rows are pitch bytes apart, which may be more than the width.
      picture.pixels.At(x, y) = {255, 255, 255, coverage.buffer[y * coverage.pitch + x]};
    }
  }
  return picture;
}

}  // namespace kb
