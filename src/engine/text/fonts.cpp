#include "engine/text/fonts.h"

#include <limits>

#include "engine/text/glyph_atlas.h"
#include "engine/text/text_layout.h"
#include "engine/text/typefaces.h"

namespace kb {
namespace {

// All in pixels to the em.
constexpr float kSmallestShrunkSize = 6;
constexpr float kLargeSize = 40;           // From here up, a part of a pixel is too little to see.
constexpr float kLargestRasterSize = 384;  // Larger text is stretched from this.

/// Small glyphs are kept in this many horizontal positions a pixel, which keeps their spacing even.
constexpr int kShiftsPerPixel = 3;
constexpr float kShrinkStep = 0.95f;

struct FittedText {
  TextLayout layout;
  float size;
};

FittedText Fit(std::span<const Letter> letters, const TextStyle& style, Vec2 room) {
  constexpr float kTolerance = 0.05f;  // Pixels.
  const float smallest = std::min(style.size, kSmallestShrunkSize);
  float size = style.size;
  while (true) {
    TextLayout layout = BreakLines(letters, style, room.x / size);
    const bool inside = glm::all(glm::lessThanEqual(layout.size * size, room + kTolerance));
    if (!style.shrinkToFit || (inside && !layout.splitsAWord) || size <= smallest)
      return {std::move(layout), size};
    size = std::max(size * kShrinkStep, smallest);
  }
}

/// Steps too small to see, so that text that grows in an animation does not flood the atlas.
float RasterSize(float size) {
  if (size < kLargeSize) return std::max(std::round(size * 2) / 2, 1.0f);
  return std::min(std::round(size), kLargestRasterSize);
}

/// The part of the spare room that goes to the left of the text, or above it.
float ShareBefore(TextAlign align) { return static_cast<int>(align) / 2.0f; }
float ShareBefore(VerticalAlign align) { return static_cast<int>(align) / 2.0f; }

}  // namespace

struct Fonts::State {
  /// Where and what to draw for a glyph whose origin is at `origin`, on whole pixels; empty for a space.
  std::optional<OverlayQuad> Place(const Glyph& glyph, float size, Vec2 origin) {
    const float rasterSize = RasterSize(size);
    const int shifts = size < kLargeSize ? kShiftsPerPixel : 1;
    const float steps = std::round(origin.x * shifts);
    const Vec2 pixel{std::floor(steps / shifts), std::round(origin.y)};
    const int shift = static_cast<int>(steps - pixel.x * shifts);

    using Key = GlyphAtlas::Key;
    const Key key = Key{glyph.index} << 32 | Key(rasterSize * 2) << 16 | Key(glyph.face) << 8 | Key(shift);
    const AtlasEntry* entry = atlas.Find(key);
    if (!entry)
      entry = &atlas.Add(key, typefaces.Rasterise(glyph, rasterSize, static_cast<float>(shift) / shifts));
    if (!entry->texture) return std::nullopt;

    const float stretch = std::max(size / kLargestRasterSize, 1.0f);
    return OverlayQuad{.centre = pixel + (entry->topLeft + entry->size * Vec2(0.5f, -0.5f)) * stretch,
                       .size = entry->size * stretch,
                       .texture = entry->texture,
                       .uvMin = entry->uvMin,
                       .uvMax = entry->uvMax};
  }

  Typefaces typefaces;
  GlyphAtlas atlas;
};

Fonts::Fonts() : state(std::make_unique<State>()) {}
Fonts::~Fonts() = default;

Vec2 Fonts::Measure(std::string_view text, const TextStyle& style, float maxWidth) {
  if (style.size <= 0) return Vec2{0};
  const std::vector<Letter> letters = ChooseLetters(text, style, state->typefaces);
  const float limit = maxWidth > 0 ? maxWidth / style.size : std::numeric_limits<float>::infinity();
  return BreakLines(letters, style, limit).size * style.size;
}

void Fonts::Paint(Overlay& overlay, std::string_view text, const TextStyle& style, const Rect& box,
                  Color color, const std::optional<Rect>& clip) {
  if (!(style.size > 0)) return;
  const std::vector<Letter> letters = ChooseLetters(text, style, state->typefaces);
  const auto [layout, size] = Fit(letters, style, box.Size());

  const float top = box.max.y - (box.Size().y - layout.size.y * size) * ShareBefore(style.verticalAlign);
  float baseline = top - (style.lineHeight + kCapitalHeight) / 2 * size;
  for (const TextLine& line : layout.lines) {
    float pen = box.min.x + (box.Size().x - line.width * size) * ShareBefore(style.align);
    for (const Letter& letter : line.letters) {
      const Vec2 offset{(letter.width - letter.glyph.advance) / 2, letter.glyph.rise};
      if (auto quad = state->Place(letter.glyph, size, Vec2(pen, baseline) + offset * size)) {
        quad->top = quad->bottom = color;
        quad->clip = clip;
        overlay.quads.push_back(std::move(*quad));
      }
      pen += (letter.width + style.letterSpacing) * size;
    }
    baseline -= style.lineHeight * size;
  }
}

int Fonts::MissingGlyphs() const { return state->typefaces.MissingCount(); }

}  // namespace kb
