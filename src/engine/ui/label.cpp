/*
 * Measures and paints one run of text through the shared ruler and painter, and swaps that text
 * through a handle that may be empty.
 */
#include "engine/ui/label.h"

#include "engine/ui/painter.h"

namespace kb {
namespace {

constexpr float kComfortableLine = 480;  ///< The width that wrapped text asks for when nothing sets one.
constexpr float kLeastShadowDrop = 2;
constexpr float kShadowDropShare = 0.05f;  ///< Of the text's size.
constexpr float kShadowAlpha = 0.45f;

}  // namespace

Vec2 Label::ContentSize(const Ruler& ruler, float width) const {
  return ruler.Measure(text, style, width > 0 ? width : kComfortableLine);
}

void Label::Paint(Painter& painter) const {
  TextStyle fitted = style;
  fitted.shrinkToFit = true;
  if (shadow) {
    // The drop is at least 2 units: text of size 28 would give 1.4 and gets 2, while size 60 gets
    // 3. Subtracting it moves the shadow down, as y points up.
    const Vec2 drop{0, std::max(kLeastShadowDrop, kShadowDropShare * style.size)};
    painter.Text({Bounds().min - drop, Bounds().max - drop}, text, fitted,
                 kBlack.WithAlpha(kShadowAlpha * color.a));
  }
  painter.Text(Bounds(), text, fitted, color);
}

void SetText(const Ref<Label>& label, std::string_view text) {
  if (Label* wired = Wired(label)) wired->text = text;
}

}  // namespace kb
