#include "engine/ui/label.h"

#include "engine/ui/painter.h"

namespace kb {
namespace {

constexpr float kComfortableLine = 480;  ///< The width that wrapped text asks for when nothing sets one.
constexpr Vec2 kShadowOffset{0, -2};
constexpr float kShadowAlpha = 0.45f;

}  // namespace

Vec2 Label::ContentSize(const Ruler& ruler, float width) const {
  return ruler.Measure(text, style, width > 0 ? width : kComfortableLine);
}

void Label::Paint(Painter& painter) const {
  TextStyle fitted = style;
  fitted.shrinkToFit = true;
  if (shadow) {
    painter.Text({Bounds().min + kShadowOffset, Bounds().max + kShadowOffset}, text, fitted,
                 kBlack.WithAlpha(kShadowAlpha * color.a));
  }
  painter.Text(Bounds(), text, fitted, color);
}

void SetText(const Ref<Label>& label, std::string_view text) {
  if (Label* wired = Wired(label)) wired->text = text;
}

}  // namespace kb
