// The font files: which of them has a character, how wide it is, and its picture. Private to Fonts.
#pragma once

#include <array>
#include <memory>
#include <set>
#include <unordered_map>

#include "engine/render/bitmap.h"
#include "engine/text/fonts.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace kb {

/// Inter's, in ems. Lines are centred on their capitals, and icons on the same middle.
inline constexpr float kCapitalHeight = 0.727f;

/// One shape of one font, at no particular size.
struct Glyph {
  int face = 0;
  unsigned index = 0;
  float advance = 0;  ///< In ems.
  float rise = 0;     ///< Of its origin above the baseline, in ems.
};

struct GlyphPicture {
  Bitmap pixels;          ///< White, with the shape in alpha. Empty for a space.
  glm::ivec2 topLeft{0};  ///< From the glyph's origin, with y up.
};

class Typefaces {
 public:
  Typefaces();

  /// A character that no font has is logged once and shows as a box.
  Glyph Find(char32_t character, FontWeight weight);
  /// `shift` moves the shape right by a part of a pixel.
  GlyphPicture Rasterise(const Glyph& glyph, float pixelSize, float shift);

  int MissingCount() const { return static_cast<int>(missing.size()); }

 private:
  /// The first three are in FontWeight's order.
  enum Face { kRegular, kSemiBold, kBlack, kChinese, kIcons, kFaceCount };

  struct Close {
    void operator()(FT_LibraryRec_* library) const;
    void operator()(FT_FaceRec_* face) const;
  };

  Glyph Search(char32_t character, Face latin);
  Glyph Describe(Face face, unsigned index) const;

  std::unique_ptr<FT_LibraryRec_, Close> library;
  std::array<std::unique_ptr<FT_FaceRec_, Close>, kFaceCount> faces;
  std::array<std::unordered_map<char32_t, Glyph>, kBlack + 1> foundByWeight;
  std::set<char32_t> missing;
};

}  // namespace kb
