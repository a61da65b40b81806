/*
 * Packs glyph pictures onto square texture pages and remembers by key where each went. A caller
 * asks Find first and, on a miss, passes the picture to Add, which tries only the newest page and
 * starts another when that is full. At the page limit the oldest page goes, together with the
 * entries that show it, so a key found earlier can miss later and must be added again.
 */
#include "engine/text/glyph_atlas.h"

#include <stb/stb_rect_pack.h>

#include <algorithm>
#include <array>
#include <optional>

namespace kb {
namespace {

/// Clear pixels round each picture, so that a turned or stretched glyph picks up nothing of its neighbours.
constexpr int kMargin = 1;

}  // namespace

struct GlyphAtlas::Page {
  // The packer keeps a pointer into nodes, so a Page must not move once built; that is why pages
  // are held by unique_ptr.
  Page() { stbrp_init_target(&packer, kPageSize, kPageSize, nodes.data(), kPageSize); }

  std::optional<glm::ivec2> Reserve(glm::ivec2 size) {
    stbrp_rect rect{};
    rect.w = size.x;
    rect.h = size.y;
    if (!stbrp_pack_rects(&packer, &rect, 1)) return std::nullopt;
    return glm::ivec2(rect.x, rect.y);
  }

  // Clear white, because filtering would bleed clear black into the edges of glyphs.
  std::shared_ptr<Texture> texture = std::make_shared<Texture>(Bitmap(kPageSize, kPageSize, {1, 1, 1, 0}),
                                                               Sampling{.repeat = false, .mipmaps = false});
  stbrp_context packer;
  std::array<stbrp_node, kPageSize> nodes;
};

GlyphAtlas::GlyphAtlas() = default;
GlyphAtlas::~GlyphAtlas() = default;

const AtlasEntry* GlyphAtlas::Find(Key key) const {
  const auto entry = entries.find(key);
  return entry == entries.end() ? nullptr : &entry->second;
}

const AtlasEntry& GlyphAtlas::Add(Key key, const GlyphPicture& picture) {
  const Bitmap& source = picture.pixels;
  // A blank picture is stored as an entry without a texture. Find then hits, and a space is not
  // rasterised again.
  if (source.pixels.empty()) return entries[key];

  const glm::ivec2 size = glm::ivec2(source.width, source.height) + 2 * kMargin;
  std::optional<glm::ivec2> corner = pages.empty() ? std::nullopt : pages.back()->Reserve(size);
  if (!corner) {
    StartPage();
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): throws for a glyph larger than a page.
    corner = pages.back()->Reserve(size).value();
  }

  const std::shared_ptr<Texture>& texture = pages.back()->texture;
  Bitmap& page = texture->EditPixels();
  for (int y = 0; y < source.height; ++y) {
    std::copy_n(&source.pixels[y * source.width], source.width,
                &page.At(corner->x + kMargin, corner->y + kMargin + y));
  }
  // The quad takes in the margin too. A 10 by 14 picture reserves 12 by 16, and a topLeft of (2,
  // 14) becomes (1, 15).
  return entries[key] = {.texture = texture,
                         .uvMin = Vec2(*corner) / float{kPageSize},
                         .uvMax = Vec2(*corner + size) / float{kPageSize},
                         .topLeft = Vec2(picture.topLeft) + Vec2(-kMargin, kMargin),
                         .size = Vec2(size)};
}

void GlyphAtlas::StartPage() {
  if (pages.size() == kMaxPages) {
    // Entries go before the page does, while front() still names the texture to compare with.
    std::erase_if(entries, [&](const auto& entry) { return entry.second.texture == pages.front()->texture; });
    pages.pop_front();
  }
  pages.push_back(std::make_unique<Page>());
}

}  // namespace kb
