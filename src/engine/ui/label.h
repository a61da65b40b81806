// A piece of text, or an icon of engine/text/icons.h.
#pragma once

#include <string>
#include <string_view>

#include "engine/ui/theme.h"
#include "engine/ui/widget.h"

namespace kb {

/// Text that does not fit a label's rectangle is painted smaller, never clipped.
class Label : public Widget {
 public:
  std::string text;
  TextStyle style = theme::kBody;
  Color color = theme::kText;
  bool shadow = false;  ///< Keeps it readable straight over the 3D view.

  Vec2 ContentSize(const Ruler& ruler, float width) const override;
  void Paint(Painter& painter) const override;
};

/// Skips an empty handle, and counts the skip.
void SetText(const Ref<Label>& label, std::string_view text);

}  // namespace kb
