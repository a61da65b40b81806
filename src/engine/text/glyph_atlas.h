// Keeps the pictures of glyphs on a few shared textures. Private to Fonts.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <unordered_map>

#include "engine/render/texture.h"
#include "engine/text/typefaces.h"

namespace kb {

struct AtlasEntry {
  std::shared_ptr<Texture> texture;  ///< Empty for a glyph with nothing to show.
  Vec2 uvMin{0};
  Vec2 uvMax{0};
  Vec2 topLeft{0};  ///< In pixels from the glyph's origin, with y up.
  Vec2 size{0};
};

/// When every page is full the oldest is forgotten, not overwritten: quads that show it keep it alive.
class GlyphAtlas {
 public:
  using Key = std::uint64_t;

  static constexpr int kPageSize = 1024;  ///< Pixels. No picture may come near it.
  static constexpr int kMaxPages = 3;

  GlyphAtlas();
  ~GlyphAtlas();

  // What these two return lasts until the next Add.
  const AtlasEntry* Find(Key key) const;
  const AtlasEntry& Add(Key key, const GlyphPicture& picture);

 private:
  struct Page;

  void StartPage();

  std::deque<std::unique_ptr<Page>> pages;
  std::unordered_map<Key, AtlasEntry> entries;
};

}  // namespace kb
